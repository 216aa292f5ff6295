#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Modes.h"
#include "app/PlayConsole.h"
#include "app/PlayScene.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "core/LevelText.h"
#include "engine/Engine.h"

namespace eng {
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace eng

// Positions equal within a thousandth of a unit.
inline ::testing::AssertionResult Near(eng::Vec3 a, eng::Vec3 b) {
    if ((a - b).Length() < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

// A play scene on a level given as level text (core/LevelText.h), driven through
// the play console's machinery: real pointer input, virtual time in 1/60 s frames.
class TurnFixture : public ::testing::Test {
protected:
    using Dir = app::PlayConsole::Direction;

    void SetUp() override {
        app::RegisterComponents();
        app::RegisterPlayScene(engine);
        engine.CreateObject("Configure")->AddComponent<Configure>();
        engine.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
        // The boards here have set colours and often no move, which the hint search
        // would reshuffle; the hint and soak tests turn it back on.
        config().showHint = false;
    }

    Configure& config() { return *Configure::instance; }

    // Seeds the random source, starts the level (as level `number`) and lets the
    // start sequence run until the board waits for the first swap.
    void Play(const std::string& levelText, uint64_t seed = 1, int number = 50) {
        auto r = LevelText::Parse(levelText);
        ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
        engine.random().Seed(seed);
        std::string error;
        ASSERT_TRUE(console.LoadDefinition(r.level, number, error)) << error;
        Settle();
    }

    void Drag(int row, int column, Dir d) {
        std::string error;
        ASSERT_TRUE(console.Drag(row, column, d, error)) << error;
    }
    void Settle() {
        std::string error;
        ASSERT_TRUE(console.Settle(error)) << error;
    }
    // Runs whole frames until `seconds` of game time have passed.
    void Step(double seconds) { console.Step(seconds); }
    // One frame of 1/60 s.
    void Frame() { engine.Frame(app::PlayConsole::kFrame); }

    Board& board() { return *console.board(); }
    Item* At(int i, int j) {
        Node* n = board().GetNode(i, j);
        return n ? n->item.get() : nullptr;
    }
    std::string Text() { return console.BoardText(); }
    // The board text of one cell.
    std::string Code(int i, int j) {
        std::istringstream rows(Text());
        std::string line, cell;
        for (int r = 0; r <= i; ++r) std::getline(rows, line);
        std::istringstream cells(line);
        for (int c = 0; c <= j; ++c) cells >> cell;
        return cell;
    }
    // Recolours the piece in place into the plain cookie of `colour` (1 blue ... 6 yellow).
    void Paint(int i, int j, int colour) {
        Item* p = At(i, j);
        ASSERT_NE(p, nullptr);
        p->color = colour;
        p->ChangeSpriteAndType(colour);
    }
    // How many pieces carry a mark (`next`) for the special piece they leave.
    int MarkedCount() {
        int marks = 0;
        for (int i = 0; i < board().Rows(); ++i)
            for (int j = 0; j < board().Columns(); ++j)
                if (Item* p = At(i, j); p && p->next != ITEM_TYPE::NONE) ++marks;
        return marks;
    }
    // Game time from the frame in which the piece starts falling to the frame in which it lands.
    double FallTime(Item* piece, double limit = 3) {
        double start = -1, end = engine.time().time + limit;
        while (engine.time().time < end) {
            Frame();
            if (start < 0 && piece->dropping) start = engine.time().time;
            if (start >= 0 && !piece->dropping) return engine.time().time - start;
        }
        return -1;
    }
    // Frames until a destroy routine runs (the swap has stood and its matching pass is done).
    void UntilMatching(int maxFrames = 120) {
        for (int f = 0; f < maxFrames && board().matching == 0; ++f) Frame();
        ASSERT_GT(board().matching, 0) << "no destroy routine started";
    }

    eng::Engine engine;
    app::PlayConsole console{engine};
};
