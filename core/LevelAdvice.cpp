/*
 * Checks a loaded level for design mistakes and returns one message for each one found, or an
 * empty list. It first compares the colours of placed pieces with those the level uses, then adds
 * up waffle layers and cages and compares them with the four targets. The level is only read,
 * never changed.
 */
#include "core/LevelAdvice.h"

#include <algorithm>

#include "core/ItemTypeRules.h"

namespace {
const char* ColourName(int c) {
    static const char* names[] = {"", "blue", "green", "orange", "purple", "red", "yellow"};
    return c >= 1 && c <= 6 ? names[c] : "?";
}
}  // namespace

std::vector<std::string> LevelAdvice(const LevelDefinition& level, const std::string& name) {
    std::vector<std::string> out;
    const auto& used = level.usingColors;
    // The column test guards the divisions below against zero. With 9 columns, index 13 is
    // reported as cell (1, 4).
    for (size_t k = 0; k < level.itemLayerData.size() && level.column > 0; ++k) {
        int colour = ItemTypeRules::FixedMatchColor(level.itemLayerData[k]);
        // Colour 0 marks pieces without a fixed colour, including the random placeholders, so they
        // are passed over.
        if (colour == 0 || std::find(used.begin(), used.end(), colour) != used.end()) continue;
        out.push_back(name + ": cell (" + std::to_string(int(k) / level.column) + ", " +
                      std::to_string(int(k) % level.column) + ") holds a " + ColourName(colour) + " piece, but " +
                      ColourName(colour) + " is not among the level's colours (\"cookies\"), so it can never be matched");
    }
    int waffles = 0, cages = 0;
    // Waffles add up by layer, so WAFFLE_1 and WAFFLE_3 make 4, while cages count one per caged
    // cell.
    for (WAFFLE_TYPE w : level.waffleLayerData) waffles += std::max(int(w), 0);
    for (CAGE_TYPE c : level.cageLayerData) cages += c != CAGE_TYPE::NONE;
    for (int n = 1; n <= 4; ++n) {
        TARGET_TYPE t = level.TargetType(n);
        int amount = level.TargetAmount(n);
        std::string slot = name + ": \"target_" + std::to_string(n) + "\"";
        if (t == TARGET_TYPE::SCORE && amount > 0)
            out.push_back(slot + " is a score target, which nothing counts down: the level can never be won");
        if (t == TARGET_TYPE::WAFFLE && amount > waffles)
            out.push_back(slot + " asks for " + std::to_string(amount) + " waffle layers, but the board holds " +
                          std::to_string(waffles));
        if (t == TARGET_TYPE::CAGE && amount > cages)
            out.push_back(slot + " asks for " + std::to_string(amount) + " cages, but the board holds " +
                          std::to_string(cages));
    }
    return out;
}
