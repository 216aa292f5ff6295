#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Handle.h"

class Board;
struct LevelDefinition;

namespace eng {
class Engine;
class GameObject;
class OffscreenTarget;
struct Vec2;
}  // namespace eng

namespace app {

// The play console: text commands that drive the real game on the virtual clock.
// Input goes through the engine's pointer, as a finger would; every frame is
// 1/60 s of game time and nothing waits on the wall clock. One command a line:
//
//   seed N | set NAME VALUE | load PATH|NUMBER | board | layers | state
//   drag R C left|right|up|down | tap R C | click NAME|PARENT/CHILD | step SECONDS
//   settle | hint | scene | open SCENE | popups | back | shot FILE.png | help | quit
//
// Each answer ends with one status line: "ok" (after the result, or saying what
// happened: "ok swapped"), "ignored: <why>" when the game took no notice, or
// "error: <reason>" when the command cannot run; the session goes on either way.
// A script waits for a line starting with "ok", "ignored:" or "error:".
class PlayConsole {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Virtual seconds after which `settle` gives up.
    static constexpr double kSettleLimit = 600.0;

    enum class Direction { left, right, up, down };

    explicit PlayConsole(eng::Engine& engine);
    ~PlayConsole();

    // Runs one command line; the answer, one or more lines each ending in '\n'
    // (nothing for a blank line or a "#" comment).
    std::string Execute(std::string_view line);
    bool quitRequested() const { return quit_; }

    // --- the same machinery for tests (false with `error` set when it cannot run)
    bool LoadLevel(int number, std::string& error);
    bool LoadFile(const std::filesystem::path& file, std::string& error);
    // Plays a level given as data (a test's board text), under a level number.
    bool LoadDefinition(const LevelDefinition& level, int number, std::string& error);
    bool Drag(int row, int column, Direction direction, std::string& error);
    bool Tap(int row, int column, std::string& error);
    // Frames until the board waits for a swap with the lock clear, nothing counted
    // and no hint search pending, or a popup has opened once play began; false
    // after kSettleLimit.
    bool Settle(std::string& error);
    void Step(double seconds);
    // The board's state is one a player could act on (or a popup ends the level).
    bool Settled() const;

    Board* board() const;
    std::string BoardText() const;
    std::string LayersText() const;
    std::string StateText() const;
    // The player data as key=value lines.
    std::string PlayerText() const;
    // The cells of the current move suggestion, "row,column" each, or "none"; when
    // none is shown, the board's own search is run for one.
    std::string HintText() const;

    // --- screens
    // The active object with a button at that name or path ("Parent/Child", the
    // parent found anywhere); the topmost of several. Null when there is none.
    eng::GameObject* FindButton(const std::string& nameOrPath) const;
    // Presses it as a finger would and plays on until its click and any scene
    // change it starts are done; false when it cannot act.
    bool Click(const std::string& nameOrPath, std::string& error);
    // Frames until no scene change runs (bounded by kSettleLimit).
    void WaitForTransition();
    bool Shot(const std::filesystem::path& file, std::string& error);

private:
    std::string Run(std::string_view line);
    std::string DragAnswer(int row, int column, Direction direction);
    std::string TapAnswer(int row, int column);
    // Why the board would not take a touch now (empty: it would).
    std::string BusyReason() const;
    bool StartPlay(std::string& error);
    void Frame();
    bool CellOnScreen(int row, int column, eng::Vec2& screen, std::string& error) const;

    eng::Engine& engine_;
    mutable eng::Handle<Board> board_;  // the last board found, looked up again once it is gone
    bool quit_ = false;
    bool playStarted_ = false;  // the board has waited for a swap since the level loaded
    std::unique_ptr<eng::OffscreenTarget> shots_;
};

}  // namespace app
