// The board and the play console: a real play scene on the virtual clock.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

#include "app/Modes.h"
#include "app/PlayConsole.h"
#include "app/PlayScene.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Node.h"
#include "core/CellCodes.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "core/LevelText.h"
#include "engine/Engine.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {

namespace {

// A fresh engine, one per input, so an input replays the same whatever ran before
// it; no data folder, so nothing is written. The board alone needs only the play
// scene and its managers (as the tests build it); the console gets the whole game:
// every scene and the long-lived managers, as `cookie --console` starts.
struct PlayWorld {
    explicit PlayWorld(bool wholeGame) {
        static bool registered = (app::RegisterComponents(), true);
        (void)registered;
        if (wholeGame) {
            app::RegisterScenes(*engine);
            app::CreatePersistentObjects(*engine);
        } else {
            app::RegisterPlayScene(*engine);
            engine->CreateObject("Configure")->AddComponent<Configure>();
            engine->CreateObject("LevelLoader")->AddComponent<LevelLoader>();
        }
        engine->random().Seed(1);
    }
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
    app::PlayConsole console{*engine};
};

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> out;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The printed board is board text of the board's size: every cell a cell code.
void CheckPrinted(const std::string& printed, const Board& board) {
    auto rows = Lines(printed);
    Check(int(rows.size()) == board.Rows(), "the printed board has " + std::to_string(rows.size()) + " rows, not " +
                                                std::to_string(board.Rows()));
    for (auto& row : rows) {
        std::istringstream cells(row);
        int n = 0;
        for (std::string c; cells >> c; ++n) Check(CellCodes::Parse(c).has_value(), "printed cell \"" + c + "\" is not a cell code");
        Check(n == board.Columns(), "a printed row has " + std::to_string(n) + " cells, not " + std::to_string(board.Columns()));
    }
}

bool IsNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Lines the harness leaves out: `load` of a path (the fuzzer would read any file
// of the machine, /dev/stdin among them; level files have their own targets),
// `shot` (it would write anywhere) and long steps (a step may ask for ten minutes
// of frames).
bool Skipped(const std::string& line) {
    std::istringstream in(line);
    std::string cmd, arg, more;
    in >> cmd >> arg;
    bool extra = bool(in >> more);
    if (cmd == "load") return extra || !IsNumber(arg);
    if (cmd == "shot") return true;
    if (cmd == "step") {
        char* end = nullptr;
        double s = std::strtod(arg.c_str(), &end);
        return std::isfinite(s) && s > 5;
    }
    return false;
}

// A level that leaves a playable cell empty: it stays so until pieces first fall.
bool StartsWithEmptyCells(const LevelDefinition& level) {
    for (size_t n = 0; n < level.itemLayerData.size() && n < level.tileLayerData.size(); ++n) {
        TILE_TYPE t = level.tileLayerData[n];
        if ((t == TILE_TYPE::LIGHT_TILE || t == TILE_TYPE::DARD_TILE) && level.itemLayerData[n] == ITEM_TYPE::NONE)
            return true;
    }
    return false;
}

// Fewer than three colours to draw from: the board may start with lines it cannot
// recolour, and a cascade may be cut off with lines standing.
bool FewColours(const LevelDefinition& level) {
    return std::count_if(level.cookieWeight.begin(), level.cookieWeight.end(), [](int w) { return w > 0; }) < 3;
}

// A board waiting for a swap is whole: every piece sits in its cell, nothing is
// left over from the turn, no line stands (unless the level has too few colours),
// and (unless the level began with empty cells) a cell is empty only where no
// piece can come.
void CheckWhole(app::PlayConsole& console, bool mayHaveEmptyCells, bool mayHaveLines = false) {
    Board& b = *console.board();
    if (b.state != GAME_STATE::WAITING_USER_SWAP || !console.Settled()) return;
    const std::string text = "\n" + console.BoardText();
    Check(b.sameColorList.empty() && b.changingList.empty(), "a settled board keeps pieces in its turn lists" + text);
    size_t held = 0;
    for (int i = 0; i < b.Rows(); ++i)
        for (int j = 0; j < b.Columns(); ++j) {
            Node* n = b.GetNode(i, j);
            Check(n != nullptr, "a cell of the grid has no node");
            const std::string at = " at (" + std::to_string(i) + ", " + std::to_string(j) + ")";
            Item* p = n->item.get();
            if (!p) {
                Check(mayHaveEmptyCells || !(n->CanStoreItem() && (n->CanGenerateNewItem() || n->GetSourceNode())),
                      "a cell a piece can reach is left empty" + at + text);
                continue;
            }
            ++held;
            Check(n->CanStoreItem(), "a piece in a cell that holds none" + at + text);
            Check(p->node == n && p->gameObject()->parent() == n->gameObject(), "a piece is not where its cell is" + at + text);
            Check(!p->destroying && !p->dropping, "a piece still moving or going on a settled board" + at + text);
        }
    Check(b.gameObject()->GetComponentsInChildren<Item>(true).size() == held, "a piece lives outside the grid" + text);
    Check(mayHaveLines || b.GetMatches(FIND_DIRECTION::NONE, 3).empty(), "a line is left standing on a settled board" + text);
}

// Frames until the board settles, for at most `seconds` of game time.
void SettleFor(app::PlayConsole& console, double seconds) {
    for (double t = 0; t < seconds && !console.Settled(); t += 0.25) console.Step(0.25);
}

bool SameCell(const CellCodes::Cell& a, const CellCodes::Cell& b) {
    return a.tile == b.tile && a.item == b.item && a.waffle == b.waffle && a.cage == b.cage;
}

// Board rows made of any text: each word that is a cell code stays (and must read
// back the same once printed), any other word becomes a random cookie, short rows
// are filled with holes; at most 12 x 12 cells, the level's other rules by default.
std::string PlayableRows(std::string_view data) {
    std::vector<std::vector<std::string>> rows;
    size_t width = 0;
    for (const std::string& line : Lines(data)) {
        if (rows.size() == 12) break;
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; row.size() < 12 && words >> word;) {
            auto cell = CellCodes::Parse(word);
            if (!cell) {
                row.push_back("?.");
                continue;
            }
            std::string code = CellCodes::Format(cell->tile, cell->item, cell->waffle, cell->cage);
            auto again = CellCodes::Parse(code);
            Check(again && SameCell(*cell, *again), "cell \"" + word + "\" prints as \"" + code + "\", which reads otherwise");
            row.push_back(code);
        }
        if (row.empty()) continue;
        width = std::max(width, row.size());
        rows.push_back(std::move(row));
    }
    std::string out;
    for (auto& row : rows) {
        row.resize(width, "##");
        for (auto& c : row) out += c + " ";
        out += "\n";
    }
    return out;
}

constexpr const char* kConsoleLevel =
    "moves: 30\n"
    "target_1: 4,10\n"
    "\n"
    "## b. g. o. p. ##\n"
    "r. y. b.~1 g. o. p.\n"
    "b| g- @@ mm C2 r.^\n"
    "y. Gb b. Rp K1 ::\n"
    "?. ?. ?. ?. ?. ?.\n";
}  // namespace

