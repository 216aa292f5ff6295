#pragma once
#include <string>

// The effect templates of a colour 1-6 (1 blue ... 6 yellow); "" for any other number.
std::string CookieExplosionEffect(int colour);
std::string BombExplosionEffect(int colour);
std::string StripedEffect(int colour);
std::string StripeAnimation(int colour);
std::string BigStripeAnimation(int colour);
