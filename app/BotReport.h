#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/LevelBot.h"

// What the level bot measured, level by level, and the plan it is held against.
namespace bot {

struct LevelStats {
    int level = 0;
    int runs = 0, wins = 0, stuck = 0;
    int starCount[4] = {};  // runs ending with 0 (losses too), 1, 2, 3 stars
    double movesLeftOnWins = 0;    // averages
    double targetsLeftOnLosses = 0;
    double score = 0;
    double winScore = 0;  // the average score of the wins
    double PassRate() const { return runs ? double(wins) / runs : 0; }
    double AverageStars() const {
        return runs ? double(starCount[1] + 2 * starCount[2] + 3 * starCount[3]) / runs : 0;
    }
};

// The pass rate a level should reach: between `low` and `high`.
struct Planned {
    double low = 0, high = 1;
};

LevelStats Summarise(int level, const std::vector<RunResult>& runs);
// "level,low,high" lines (pass rates 0 to 1; '#' starts a comment); false with a message.
bool ReadPlan(const std::filesystem::path& file, std::map<int, Planned>& plan, std::string& error);
bool InBand(const LevelStats& s, const std::map<int, Planned>& plan);
// The table as printed and as CSV.
std::string Table(const std::vector<LevelStats>& levels, const std::map<int, Planned>& plan);
std::string Csv(const std::vector<LevelStats>& levels, const std::map<int, Planned>& plan);
// Pass rate and average stars by level over the planned band, as a PNG.
bool Plot(const std::vector<LevelStats>& levels, const std::map<int, Planned>& plan,
          const std::filesystem::path& file, std::string& error);

}  // namespace bot
