// cookie_bot: plays levels many times through the real game, headless, on every
// core, and reports pass rates, stars, moves left on wins and targets left on
// losses, as a table, a CSV file and a plot.
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/BotReport.h"
#include "app/LevelBot.h"
#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

const char* kUsage =
    "usage: cookie_bot [options]\n"
    "  --level N              play shipped level N (repeatable)\n"
    "  --levels A-B           play shipped levels A to B\n"
    "  --level-file FILE      play a level file (JSON or level text), numbered by its name (repeatable)\n"
    "  --runs K               plays per level (default 100)\n"
    "  --seed S               first seed (default 1); run r of level L uses a seed made of S, L and r\n"
    "  --jobs J               worker processes (default: every core)\n"
    "  --noise X              how much the player's judgement wavers, 0 to 1 (default 0.6)\n"
    "  --plan FILE            planned pass rates, level,low,high lines (default docs/difficulty-plan.csv if there)\n"
    "  --csv FILE             write the table as CSV\n"
    "  --plot FILE.png        draw pass rate and average stars against the plan\n";

// Index `k` in the job list identifies a run on both sides of the pipe: a worker sends it back as
// `Wire::job`, and the parent looks up the level there again.
struct Job {
    size_t level;  // index into the level list
    int run;
};

// One result on its way from a worker.
struct Wire {
    // Sent as raw memory, which works because both ends are forks of the same process. Error text
    // has no place here, so the worker prints that itself.
    int job, won, stuck, stars, score, movesLeft, targetsLeft, swaps;
};

// Accepts only a string that is a number from end to end: "12x", "", "+5" and " 5" all fail, as
// does a value too large for T or a minus sign for an unsigned T.
template <class T>
bool Number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Depends only on the seed, level number and run, not on which worker plays it. Seed 1, level 2,
// run 3 gives 1000003 + 15838 + 3 = 1015844; large values wrap, as unsigned arithmetic does.
uint64_t SeedOf(uint64_t seed, int level, int run) { return seed * 1000003ull + uint64_t(level) * 7919ull + uint64_t(run); }

