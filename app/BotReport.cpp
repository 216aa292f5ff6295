#include "app/BotReport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/PngWriter.h"

namespace bot {

LevelStats Summarise(int level, const std::vector<RunResult>& runs) {
    LevelStats s;
    s.level = level;
    s.runs = int(runs.size());
    int losses = 0;
    for (const RunResult& r : runs) {
        s.score += r.score;
        if (r.stuck) ++s.stuck;
        if (r.won) {
            ++s.wins;
            s.movesLeftOnWins += r.movesLeft;
            s.winScore += r.score;
            s.starCount[std::clamp(r.stars, 0, 3)] += 1;
        } else {
            ++losses;
            s.targetsLeftOnLosses += r.targetsLeft;
            s.starCount[0] += 1;
        }
    }
    if (s.wins) s.movesLeftOnWins /= s.wins, s.winScore /= s.wins;
    if (losses) s.targetsLeftOnLosses /= losses;
    if (s.runs) s.score /= s.runs;
    return s;
}

bool ReadPlan(const std::filesystem::path& file, std::map<int, Planned>& plan, std::string& error) {
    std::ifstream in(file);
    if (!in) return error = file.string() + ": cannot be read", false;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        int level = 0;
        double low = 0, high = 0;
        if (std::sscanf(line.c_str(), "%d,%lf,%lf", &level, &low, &high) != 3 || low < 0 || high > 1 || low > high)
            return error = file.string() + ":" + std::to_string(n) + ": want level,low,high with 0 <= low <= high <= 1", false;
        plan[level] = {low, high};
    }
    return true;
}

bool InBand(const LevelStats& s, const std::map<int, Planned>& plan) {
    auto it = plan.find(s.level);
    return it == plan.end() || (s.PassRate() >= it->second.low - 1e-9 && s.PassRate() <= it->second.high + 1e-9);
}

namespace {
std::string Fixed(double v, int digits) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", digits, v);
    return b;
}
std::string Band(int level, const std::map<int, Planned>& plan) {
    auto it = plan.find(level);
    return it == plan.end() ? "-" : Fixed(100 * it->second.low, 0) + "-" + Fixed(100 * it->second.high, 0) + "%";
}
}  // namespace

std::string Table(const std::vector<LevelStats>& levels, const std::map<int, Planned>& plan) {
    std::ostringstream o;
    char b[200];
    std::snprintf(b, sizeof b, "%5s %5s %6s %9s %6s %12s %12s %12s %7s %5s\n", "level", "runs", "pass", "planned",
                  "stars", "1/2/3 stars", "moves left", "targets left", "score", "band");
    o << b;
    for (const LevelStats& s : levels) {
        std::string stars = std::to_string(s.starCount[1]) + "/" + std::to_string(s.starCount[2]) + "/" +
                            std::to_string(s.starCount[3]);
        std::snprintf(b, sizeof b, "%5d %5d %5.0f%% %9s %6.2f %12s %12.1f %12.1f %7.0f %5s%s\n", s.level, s.runs,
                      100 * s.PassRate(), Band(s.level, plan).c_str(), s.AverageStars(), stars.c_str(),
                      s.movesLeftOnWins, s.targetsLeftOnLosses, s.score, InBand(s, plan) ? "in" : "OUT",
                      s.stuck ? (" (" + std::to_string(s.stuck) + " stuck)").c_str() : "");
        o << b;
    }
    return o.str();
}

std::string Csv(const std::vector<LevelStats>& levels, const std::map<int, Planned>& plan) {
    std::ostringstream o;
    o << "level,runs,wins,pass_rate,planned_low,planned_high,average_stars,one_star,two_stars,three_stars,"
         "moves_left_on_wins,targets_left_on_losses,average_score,average_win_score,stuck,in_band\n";
    for (const LevelStats& s : levels) {
        auto it = plan.find(s.level);
        o << s.level << ',' << s.runs << ',' << s.wins << ',' << Fixed(s.PassRate(), 3) << ','
          << (it == plan.end() ? "" : Fixed(it->second.low, 2)) << ',' << (it == plan.end() ? "" : Fixed(it->second.high, 2))
          << ',' << Fixed(s.AverageStars(), 2) << ',' << s.starCount[1] << ',' << s.starCount[2] << ',' << s.starCount[3]
          << ',' << Fixed(s.movesLeftOnWins, 1) << ',' << Fixed(s.targetsLeftOnLosses, 1) << ',' << Fixed(s.score, 0) << ',' << Fixed(s.winScore, 0)
          << ',' << s.stuck << ',' << (InBand(s, plan) ? "yes" : "no") << '\n';
    }
    return o.str();
}

