#pragma once
#include <string>

#include "core/Enums.h"

// What stands for each kind of target on screen: the template whose picture the
// target slot and the flying icon show, and the flying icon's name.
namespace TargetArt {

// The template of a target type's picture; `color` picks the cookie (1-6) or the
// collectible (1-20). Empty for a colour out of range and for types without one.
std::string Template(TARGET_TYPE type, int color);
// "Flying Cookie", "Flying Waffle", ...; empty for types that never fly.
const char* IconName(TARGET_TYPE type);
// Waffles and cages are drawn a little smaller than pieces in the slots and in flight.
bool DrawnSmaller(TARGET_TYPE type);

}  // namespace TargetArt
