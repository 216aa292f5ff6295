/*
 * Drives the running game from text commands. Execute hands a line to Run, which checks the
 * arguments, calls the matching method and returns the answer; Execute then makes sure a status
 * line closes it. Drags and taps go in as pointer events with frames run between them, so the
 * game's own input handling decides what they do. Every frame run here passes through Frame, which
 * also notes when play has begun. A frame may remove or replace the board, so the methods ask
 * board() again after running frames instead of keeping an old pointer.
 */
#include "app/PlayConsole.h"
#include "app/PlayScene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "board/Board.h"
#include "board/BoardText.h"
#include "board/Cage.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Waffle.h"
#include "core/Configure.h"
#include "core/DateTimeText.h"
#include "core/LevelLoader.h"
#include "core/LevelText.h"
#include "engine/AtomicFile.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Toggle.h"
#include "engine/UIText.h"
#include "engine/sdl/OffscreenTarget.h"
#include "meta/GameData.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/BackKey.h"
#include "meta/screens/Popup.h"
#include "meta/screens/Transition.h"

namespace app {

namespace {
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The line after its first word, blanks around it removed (names and paths may hold spaces).
std::string Rest(std::string_view line) {
    // The text is cut at the first blank after the first word, then trimmed at both ends. In "load
    // my level.txt " the word ends at 4 and the rest starts at 6, giving "my level.txt". A line of
    // one word gives an empty string, which the commands answer with their usage.
    const char* blanks = " \t\r\n";
    size_t a = line.find_first_not_of(blanks);
    if (a == std::string_view::npos) return {};
    size_t b = line.find_first_of(blanks, a);
    if (b == std::string_view::npos) return {};
    size_t c = line.find_first_not_of(blanks, b);
    if (c == std::string_view::npos) return {};
    size_t d = line.find_last_not_of(blanks);
    return std::string(line.substr(c, d - c + 1));
}

// The whole string has to be the number: "12" passes, while "12a", "+12", an empty string and a
// value too large for T fail. After a failure, out may still hold the digits read so far, so
// callers look at it only on success.
template <class T>
bool Number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// strtod also reads "inf" and "nan", which the finite test turns away; an endless step would
// otherwise get through. Zero passes and negative times do not.
bool Seconds(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out) && out >= 0;
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// state added later. Until it gets a case here, such a state prints as "?".
const char* StateName(GAME_STATE s) {
    switch (s) {
        case GAME_STATE::PREPARING_LEVEL: return "PREPARING_LEVEL";
        case GAME_STATE::WAITING_USER_SWAP: return "WAITING_USER_SWAP";
        case GAME_STATE::PRE_WIN_AUTO_PLAYING: return "PRE_WIN_AUTO_PLAYING";
        case GAME_STATE::OPENING_POPUP: return "OPENING_POPUP";
        case GAME_STATE::NO_MATCHES_REGENERATING: return "NO_MATCHES_REGENERATING";
        case GAME_STATE::DESTROYING_ITEMS: return "DESTROYING_ITEMS";
    }
    return "?";
}

const char* BoosterName(BOOSTER_TYPE b) {
    switch (b) {
        case BOOSTER_TYPE::NONE: return "NONE";
        case BOOSTER_TYPE::SINGLE_BREAKER: return "SINGLE_BREAKER";
        case BOOSTER_TYPE::COLUMN_BREAKER: return "COLUMN_BREAKER";
        case BOOSTER_TYPE::ROW_BREAKER: return "ROW_BREAKER";
        case BOOSTER_TYPE::RAINBOW_BREAKER: return "RAINBOW_BREAKER";
        case BOOSTER_TYPE::OVEN_BREAKER: return "OVEN_BREAKER";
        case BOOSTER_TYPE::BEGIN_FIVE_MOVES: return "BEGIN_FIVE_MOVES";
        case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER: return "BEGIN_RAINBOW_BREAKER";
        case BOOSTER_TYPE::BEGIN_BOMB_BREAKER: return "BEGIN_BOMB_BREAKER";
    }
    return "?";
}

bool ParseDirection(const std::string& s, PlayConsole::Direction& d) {
    if (s == "left") d = PlayConsole::Direction::left;
    else if (s == "right") d = PlayConsole::Direction::right;
    else if (s == "up") d = PlayConsole::Direction::up;
    else if (s == "down") d = PlayConsole::Direction::down;
    else return false;
    return true;
}

std::string Ok() { return "ok\n"; }
std::string Error(const std::string& reason) { return "error: " + reason + "\n"; }
std::string Ignored(const std::string& reason) { return "ignored: " + reason + "\n"; }

const char* kHelp =
    "seed N                   seed the random source (before load)\n"
    "set NAME VALUE           change a tuning value (set checkSwap false) or a stock (set row_breaker 3)\n"
    "load PATH|NUMBER         play a level file or level number\n"
    "board                    print the board\n"
    "layers                   print the waffle and cage layers\n"
    "state                    print the board's state as key=value lines\n"
    "player                   print the player data (coins, open level, stocks, lives, levels) as key=value lines\n"
    "drag ROW COLUMN DIR      drag a piece one cell left, right, up or down\n"
    "tap ROW COLUMN           press and release on a cell\n"
    "click NAME|PARENT/CHILD  press a button (click SettingsPopup(Clone)/Map)\n"
    "step SECONDS             play on for that long\n"
    "settle                   play on until the board waits for a swap\n"
    "away SECONDS             leave the game for that long (paused, the wall clock moves on) and come back\n"
    "text NAME|PARENT/CHILD   print what a label shows (line breaks as |)\n"
    "hint                     print the cells of the move suggestion (mover first), or none\n"
    "scene                    print the scene shown now\n"
    "open SCENE               go to a scene through the scene change\n"
    "popups                   print the open popups, bottom to top\n"
    "back                     press Escape (the back key)\n"
    "shot FILE.png            save a picture of the screen\n"
    "help                     this list\n"
    "quit                     end the session\n"
    "Every answer ends with a line starting with ok, ignored: or error:.\n";

// Takes the line without its newline. The blank after "ok" is part of the test, so "ok swapped" is
// a status line and "okay" is not.
bool IsStatusLine(std::string_view l) {
    return l == "ok" || l.rfind("ok ", 0) == 0 || l.rfind("ignored: ", 0) == 0 || l.rfind("error: ", 0) == 0;
}

// Active objects named `name` anywhere (depth first, in drawing order).
void Named(const eng::GameObject& g, std::string_view name, std::vector<eng::GameObject*>& out) {
    // An inactive object ends the search for its whole branch, as does one about to be destroyed.
    // A parent is added before its children, so later entries are drawn later, which FindButton
    // relies on.
    if (!g.activeInHierarchy() || g.destroyPending()) return;
    if (g.name == name) out.push_back(const_cast<eng::GameObject*>(&g));
    for (auto& c : g.children()) Named(*c, name, out);
}

bool HasButton(const eng::GameObject& g) {
    return g.GetComponent<eng::Button>() || g.GetComponent<AnimatedButton>() || g.GetComponent<eng::Toggle>();
}

// The player's booster stocks by their save-file names, which `set` also takes
// (set single_breaker 3): a session can try the boosters without a shop.
bool SetStock(const std::string& name, const std::string& value, bool& known, std::string& error) {
    struct Stock {
        const char* key;
        void (GameData::*save)(int32_t);
    } stocks[] = {{"single_breaker", &GameData::SaveSingleBreaker}, {"row_breaker", &GameData::SaveRowBreaker},
                  {"column_breaker", &GameData::SaveColumnBreaker}, {"rainbow_breaker", &GameData::SaveRainbowBreaker},
                  {"oven_breaker", &GameData::SaveOvenBreaker},     {"begin_five_moves", &GameData::SaveBeginFiveMoves},
                  {"begin_rainbow", &GameData::SaveBeginRainbow},   {"begin_bomb_breaker", &GameData::SaveBeginBombBreaker}};
    // known separates the two ways of returning false. For "checkSwap" it stays false and Run goes
    // on to the tuning values; for "row_breaker -1" it is true, and Run reports the error without
    // trying them.
    known = false;
    for (const Stock& st : stocks) {
        if (name != st.key) continue;
        known = true;
        GameData* data = GameData::instance.get();
        int32_t n = 0;
        if (!data) return error = "no player data", false;
        if (!Number(value, n) || n < 0) return error = name + " takes a count, 0 or more", false;
        (data->*st.save)(n);
        return true;
    }
    return false;
}
}  // namespace

PlayConsole::PlayConsole(eng::Engine& engine) : engine_(engine) {
    // The wall clock runs on the game's clock here, so a script reads the same every
    // run; `away` moves it on.
    int64_t start = DateTimeText::NowSeconds();
    // The start is captured by value before the clock is replaced, and game time is cut to whole
    // seconds: a start of 1000 with 2.9 seconds played reads 1002.
    DateTimeText::SetClock([this, start] { return start + int64_t(engine_.time().time); });
}
// The clock function holds a pointer to this console, so it has to be taken out before the console
// goes away.
PlayConsole::~PlayConsole() { DateTimeText::SetClock(nullptr); }

// Remembers the board between calls and looks it up by name only when the remembered one is gone
// or about to be destroyed, as after a scene change. The result may be null, and it should not be
// kept across a frame.
Board* PlayConsole::board() const {
    if (Board* b = board_.get(); b && !b->destroyPending()) return b;
    eng::GameObject* g = engine_.Find("Board");
    Board* b = g ? g->GetComponent<Board>() : nullptr;
    board_ = eng::MakeHandle(b);
    return b;
}

// playStarted_ is raised the first time the board waits for a swap and stays up until StartPlay
// lowers it. Settled needs it to tell a popup at the opening from one that comes later, so frames
// run around this method would leave it wrong.
void PlayConsole::Frame() {
    engine_.Frame(kFrame);
    if (Board* b = board(); b && b->state == GAME_STATE::WAITING_USER_SWAP) playStarted_ = true;
}

void PlayConsole::Step(double seconds) {
    // Time moves in whole frames until the end is reached. The tiny allowance keeps rounding in
    // the summed frame times from adding one frame too many, and it makes a step of 0 run none.
    double end = engine_.time().time + seconds - 1e-9;
    while (engine_.time().time < end && !engine_.quitRequested()) Frame();
}

bool PlayConsole::StartPlay(std::string& error) {
    // Lowered before the scene loads, so that a level played earlier in the session cannot make
    // the new one's opening popup count as settled.
    playStarted_ = false;
    if (!engine_.LoadSceneNow("Play")) {
        error = "there is no play scene";
        return false;
    }
    // The board builds the level at its start, in the first frame.
    Frame();
    if (!board()) {
        error = "the play scene has no board";
        return false;
    }
    return true;
}

// Levels are chosen the same way as on the command line, then the play scene starts.
bool PlayConsole::LoadLevel(int number, std::string& error) {
    return ChoosePlayLevel(number, {}, error) && StartPlay(error);
}

bool PlayConsole::LoadFile(const std::filesystem::path& file, std::string& error) {
    return ChoosePlayLevel(std::nullopt, file, error) && StartPlay(error);
}

// Plays a definition already in memory, without ChoosePlayLevel. The loader has to hold the level
// before StartPlay, because the board is built from it in the first frame there.
bool PlayConsole::LoadDefinition(const LevelDefinition& level, int number, std::string& error) {
    LevelLoader* loader = LevelLoader::instance.get();
    if (!loader) return error = "no level loader", false;
    loader->SetLevel(level);
    loader->level = number;
    return StartPlay(error);
}

bool PlayConsole::CellOnScreen(int row, int column, eng::Vec2& screen, std::string& error) const {
    Board* b = board();
    if (!b) return error = "no level loaded", false;
    Node* n = b->GetNode(row, column);
    if (!n) return error = eng::Str("cell (", row, ", ", column, ") is not on the board"), false;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return error = "no main camera", false;
    // The node's position goes from its object's space to the world and then to screen pixels, the
    // units in which Drag and Tap send the pointer.
    screen = camera->WorldToScreenPoint(n->gameObject()->TransformPoint(b->NodeLocalPosition(row, column)));
    return true;
}

// True means that the gesture was sent, not that a swap happened. Callers find that out from
// lockSwap and moveLeft afterwards. The neighbouring cell is not checked here, so a drag off the
// edge is sent like any other.
bool PlayConsole::Drag(int row, int column, Direction direction, std::string& error) {
    eng::Vec2 from;
    if (!CellOnScreen(row, column, from, error)) return false;
    eng::Camera* camera = eng::Camera::main();
    // One cell in pixels. The camera needs no test of its own, as CellOnScreen has already failed
    // without one. Screen y grows upwards while rows grow downwards: with 70 pixel cells, a drag
    // up from (300, 400) ends at (300, 470), one row number lower.
    float step = Board::NodeSize() * camera->pixelsPerUnit();
    eng::Vec2 to = from;
    switch (direction) {
        case Direction::left: to.x -= step; break;
        case Direction::right: to.x += step; break;
        case Direction::up: to.y += step; break;
        case Direction::down: to.y -= step; break;
    }
    // Press, move and release each get a frame of their own, so the game sees them as three
    // separate steps, as it would from a real pointer.
    eng::Input& input = engine_.input();
    input.PointerDown(from);
    Frame();
    input.PointerMove(to);
    Frame();
    input.PointerUp(to);
    Frame();
    return true;
}

bool PlayConsole::Tap(int row, int column, std::string& error) {
    eng::Vec2 at;
    if (!CellOnScreen(row, column, at, error)) return false;
    eng::Input& input = engine_.input();
    input.PointerDown(at);
    Frame();
    input.PointerUp(at);
    Frame();
    return true;
}

// Tells whether the board has come to rest. No swap may be locked, no item may be breaking,
// dropping, flying or matching, and the final play-out must not be running. The state alone is not
// enough, since those counters can still be above zero while it already says it is waiting.
bool PlayConsole::Settled() const {
    Board* b = board();
    if (!b) return false;
    bool still = !b->lockSwap && b->destroyingItems <= 0 && b->droppingItems <= 0 && b->flyingItems <= 0 &&
                 b->matching <= 0 && !b->playingOut;
    // A hint search waiting for the free board may yet find no move and reshuffle
    // it; behind a popup it waits for as long as the popup stays.
    if (b->state == GAME_STATE::WAITING_USER_SWAP) return still && !b->HintSearchWaiting();
    // An open popup is also a place to rest, as nothing moves until it is answered, but only once
    // the board has waited for a swap. Before that, the popup belongs to the opening of the level
    // and Settle plays on through it.
    return b->state == GAME_STATE::OPENING_POPUP && playStarted_ && still;
}

// A board already at rest returns at once without running a frame. The limit is measured in game
// time from the call, so each settle has its full allowance.
bool PlayConsole::Settle(std::string& error) {
    if (!board()) return error = "no level loaded", false;
    double start = engine_.time().time;
    while (!Settled()) {
        if (engine_.time().time - start >= kSettleLimit || engine_.quitRequested()) {
            Board* b = board();
            error = eng::Str("the board did not settle within ", kSettleLimit, " s (state=",
                             b ? StateName(b->state) : "no board", ")");
            return false;
        }
        Frame();
    }
    return true;
}

// Gives the reason why input would not be taken now, or an empty string. The popup is tested first
// because the board behind it is usually in another state too, and the popup is the more useful
// answer. Without a board the string is also empty, so callers test for that themselves.
std::string PlayConsole::BusyReason() const {
    Board* b = board();
    if (!b) return {};
    if (Popup::Topmost(engine_)) return "a popup is open";
    if (b->state == GAME_STATE::WAITING_USER_SWAP && !b->lockSwap && b->moveLeft < 1) return "no moves left";
    if (b->state != GAME_STATE::WAITING_USER_SWAP || b->lockSwap) return "the board is busy";
    return {};
}

std::string PlayConsole::DragAnswer(int row, int column, Direction direction) {
    std::string error;
    Board* b = board();
    if (!b) return Error("no level loaded");
    // The reason and the move count are read before the gesture, because Drag runs three frames
    // that can change both. A busy board still gets the gesture, as it would from a player; only
    // the answer differs.
    std::string busy = BusyReason();
    int moves = b->moveLeft;
    if (!Drag(row, column, direction, error)) return Error(error);
    if (!busy.empty()) return Ignored(busy);
    b = board();
    if (!b) return Error("the board is gone");
    // A swap that was accepted holds lockSwap while its pieces move, so an unlocked board here
    // means that the drag started nothing, for example towards a cell that cannot swap.
    if (!b->lockSwap) return Ignored("no swap there");
    // Plays on until the swap stands (a move is spent) or has gone back.
    double start = engine_.time().time;
    while (b->lockSwap && b->moveLeft == moves && engine_.time().time - start < kSettleLimit) {
        Frame();
        if (!(b = board())) return Error("the board is gone");
    }
    // A spent move is the sign of a swap that stood: 20 moves before and 19 now answers "ok
    // swapped". An unchanged count answers "ok swapped back".
    return b->moveLeft != moves ? "ok swapped\n" : "ok swapped back\n";
}

std::string PlayConsole::TapAnswer(int row, int column) {
    std::string error;
    if (!board()) return Error("no level loaded");
    std::string busy = BusyReason();
    if (!Tap(row, column, error)) return Error(error);
    return busy.empty() ? "ok tapped\n" : Ignored(busy);
}

// Only the first slash splits the path: "SettingsPopup(Clone)/Map" looks for active objects with
// the popup's name and then for the child "Map" in each. Without a slash, the named object itself
// has to be the button.
eng::GameObject* PlayConsole::FindButton(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    std::vector<eng::GameObject*> named;
    for (auto& r : engine_.roots()) Named(*r, first, named);
    eng::GameObject* found = nullptr;
    for (eng::GameObject* g : named) {
        eng::GameObject* target = slash == std::string::npos ? g : g->FindChild(path.substr(slash + 1));
        // The child is tested again because only its parent is known to be active. Later matches
        // replace earlier ones, so among buttons with the same name the one drawn last, on top, is
        // chosen.
        if (target && target->activeInHierarchy() && !target->destroyPending() && HasButton(*target)) found = target;
    }
    return found;
}

// Waits in game time, with a limit, so a scene change that does not finish cannot hold the
// session. It returns at once when none is running.
void PlayConsole::WaitForTransition() {
    double start = engine_.time().time;
    while (Transition::running() && engine_.time().time - start < kSettleLimit && !engine_.quitRequested()) Frame();
}

bool PlayConsole::Click(const std::string& path, std::string& error) {
    eng::GameObject* g = FindButton(path);
    bool pressed = false;
    if (g) {
        if (auto* b = g->GetComponent<AnimatedButton>()) {
            pressed = b->Click();
            // An animated button acts only after its delay. Two more frames carry the game past
            // that moment, so that what the click starts exists before the wait for a scene change
            // below.
            if (pressed) Step(AnimatedButton::kClickDelay + 2 * kFrame);
        } else if (auto* b = g->GetComponent<eng::Button>()) {
            pressed = b->Click();
        } else if (auto* t = g->GetComponent<eng::Toggle>()) {
            pressed = t->Click();
        }
    }
    // A missing button and one that refuses the press are told apart, so a script can see whether
    // the name or the moment was wrong.
    if (!g) return error = "no button " + path, false;
    if (!pressed) return error = "the button " + path + " cannot be pressed now", false;
    Frame();
    WaitForTransition();
    return true;
}

bool PlayConsole::Shot(const std::filesystem::path& file, std::string& error) {
    // Made at the first shot, so sessions that take no pictures need no renderer. It is kept for
    // later shots, with the screen size of that moment.
    if (!shots_) shots_ = std::make_unique<eng::OffscreenTarget>(engine_.screenWidth, engine_.screenHeight);
    if (!shots_->ok()) return error = "no offscreen renderer: " + shots_->error(), false;
    shots_->Attach(engine_);
    shots_->Render(engine_);
    return shots_->SavePng(file, error);
}

std::string PlayConsole::BoardText() const {
    Board* b = board();
    return b ? BoardText::Print(*b) : std::string();
}

// Prints two grids of type numbers, one row of cells per line, the waffles first. A 0 stands both
// for a cell without the layer and for a place without a node, so holes keep the columns aligned.
std::string PlayConsole::LayersText() const {
    Board* b = board();
    if (!b) return {};
    std::string waffles = "waffles\n", cages = "cages\n";
    for (int i = 0; i < b->Rows(); ++i) {
        for (int j = 0; j < b->Columns(); ++j) {
            Node* n = b->GetNode(i, j);
            if (j) waffles += ' ', cages += ' ';
            waffles += n && n->waffle ? std::to_string(int(n->waffle->type)) : "0";
            cages += n && n->cage ? std::to_string(int(n->cage->type)) : "0";
        }
        waffles += '\n';
        cages += '\n';
    }
    return waffles + cages;
}

std::string PlayConsole::HintText() const {
    Board* b = board();
    if (!b) return {};
    // Hints already on the board are printed as they are; FindHint runs only when every held item
    // has expired. Items that have lost their node are skipped. Cells come out as row,column, for
    // example "3,4 3,5".
    bool shown = std::any_of(b->hintItems.begin(), b->hintItems.end(), [](auto& h) { return !h.expired(); });
    if (!shown && !b->FindHint()) return "none\n";
    std::string out;
    for (auto& h : b->hintItems)
        if (Item* p = h.get(); p && p->node)
            out += (out.empty() ? "" : " ") + std::to_string(p->node->i) + "," + std::to_string(p->node->j);
    return out + "\n";
}

std::string PlayConsole::StateText() const {
    Board* b = board();
    if (!b) return {};
    std::ostringstream o;
    o << "state=" << StateName(b->state) << '\n'
      << "lockSwap=" << (b->lockSwap ? "true" : "false") << '\n'
      << "moveLeft=" << b->moveLeft << '\n'
      << "score=" << b->score << '\n'
      << "star=" << b->star << '\n'
      << "target1Left=" << b->target1Left << '\n'
      << "target2Left=" << b->target2Left << '\n'
      << "target3Left=" << b->target3Left << '\n'
      << "target4Left=" << b->target4Left << '\n'
      << "dropTime=" << b->dropTime << '\n'
      << "destroyingItems=" << b->destroyingItems << '\n'
      << "droppingItems=" << b->droppingItems << '\n'
      << "flyingItems=" << b->flyingItems << '\n'
      << "matching=" << b->matching << '\n'
      << "booster=" << BoosterName(b->booster) << '\n';
    return o.str();
}

std::string PlayConsole::PlayerText() const {
    const GameData* d = GameData::instance.get();
    if (!d) return {};
    std::ostringstream o;
    o << "coins=" << d->playerCoin << '\n'
      << "openedLevel=" << d->openedLevel << '\n'
      << "singleBreaker=" << d->singleBreaker << '\n'
      << "rowBreaker=" << d->rowBreaker << '\n'
      << "columnBreaker=" << d->columnBreaker << '\n'
      << "rainbowBreaker=" << d->rainbowBreaker << '\n'
      << "ovenBreaker=" << d->ovenBreaker << '\n'
      << "beginFiveMoves=" << d->beginFiveMoves << '\n'
      << "beginRainbow=" << d->beginRainbow << '\n'
      << "beginBombBreaker=" << d->beginBombBreaker << '\n';
    // Lives come from the settings object, and these lines are left out without it. The timer is
    // rounded up, so 29.2 seconds prints 30, and 0 shows only when no time is left.
    if (const Configure* c = Configure::instance.get())
        o << "life=" << c->life << '\n' << "maxLife=" << c->maxLife << '\n' << "timer=" << int(std::ceil(c->timer)) << '\n';
    // The best result of every level played: level.N=score,stars.
    for (const LevelRecord& r : d->levelStatistics) {
        // A missing key yields a null value instead of an exception. A record lacking a usable
        // number, score or star is left out whole; a complete one prints like "level.12=4500,2".
        auto number = StoredInt32(r.value(Configure::level_number, nlohmann::ordered_json()));
        auto score = StoredInt32(r.value(Configure::level_score, nlohmann::ordered_json()));
        auto star = StoredInt32(r.value(Configure::level_star, nlohmann::ordered_json()));
        if (number && score && star) o << "level." << *number << '=' << *score << ',' << *star << '\n';
    }
    return o.str();
}

std::string PlayConsole::Execute(std::string_view line) {
    std::string answer = Run(line);
    if (answer.empty()) return answer;  // a blank line or a comment
    // Finds where the last line starts, searching from before the final newline. For "a\nb\n" that
    // is 2, and the line is "b", so "ok" is added. For a lone "\n", from an empty label, the
    // subtraction wraps and the whole string is searched; the last line is then empty and also
    // gets its "ok".
    size_t start = answer.rfind('\n', answer.size() - 2);
    start = start == std::string::npos ? 0 : start + 1;
    if (!IsStatusLine(std::string_view(answer).substr(start, answer.size() - 1 - start))) answer += Ok();
    return answer;
}

std::string PlayConsole::Run(std::string_view line) {
    std::vector<std::string> w = Words(line);
    if (w.empty() || w[0][0] == '#') return {};
    const std::string& cmd = w[0];
    // Tests for exactly n arguments, so extra words are an error. Commands whose names or paths
    // may hold spaces use Rest instead.
    auto args = [&](size_t n) { return w.size() == n + 1; };
    std::string error;

    if (cmd == "seed") {
        uint64_t n;
        if (!args(1) || !Number(w[1], n)) return Error("usage: seed N");
        engine_.random().Seed(n);
        return Ok();
    }
    if (cmd == "set") {
        if (!args(2)) return Error("usage: set NAME VALUE");
        bool stock = false;
        if (SetStock(w[1], w[2], stock, error)) return Ok();
        if (stock) return Error(error);
        Configure* config = Configure::instance.get();
        if (!config) return Error("no settings object");
        if (!config->SetValue(w[1], w[2], error)) return Error(error);
        return Ok();
    }
    if (cmd == "load") {
        std::string target = Rest(line);
        if (target.empty()) return Error("usage: load PATH|NUMBER");
        // Only a target that is wholly a number counts as a level number: "12" does, "12.json" is
        // a file. "-3" is a number and is refused, while one too large for an int is tried as a
        // path.
        int number;
        bool ok = Number(target, number) ? (number >= 1 ? LoadLevel(number, error)
                                                        : (error = "a level number is 1 or more", false))
                                         : LoadFile(target, error);
        return ok ? Ok() : Error(error);
    }
    if (cmd == "board") {
        if (!args(0)) return Error("usage: board");
        if (!board()) return Error("no level loaded");
        return BoardText();
    }
    if (cmd == "layers") {
        if (!args(0)) return Error("usage: layers");
        if (!board()) return Error("no level loaded");
        return LayersText();
    }
    if (cmd == "state") {
        if (!args(0)) return Error("usage: state");
        if (!board()) return Error("no level loaded");
        return StateText();
    }
    if (cmd == "player") {
        if (!args(0)) return Error("usage: player");
        if (!GameData::instance) return Error("no player data");
        return PlayerText();
    }
    if (cmd == "away") {
        int64_t s;
        if (!args(1) || !Number(w[1], s) || s < 0) return Error("usage: away SECONDS");
        // As a phone sent to the background and brought back.
        engine_.ApplicationPause(true);
        // The clock moves while the game is paused, so whatever it works out on its return already
        // sees the time away. Game time itself advances by only the one frame below.
        DateTimeText::Shift(s);
        engine_.ApplicationPause(false);
        Frame();
        return Ok();
    }
    if (cmd == "text") {
        std::string path = Rest(line);
        if (path.empty()) return Error("usage: text NAME|PARENT/CHILD");
        size_t slash = path.find('/');
        eng::GameObject* g = engine_.Find(path.substr(0, slash));
        if (g && slash != std::string::npos) g = g->FindChild(path.substr(slash + 1));
        auto* label = g && g->activeInHierarchy() ? g->GetComponent<eng::UIText>() : nullptr;
        if (!label) return Error("no text label " + path);
        std::string shown = label->text;
        // Keeps a label on one line, so its text cannot be mistaken for several lines of the
        // answer: two lines "Level" and "12" print as "Level|12".
        std::replace(shown.begin(), shown.end(), '\n', '|');
        return shown + "\n";
    }
    if (cmd == "hint") {
        if (!args(0)) return Error("usage: hint");
        if (!board()) return Error("no level loaded");
        return HintText();
    }
    if (cmd == "drag") {
        int r, c;
        Direction d;
        if (!args(3) || !Number(w[1], r) || !Number(w[2], c) || !ParseDirection(w[3], d))
            return Error("usage: drag ROW COLUMN left|right|up|down");
        return DragAnswer(r, c, d);
    }
    if (cmd == "tap") {
        int r, c;
        if (!args(2) || !Number(w[1], r) || !Number(w[2], c)) return Error("usage: tap ROW COLUMN");
        return TapAnswer(r, c);
    }
    if (cmd == "click") {
        std::string name = Rest(line);
        if (name.empty()) return Error("usage: click NAME|PARENT/CHILD");
        return Click(name, error) ? Ok() : Error(error);
    }
    if (cmd == "step") {
        double s;
        if (!args(1) || !Seconds(w[1], s)) return Error("usage: step SECONDS");
        // Bounds how long one command can run; a script that needs more sends several steps.
        if (s > kSettleLimit) return Error(eng::Str("step at most ", kSettleLimit, " seconds at a time"));
        Step(s);
        return Ok();
    }
    if (cmd == "settle") {
        if (!args(0)) return Error("usage: settle");
        return Settle(error) ? Ok() : Error(error);
    }
    if (cmd == "help") return kHelp;
    if (cmd == "scene") {
        if (!args(0)) return Error("usage: scene");
        return engine_.activeScene().empty() ? Error("no scene is shown") : engine_.activeScene() + "\n";
    }
    if (cmd == "open") {
        std::string name = Rest(line);
        if (name.empty()) return Error("usage: open SCENE");
        if (!engine_.HasScene(name)) return Error("no scene named " + name);
        // False means that another change is under way, which is answered as ignored because the
        // command itself was right. An unknown scene has been turned away before this.
        if (!Transition::LoadLevel(name, 1, eng::Color::black())) return Ignored("a scene change is running");
        WaitForTransition();
        return Ok();
    }
    if (cmd == "popups") {
        if (!args(0)) return Error("usage: popups");
        std::string out;
        for (Popup* p : Popup::OpenPopups(engine_)) out += p->gameObject()->name + "\n";
        return out.empty() ? "none\n" : out;
    }
    if (cmd == "back") {
        if (!args(0)) return Error("usage: back");
        // The key is only queued here; the frame after it lets the game act on it.
        engine_.input().BackKey();
        Frame();
        // The popup's own button clicks a moment later, and may start a scene change.
        Step(AnimatedButton::kClickDelay + 2 * kFrame);
        WaitForTransition();
        return Ok();
    }
    if (cmd == "shot") {
        std::string file = Rest(line);
        if (file.empty()) return Error("usage: shot FILE.png");
        return Shot(file, error) ? Ok() : Error(error);
    }
    if (cmd == "quit") {
        // Only raises the flag; the command is still answered with "ok" like the others.
        quit_ = true;
        return Ok();
    }
    return Error("unknown command " + cmd);
}

}  // namespace app
