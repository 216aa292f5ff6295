/*
 * Maps a target type, and for some types a colour, to the template, object name and scale choice
 * used to draw it. The functions keep no changing state. The flying icons and the HUD slots both
 * ask here, so a target looks the same in flight and in its slot.
 */
#include "board/targets/TargetArt.h"

#include "core/Configure.h"

namespace TargetArt {

std::string Template(TARGET_TYPE type, int color) {
    switch (type) {
        case TARGET_TYPE::COOKIE: {
            // Built once, on the first call for a cookie, and reused after that.
            static const std::string cookies[] = {Configure::Cookie1(), Configure::Cookie2(), Configure::Cookie3(),
                                                  Configure::Cookie4(), Configure::Cookie5(), Configure::Cookie6()};
            // Colours count from 1 and the array from 0: colour 1 reads entry 0, and colour 0
            // gives an empty path.
            return color >= 1 && color <= 6 ? cookies[color - 1] : std::string();
        }
        case TARGET_TYPE::COLLECTIBLE:
            // Configure::Collectible1() ... Collectible20() follow this one pattern.
            return color >= 1 && color <= 20 ? "Prefabs/Items/collectible_" + std::to_string(color) : std::string();
        case TARGET_TYPE::MARSHMALLOW: return Configure::Marshmallow();
        case TARGET_TYPE::WAFFLE: return Configure::Waffle1();
        case TARGET_TYPE::CAGE: return Configure::Cage1();
        // One picture stands for both directions, as column and row breakers count for the same
        // target.
        case TARGET_TYPE::COLUMN_ROW_BREAKER: return Configure::ColumnRowBreaker();
        case TARGET_TYPE::BOMB_BREAKER: return Configure::GenericBombBreaker();
        case TARGET_TYPE::X_BREAKER: return Configure::GenericXBreaker();
        case TARGET_TYPE::RAINBOW: return Configure::CookieRainbow();
        case TARGET_TYPE::GINGERBREAD: return Configure::GingerbreadGeneric();
        case TARGET_TYPE::CHOCOLATE: return Configure::Chocolate1();
        case TARGET_TYPE::ROCK_CANDY: return Configure::RockCandyGeneric();
        default: return {};
    }
}

const char* IconName(TARGET_TYPE type) {
    switch (type) {
        case TARGET_TYPE::COOKIE: return "Flying Cookie";
        case TARGET_TYPE::MARSHMALLOW: return "Flying Marshmallow";
        case TARGET_TYPE::WAFFLE: return "Flying Waffle";
        case TARGET_TYPE::COLLECTIBLE: return "Flying Collectible";
        case TARGET_TYPE::COLUMN_ROW_BREAKER: return "Flying Column Row Breaker";
        case TARGET_TYPE::BOMB_BREAKER: return "Flying Bomb Breaker";
        case TARGET_TYPE::X_BREAKER: return "Flying X Breaker";
        case TARGET_TYPE::CAGE: return "Flying Cage";
        case TARGET_TYPE::RAINBOW: return "Flying Rainbow";
        case TARGET_TYPE::GINGERBREAD: return "Flying Gingerbread";
        case TARGET_TYPE::CHOCOLATE: return "Flying Chocolate";
        case TARGET_TYPE::ROCK_CANDY: return "Flying Rock Candy";
        // An empty string, not null: UITarget::Start reads the first character to tell whether a
        // type is counted in a slot.
        default: return "";
    }
}

bool DrawnSmaller(TARGET_TYPE type) { return type == TARGET_TYPE::WAFFLE || type == TARGET_TYPE::CAGE; }

}  // namespace TargetArt