// Body of one child process: plays every `step`-th job starting at `from`, so the workers split
// the list without talking to each other. With 3 workers, worker 1 takes jobs 1, 4, 7 and so on.
// It leaves through _exit, so it never returns into the parent's code in main.
[[noreturn]] void Worker(const std::vector<bot::Level>& levels, const std::vector<Job>& jobs, size_t from, size_t step,
                         uint64_t seed, double noise, int out) {
    // An array rather than a pointer to a literal, because mkdtemp writes the final name over the
    // X's. Each worker gets its own directory, so engines running side by side don't share data
    // files.
    char dir[] = "/tmp/cookie-bot-XXXXXX";
    if (!mkdtemp(dir)) _exit(3);
    {
        // The inner block destroys the engine before its directory is removed; _exit runs no
        // destructors, so without the block it would never be destroyed.
        eng::Engine engine;
        engine.SetDataDir(dir);
        bot::PrepareEngine(engine);
        for (size_t k = from; k < jobs.size(); k += step) {
            const bot::Level& l = levels[jobs[k].level];
            bot::RunResult r = bot::PlayOnce(engine, l, SeedOf(seed, l.number, jobs[k].run), noise);
            if (!r.error.empty()) std::fprintf(stderr, "level %d run %d: %s\n", l.number, jobs[k].run, r.error.c_str());
            Wire w{int(k), r.won, r.stuck, r.stars, r.score, r.movesLeft, r.targetsLeft, r.swaps};
            if (write(out, &w, sizeof w) != ssize_t(sizeof w)) _exit(4);
        }
        engine.ApplicationQuit();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    close(out);
    _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<bot::Level> levels;
    // hardware_concurrency may return 0 when the count is unknown; max keeps at least one worker.
    int runs = 100, jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    uint64_t seed = 1;
    double noise = 0.6;
    std::string planFile, csvFile, plotFile;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v = i + 1 < args.size() ? args[i + 1] : "";
        auto bad = [&](const char* why) {
            std::fprintf(stderr, "cookie_bot: %s %s\n%s", a.c_str(), why, kUsage);
            return 2;
        };
        if (a == "--help" || a == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        // Every option apart from help takes exactly one value, which the increment below steps
        // over.
        if (i + 1 >= args.size()) return bad("needs a value");
        ++i;
        if (a == "--level") {
            int n;
            if (!Number(v, n) || n < 1) return bad("needs a level number");
            levels.push_back({n, {}});
        } else if (a == "--levels") {
            int x, y;
            auto dash = v.find('-');
            // For "3-5" this queues levels 3, 4 and 5. The split is at the first dash, so a
            // leading minus leaves an empty first half and is refused.
            if (dash == std::string::npos || !Number(v.substr(0, dash), x) || !Number(v.substr(dash + 1), y) || x < 1 || y < x)
                return bad("needs a range A-B");
            for (int n = x; n <= y; ++n) levels.push_back({n, {}});
        } else if (a == "--level-file") {
            int n = 0;
            std::string stem = std::filesystem::path(v).stem().string();
            // "levels/12.json" plays as level 12; a name that is not a positive number, such as
            // "draft.txt", plays as 999.
            if (!Number(stem, n) || n < 1) n = 999;
            levels.push_back({n, v});
        } else if (a == "--runs") {
            if (!Number(v, runs) || runs < 1) return bad("needs a number of runs");
        } else if (a == "--seed") {
            if (!Number(v, seed)) return bad("needs a number");
        } else if (a == "--jobs") {
            if (!Number(v, jobs) || jobs < 1) return bad("needs a number of workers");
        } else if (a == "--noise") {
            noise = std::atof(v.c_str());
            // Written as a negated range so that NaN, which fails every comparison, is refused
            // too.
            if (!(noise >= 0 && noise <= 1)) return bad("needs a number from 0 to 1");
        } else if (a == "--plan") {
            planFile = v;
        } else if (a == "--csv") {
            csvFile = v;
        } else if (a == "--plot") {
            plotFile = v;
        } else {
            --i;
            return bad("is not an option");
        }
    }
    if (levels.empty()) {
        std::fprintf(stderr, "cookie_bot: name a level (--level, --levels or --level-file)\n%s", kUsage);
        return 2;
    }
    std::map<int, bot::Planned> plan;
    std::string error;
    // The default plan is used only if it exists, but once a plan file is chosen, failing to read
    // it ends the program.
    if (planFile.empty() && std::filesystem::exists("docs/difficulty-plan.csv")) planFile = "docs/difficulty-plan.csv";
    if (!planFile.empty() && !bot::ReadPlan(planFile, plan, error)) {
        std::fprintf(stderr, "cookie_bot: %s\n", error.c_str());
        return 2;
    }

    std::vector<Job> work;
    for (int r = 0; r < runs; ++r)
        for (size_t l = 0; l < levels.size(); ++l) work.push_back({l, r});
    // No more workers than jobs, so each has something to play. The list is not empty here: there
    // is at least one level and one run.
    jobs = std::min<int>(jobs, int(work.size()));
    std::vector<int> pipes;
    std::vector<pid_t> children;
    // Empties the stdio buffers so that no child inherits pending output it could print a second
    // time.
    std::fflush(nullptr);
    for (int w = 0; w < jobs; ++w) {
        int fd[2];
        if (pipe(fd) != 0) return std::perror("pipe"), 1;
        pid_t pid = fork();
        if (pid < 0) return std::perror("fork"), 1;
        if (pid == 0) {
            close(fd[0]);
            for (int p : pipes) close(p);
            Worker(levels, work, size_t(w), size_t(jobs), seed, noise, fd[1]);
        }
        // The parent must drop its copy of the write end, or the read loop below would never see
        // end of file. It also keeps later children from inheriting it.
        close(fd[1]);
        pipes.push_back(fd[0]);
        children.push_back(pid);
    }
    std::vector<std::vector<bot::RunResult>> results(levels.size());
    size_t received = 0;
    // Pipes are drained one after another. A worker whose pipe fills up just waits in write until
    // its turn comes, so nothing is lost.
    for (int p : pipes) {
        Wire w;
        while (read(p, &w, sizeof w) == ssize_t(sizeof w)) {
            if (w.job < 0 || size_t(w.job) >= work.size()) continue;
            bot::RunResult r;
            r.won = w.won;
            r.stuck = w.stuck;
            r.stars = w.stars;
            r.score = w.score;
            r.movesLeft = w.movesLeft;
            r.targetsLeft = w.targetsLeft;
            r.swaps = w.swaps;
            // Grouped by position in the level list, so a level named twice gets two separate
            // rows.
            results[work[size_t(w.job)].level].push_back(r);
            ++received;
        }
        close(p);
    }
    int failedWorkers = 0;
    // Waiting comes after draining: a worker blocked on a full pipe could not exit, and waitpid
    // would hang. Death by signal counts as failure, like a nonzero exit code.
    for (pid_t c : children) {
        int status = 0;
        waitpid(c, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failedWorkers;
    }
    std::vector<bot::LevelStats> stats;
    for (size_t l = 0; l < levels.size(); ++l) stats.push_back(bot::Summarise(levels[l].number, results[l]));
    std::printf("%s", bot::Table(stats, plan).c_str());
    int inBand = 0;
    for (auto& s : stats) inBand += bot::InBand(s, plan);
    std::printf("%d of %zu levels in the planned band; %zu of %zu runs played\n", inBand, stats.size(), received,
                work.size());
    if (!csvFile.empty() && !eng::WriteFileAtomic(csvFile, bot::Csv(stats, plan), &error))
        std::fprintf(stderr, "cookie_bot: %s\n", error.c_str());
    if (!plotFile.empty() && !bot::Plot(stats, plan, plotFile, error)) std::fprintf(stderr, "cookie_bot: %s\n", error.c_str());
    if (failedWorkers) std::fprintf(stderr, "cookie_bot: %d workers failed\n", failedWorkers);
    // A run that could not be played (a level that does not load, a board that stops
    // answering) makes the measurement worthless: say so in the exit status too.
    int stuck = 0;
    for (auto& s : stats) stuck += s.stuck;
    if (stuck) std::fprintf(stderr, "cookie_bot: %d runs could not be played to the end\n", stuck);
    // The count check also catches results that never arrived: 2 levels at 100 runs must deliver
    // 200.
    return failedWorkers || stuck || received != work.size() ? 1 : 0;
}
