/*
 * Turns a piece's colour number into the template path of one of its effects. Each kind of effect
 * has a table of six getters, and each public function passes its own table to Pick, which checks
 * the number, calls the matching getter and returns its string. No state is kept between calls.
 * The order of entries is the contract: entry 0 belongs to colour 1, so moving an entry gives a
 * colour another colour's picture.
 */
#include "board/EffectTemplates.h"

#include "core/Configure.h"

namespace {
using Getter = std::string (*)();
// Getters are stored instead of strings, so a path is produced only when an effect is asked for.
// Colour 3 reads entry 2, the orange explosion.
constexpr Getter kCookieExplosion[] = {Configure::BlueCookieExplosion,   Configure::GreenCookieExplosion,
                                       Configure::OrangeCookieExplosion, Configure::PurpleCookieExplosion,
                                       Configure::RedCookieExplosion,    Configure::YellowCookieExplosion};
constexpr Getter kBombExplosion[] = {Configure::BreakerExplosion1, Configure::BreakerExplosion2,
                                     Configure::BreakerExplosion3, Configure::BreakerExplosion4,
                                     Configure::BreakerExplosion5, Configure::BreakerExplosion6};
constexpr Getter kStriped[] = {Configure::ColRowBreaker1, Configure::ColRowBreaker2, Configure::ColRowBreaker3,
                               Configure::ColRowBreaker4, Configure::ColRowBreaker5, Configure::ColRowBreaker6};
constexpr Getter kStripe[] = {Configure::ColumnBreakerAnimation1, Configure::ColumnBreakerAnimation2,
                              Configure::ColumnBreakerAnimation3, Configure::ColumnBreakerAnimation4,
                              Configure::ColumnBreakerAnimation5, Configure::ColumnBreakerAnimation6};
constexpr Getter kBigStripe[] = {Configure::BigColumnBreakerAnimation1, Configure::BigColumnBreakerAnimation2,
                                 Configure::BigColumnBreakerAnimation3, Configure::BigColumnBreakerAnimation4,
                                 Configure::BigColumnBreakerAnimation5, Configure::BigColumnBreakerAnimation6};

// Taking the table as a reference to exactly six entries makes a table of another length fail to
// compile. The range test comes before the index, so colour 0, which the explosions use for "no
// picture", never reads entry -1.
std::string Pick(const Getter (&table)[6], int colour) { return colour >= 1 && colour <= 6 ? table[colour - 1]() : ""; }
}  // namespace

std::string CookieExplosionEffect(int colour) { return Pick(kCookieExplosion, colour); }
std::string BombExplosionEffect(int colour) { return Pick(kBombExplosion, colour); }
std::string StripedEffect(int colour) { return Pick(kStriped, colour); }
std::string StripeAnimation(int colour) { return Pick(kStripe, colour); }
std::string BigStripeAnimation(int colour) { return Pick(kBigStripe, colour); }
