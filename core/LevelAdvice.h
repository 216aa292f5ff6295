#pragma once
#include <string>
#include <vector>

#include "core/LevelDefinition.h"

// Mistakes of level design that load fine but spoil the level: a placed piece of a
// colour the level does not use (it can never be matched), a score target (nothing
// counts it down, so the level can never be won), and a target asking for more
// waffle layers or cages than the board holds. Each message starts with `name`.
std::vector<std::string> LevelAdvice(const LevelDefinition& level, const std::string& name);
