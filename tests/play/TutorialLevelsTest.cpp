// The tutorials of levels 1 to 6 played through as a player would, by pointer on
// the virtual clock: at each step the panel of that step is shown, a swap other than
// the one it asks for is refused, the one it asks for stands, and after the last step
// no panel is left on the board.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "app/BotMoves.h"
#include "app/LevelBot.h"
#include "app/PlayConsole.h"
#include "board/Board.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "meta/GameData.h"
#include "meta/screens/Help.h"
#include "meta/screens/Popup.h"

namespace fs = std::filesystem;
using Dir = app::PlayConsole::Direction;

namespace {

struct Swap {
    int row, column;
    Dir dir;
};
// One step: the swap it allows (none: any swap, the step after the last restricted one).
struct Step {
    bool next = false;  // a step read first, closed with Next
    bool restricted = false;
    Swap swap{};
};
struct Tutorial {
    int level;
    std::vector<Step> steps;
};

const Tutorial kTutorials[] = {
    {1, {{true}, {false, true, {0, 5, Dir::down}}, {}}},
    {2, {{false, true, {1, 3, Dir::down}}, {false, true, {2, 5, Dir::down}}, {}}},
    {3, {{false, true, {1, 6, Dir::down}}, {false, true, {4, 6, Dir::down}}, {false, true, {2, 2, Dir::down}},
         {false, true, {3, 2, Dir::down}}, {}}},
    {4, {{false, true, {4, 0, Dir::right}}, {false, true, {5, 7, Dir::right}}, {}}},
    {5, {{false, true, {4, 6, Dir::right}}, {}}},
    {6, {{false, true, {5, 0, Dir::right}}}},
};

const char* Word(Dir d) {
    switch (d) {
        case Dir::left: return "left";
        case Dir::right: return "right";
        case Dir::up: return "up";
        case Dir::down: return "down";
    }
    return "?";
}

class TutorialLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir);
        engine.SetDataDir(dir);
        bot::PrepareEngine(engine);
    }
    void TearDown() override {
        engine.ApplicationQuit();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Plays on until the board waits for a swap with no popup over it.
    void Free() {
        std::string error;
        for (int k = 0; k < 400; ++k) {
            ASSERT_TRUE(console.Settle(error)) << error;
            Board* b = console.board();
            if (b && b->state == GAME_STATE::WAITING_USER_SWAP && !Popup::Topmost(engine)) return;
            console.Step(0.1);
        }
        FAIL() << "the board never waited for a swap";
    }
    // The shown panel's name, or "" when none is.
    std::string Shown() {
        Help* help = Help::instance.get();
        eng::GameObject* panel = help ? help->current.get() : nullptr;
        return help && help->help && panel && panel->activeInHierarchy() ? panel->name : "";
    }
    std::string Drag(const Swap& s) {
        return console.Execute("drag " + std::to_string(s.row) + " " + std::to_string(s.column) + " " + Word(s.dir));
    }
    void Press(const char* control) {
        eng::GameObject* panel = Help::instance->current.get();
        eng::GameObject* g = panel ? panel->FindDescendant(control) : nullptr;
        ASSERT_NE(g, nullptr) << "no " << control << " on the panel";
        eng::Vec2 at = eng::Camera::main()->WorldToScreenPoint(g->position());
        engine.input().PointerDown(at);
        console.Step(2.0 / 60);
        engine.input().PointerUp(at);
        console.Step(2.0 / 60);
    }
    // A swap the board would keep other than `allowed`.
    bool Another(const Swap& allowed, Swap& out) {
        auto grid = bot::ReadGrid(*console.board());
        for (const bot::Move& m : bot::LegalMoves(grid)) {
            Swap s{m.row, m.column, m.toRow > m.row ? Dir::down : Dir::right};
            Swap back{m.toRow, m.toColumn, m.toRow > m.row ? Dir::up : Dir::left};
            auto same = [&](const Swap& x) { return x.row == allowed.row && x.column == allowed.column && x.dir == allowed.dir; };
            auto meets = [&](const Swap& x) { return x.row == allowed.row && x.column == allowed.column; };
            if (same(s) || same(back) || meets(s) || meets(back)) continue;
            out = s;
            return true;
        }
        return false;
    }

    fs::path dir = fs::temp_directory_path() / ("cookie-tutorials-" + std::to_string(::getpid()));
    eng::Engine engine;
    app::PlayConsole console{engine};
};

}  // namespace

TEST_F(TutorialLevelsTest, EachStepAllowsOnlyItsSwapAndTheTutorialEndsClosed) {
    for (const Tutorial& t : kTutorials) {
        SCOPED_TRACE("level " + std::to_string(t.level));
        engine.random().Seed(uint64_t(t.level) * 17);
        GameData::instance->openedLevel = t.level;  // the newest open level: its tutorial runs
        std::string error;
        ASSERT_TRUE(console.LoadLevel(t.level, error)) << error;
        Free();
        for (size_t k = 0; k < t.steps.size(); ++k) {
            const Step& s = t.steps[k];
            std::string panel = "Level " + std::to_string(t.level) + " Step " + std::to_string(k + 1);
            SCOPED_TRACE(panel);
            ASSERT_EQ(Shown(), panel);
            if (s.next) {
                Press("Next");
                continue;
            }
            if (s.restricted) {
                Swap other;
                ASSERT_TRUE(Another(s.swap, other));
                EXPECT_EQ(Drag(other), "ignored: no swap there\n")
                    << "(" << other.row << ", " << other.column << ") " << Word(other.dir);
                ASSERT_EQ(Drag(s.swap), "ok swapped\n") << console.BoardText();
            } else {
                bot::Move m;
                std::mt19937 random(1);
                ASSERT_TRUE(bot::Choose(bot::ReadGrid(*console.board()),
                                        bot::ReadWants(*console.board(), LevelLoader::instance->definition()), random, 0,
                                        m));
                ASSERT_EQ(Drag({m.row, m.column, m.toRow > m.row ? Dir::down : Dir::right}), "ok swapped\n");
            }
            Free();
        }
        EXPECT_EQ(Shown(), "") << "a panel is left after the last step";
    }
}
