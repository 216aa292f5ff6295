/*
 * Reads each named level file strictly, prints its errors and warnings, and turns the count of
 * files with either into the exit code.
 */
#include <cstdio>

#include "app/Modes.h"
#include "core/LevelAdvice.h"
#include "core/LevelReader.h"

namespace app {

// Reports every problem of every level file named; 0 only when all are clean.
int RunLevelCheck(const Options& o) {
    int bad = 0;
    for (const std::string& file : o.checkLevels) {
        LevelReadResult r = ReadLevelFile(file, /*strict=*/true);
        // Advice is sought only for a level that read well. It joins the warnings, so advice alone
        // is enough to count the file as bad.
        if (r.ok())
            for (auto& w : LevelAdvice(r.level, file)) r.warnings.push_back(w);
        for (auto& e : r.errors) std::printf("error: %s\n", e.c_str());
        for (auto& w : r.warnings) std::printf("warning: %s\n", w.c_str());
        if (r.errors.empty() && r.warnings.empty())
            std::printf("%s: ok (%d x %d, %d moves)\n", file.c_str(), r.level.column, r.level.row, r.level.moves);
        else
            ++bad;
    }
    if (bad) std::printf("%d of %zu level files have problems\n", bad, o.checkLevels.size());
    return bad ? 1 : 0;
}

}  // namespace app