void BoardText(std::string_view data) {
    auto r = LevelText::Parse(std::string(data), "fuzz board");
    if (!r.ok()) {
        // Most mutations break the text; the board still gets a level made of them.
        r = LevelText::Parse(PlayableRows(data), "fuzz board");
        if (!r.ok()) return;
    }
    PlayWorld w(false);
    std::string error;
    Check(w.console.LoadDefinition(r.level, 50, error), "an accepted level does not start: " + error);
    SettleFor(w.console, 4);
    Board* board = w.console.board();
    Check(board != nullptr, "the play scene has no board");
    Check(board->Rows() == r.level.row && board->Columns() == r.level.column, "the board is not the level's size");
    CheckPrinted(w.console.BoardText(), *board);
    const bool emptyCells = StartsWithEmptyCells(r.level), fewColours = FewColours(r.level);
    CheckWhole(w.console, emptyCells, fewColours);
    // A few swaps where most boards have cells, each played out for a while.
    const int rows = board->Rows(), columns = board->Columns();
    using D = app::PlayConsole::Direction;
    const struct {
        int i, j;
        D d;
    } swaps[] = {{rows / 2, columns / 2, D::right}, {rows - 1, 0, D::up}, {0, columns - 1, D::left}};
    for (auto s : swaps)
        if (w.console.Drag(s.i, s.j, s.d, error)) {
            SettleFor(w.console, 4);
            if (!w.console.board()) return;
            CheckWhole(w.console, emptyCells, fewColours);
        }
    if ((board = w.console.board())) CheckPrinted(w.console.BoardText(), *board);
}

void Console(std::string_view data) {
    auto level = LevelText::Parse(kConsoleLevel, "console level");
    Check(level.ok(), "the console's level is refused");
    PlayWorld w(true);
    std::string error;
    Check(w.console.LoadDefinition(level.level, 50, error), "the console's level does not start: " + error);
    int ran = 0;
    bool loadedOther = false;  // a shipped level may begin with empty cells
    for (const std::string& line : Lines(data)) {
        if (ran == 32 || w.console.quitRequested()) break;
        if (Skipped(line)) continue;
        ++ran;
        std::string answer = w.console.Execute(line);
        if (std::getenv("COOKIE_FUZZ_LOG")) std::fprintf(stderr, "> %s\n%s", line.c_str(), answer.c_str());
        if (answer.empty()) continue;  // a blank line or a comment
        // Every answer ends with its status line: "ok" (perhaps with a note), or
        // "ignored: " / "error: " and the reason.
        Check(answer.back() == '\n', "an answer does not end its line: " + answer);
        size_t last = answer.rfind('\n', answer.size() - 2);
        const std::string status = answer.substr(last == std::string::npos ? 0 : last + 1);
        auto reasoned = [&](const char* head) {
            return status.rfind(head, 0) == 0 && status.size() > std::string_view(head).size() + 1;
        };
        Check(status == "ok\n" || reasoned("ok ") || reasoned("ignored: ") || reasoned("error: "),
              "an answer does not end with its status line: " + answer);
        std::istringstream words(line);
        std::string cmd, more;
        words >> cmd;
        if (cmd == "board" && !(words >> more) && status == "ok\n")
            if (Board* b = w.console.board()) CheckPrinted(answer.substr(0, answer.size() - status.size()), *b);
        loadedOther = loadedOther || cmd == "load";
        if (w.console.board()) CheckWhole(w.console, loadedOther);
    }
}

}  // namespace fuzz