namespace {
constexpr int kWidth = 960, kHeight = 440;
constexpr int kLeft = 64, kRight = 64, kTop = 48, kBottom = 56;

struct Axes {
    int first, last;
    double X(double level) const {
        double span = std::max(last - first, 1);
        return kLeft + (level - first) / span * (kWidth - kLeft - kRight);
    }
    static double Y(double fraction) { return kTop + (1 - fraction) * (kHeight - kTop - kBottom); }
};

std::string Svg(const std::vector<LevelStats>& levels, const std::map<int, Planned>& plan, const Axes& a) {
    std::ostringstream s;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kWidth << "' height='" << kHeight << "'>"
      << "<rect width='" << kWidth << "' height='" << kHeight << "' fill='#fff8ee'/>";
    // The planned band, from the levels the plan names.
    std::string upper, lower;
    for (const LevelStats& l : levels)
        if (auto it = plan.find(l.level); it != plan.end()) {
            upper += Fixed(a.X(l.level), 1) + "," + Fixed(Axes::Y(it->second.high), 1) + " ";
            lower = Fixed(a.X(l.level), 1) + "," + Fixed(Axes::Y(it->second.low), 1) + " " + lower;
        }
    if (!upper.empty()) s << "<polygon points='" << upper << lower << "' fill='#cfe9c6' stroke='#8cc47c' stroke-width='1'/>";
    for (int k = 0; k <= 4; ++k)
        s << "<line x1='" << kLeft << "' x2='" << kWidth - kRight << "' y1='" << Axes::Y(k / 4.0) << "' y2='"
          << Axes::Y(k / 4.0) << "' stroke='#d8c8b0' stroke-width='1'/>";
    s << "<rect x='" << kLeft << "' y='" << kTop << "' width='" << kWidth - kLeft - kRight << "' height='"
      << kHeight - kTop - kBottom << "' fill='none' stroke='#7a5a3a' stroke-width='2'/>";
    auto line = [&](auto value, const char* colour) {
        std::string pts;
        for (const LevelStats& l : levels) pts += Fixed(a.X(l.level), 1) + "," + Fixed(Axes::Y(value(l)), 1) + " ";
        s << "<polyline points='" << pts << "' fill='none' stroke='" << colour << "' stroke-width='3'/>";
        for (const LevelStats& l : levels)
            s << "<circle cx='" << Fixed(a.X(l.level), 1) << "' cy='" << Fixed(Axes::Y(value(l)), 1)
              << "' r='4.5' fill='" << colour << "'/>";
    };
    line([](const LevelStats& l) { return l.AverageStars() / 3; }, "#e08a1e");
    line([](const LevelStats& l) { return l.PassRate(); }, "#3a6fd0");
    // The legend's marks.
    s << "<rect x='" << kLeft + 10 << "' y='16' width='28' height='6' fill='#3a6fd0'/>"
      << "<rect x='" << kLeft + 190 << "' y='16' width='28' height='6' fill='#e08a1e'/>"
      << "<rect x='" << kLeft + 400 << "' y='11' width='28' height='16' fill='#cfe9c6' stroke='#8cc47c'/>";
    s << "</svg>";
    return s.str();
}

void Text(SDL_Surface* target, TTF_Font* font, const std::string& text, int x, int y, bool centred) {
    if (!font) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{74, 50, 30, 255});
    if (!t) return;
    SDL_Rect at{centred ? x - t->w / 2 : x, y - t->h / 2, t->w, t->h};
    SDL_BlitSurface(t, nullptr, target, &at);
    SDL_FreeSurface(t);
}
}  // namespace

bool Plot(const std::vector<LevelStats>& levels, const std::map<int, Planned>& plan,
          const std::filesystem::path& file, std::string& error) {
    if (levels.empty()) return error = "nothing to plot", false;
    Axes a{levels.front().level, levels.back().level};
    std::string svg = Svg(levels, plan, a);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, kWidth, kHeight) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!drawn) return error = std::string("the plot could not be drawn: ") + IMG_GetError(), false;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!out) return error = "the plot could not be drawn", false;
    bool ttf = TTF_WasInit() || TTF_Init() == 0;
    {
        eng::FontLibrary fonts;
        TTF_Font* small = ttf ? fonts.Get(false, 13, 0) : nullptr;
        TTF_Font* bold = ttf ? fonts.Get(true, 14, 0) : nullptr;
        Text(out, bold, "pass rate", kLeft + 44, 19, false);
        Text(out, bold, "average stars", kLeft + 224, 19, false);
        Text(out, bold, "planned pass rate", kLeft + 434, 19, false);
        for (int k = 0; k <= 4; ++k) {
            Text(out, small, std::to_string(25 * k) + "%", kLeft - 26, int(Axes::Y(k / 4.0)), true);
            Text(out, small, Fixed(0.75 * k, 2), kWidth - kRight + 26, int(Axes::Y(k / 4.0)), true);
        }
        int every = levels.size() > 40 ? 5 : 1;
        for (const LevelStats& l : levels)
            if (l.level % every == 0 || every == 1)
                Text(out, small, std::to_string(l.level), int(a.X(l.level)), kHeight - kBottom + 14, true);
        Text(out, bold, "level", kWidth / 2, kHeight - 18, true);
    }
    bool ok = eng::PngWriter::Write(out, file, error);
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace bot
