#pragma once
#include <cmath>

#include "engine/Math.h"

// Where things sit on the map's scrolled strip, in canvas units from its bottom
// edge: the level buttons on the winding path drawn into the scenery pictures
// (tools/art/map.py draws the same curve).
namespace MapLayout {
constexpr float kWidth = 720;
constexpr float kSectionHeight = 1600;  // one scenery picture
constexpr float kPathPeriod = 800;      // the path swings once per 800 units
constexpr float kPathSwing = 170;       // its reach either side of the middle
constexpr float kFirstLevel = 240;      // level 1's height
constexpr float kLevelSpacing = 160;
constexpr float kTopMargin = 520;
constexpr int kSceneries = 4;  // pictures "Scenery1".."Scenery4", in turn from the bottom

inline float PathX(float y) { return kPathSwing * std::sin(2 * 3.14159265358979f * y / kPathPeriod); }
inline float LevelY(int level) { return kFirstLevel + float(level - 1) * kLevelSpacing; }
inline eng::Vec2 LevelPoint(int level) { return {PathX(LevelY(level)), LevelY(level)}; }
inline int Sections(int maxLevel) {
    return int(std::ceil((LevelY(maxLevel < 1 ? 1 : maxLevel) + kTopMargin) / kSectionHeight));
}
inline float ContentHeight(int maxLevel) { return float(Sections(maxLevel)) * kSectionHeight; }
}  // namespace MapLayout
