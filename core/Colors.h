#pragma once
#include <string>

// Colours are 1 blue, 2 green, 3 orange, 4 purple, 5 red, 6 yellow; 0 is no colour.
// The same order is used by piece types, level files, resource names and targets.
namespace Colors {
inline constexpr int kCount = 6;
inline constexpr const char* kNames[kCount] = {"blue", "green", "orange", "purple", "red", "yellow"};
inline constexpr const char* kEffectNames[kCount] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};

inline bool IsColor(int c) { return c >= 1 && c <= kCount; }
// "blue" ... "yellow" as in level files and piece resources; "" for no colour.
inline std::string Name(int c) { return IsColor(c) ? kNames[c - 1] : ""; }
// "Blue" ... "Yellow" as in effect resources; "" for no colour.
inline std::string EffectName(int c) { return IsColor(c) ? kEffectNames[c - 1] : ""; }
// 1-6 for a colour name, 0 otherwise.
inline int FromName(const std::string& name) {
    for (int c = 1; c <= kCount; ++c)
        if (name == kNames[c - 1]) return c;
    return 0;
}
}  // namespace Colors
