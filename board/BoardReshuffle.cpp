// A board on which no swap makes a line: the no-matches popup, the board slides
// out, its movable plain cookies take new colours until a swap makes a line and
// no line stands, and it slides back. The recolouring is bounded: a board that
// cannot get a move whatever its colours ends the level, as running out of moves
// does, with a message naming the level.
#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/Item.h"
#include "board/levelend/LevelEndPopups.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "meta/screens/Popup.h"
#include "meta/screens/PopupOpener.h"
#include "services/AudioManager.h"

namespace {
// Recolourings tried before the board is taken to have no move at all; each is
// one frame, off screen.
constexpr int kMaxReshuffles = 200;
// Passes that break the lines a recolouring made by chance.
constexpr int kLinePasses = 20;
}  // namespace

void Board::OpenNoMatchesPopup() {
    if (PopupOpener* opener = noMatchesPopup.get()) opener->OpenPopup();
    else PopupOpener::Open(LevelEndPopups::kNoMatches);  // a board without its scene
}

void Board::CloseNoMatchesPopup(eng::GameObject* popup) {
    if (Popup* p = popup->GetComponent<Popup>()) p->Close();
    else eng::Destroy(popup);
}

void Board::NoMoveRegenerate() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level) return;
    for (Item* p : GetListItems()) {
        if (!p || !p->Movable() || !p->IsCookie()) continue;
        int color = level->RandomColor();
        if (color < 1) continue;
        p->color = color;
        p->ChangeSpriteAndType(color);
    }
}

void Board::RemoveReshuffledLines() {
    for (int pass = 0; pass < kLinePasses; ++pass) {
        auto lines = GetMatches(FIND_DIRECTION::NONE, 3);
        if (lines.empty()) return;
        for (auto& line : lines) {
            int k = 0;
            for (Item* p : line)
                if (p && p->Movable() && p->IsCookie()) p->GenerateColor(p->color + k++);
        }
    }
}

eng::Routine Board::Reshuffle() {
    state = GAME_STATE::NO_MATCHES_REGENERATING;
    lockSwap = true;
    if (AudioManager* audio = AudioManager::instance.get()) audio->PopupNoMatchesAudio();
    OpenNoMatchesPopup();
    co_await eng::WaitForSeconds{1.0f};
    if (eng::GameObject* popup = gameObject()->engine().Find(kNoMatchesPopup)) CloseNoMatchesPopup(popup);
    co_await eng::WaitForSeconds{0.5f};

    // One screen width to the left, and back.
    eng::Engine& engine = gameObject()->engine();
    float width = 0;
    if (eng::Camera* camera = eng::Camera::main())
        width = 2 * camera->orthographicSize * float(std::max(1, engine.screenWidth)) / float(std::max(1, engine.screenHeight));
    eng::Tween::MoveToAxes(gameObject(), {.x = -width}, {.time = 0.5f, .easetype = eng::EaseType::easeOutBack});
    co_await eng::WaitForSeconds{0.5f};

    bool recolourable = false;
    for (Item* p : GetListItems()) recolourable = recolourable || (p && p->Movable() && p->IsCookie());
    bool found = false;
    int attempts = 0;
    while (recolourable && !found) {
        NoMoveRegenerate();
        RemoveReshuffledLines();
        found = GetMatches(FIND_DIRECTION::NONE, 3).empty() && GetHintByColor();
        if (++attempts >= kMaxReshuffles || found) break;
        co_await eng::WaitForEndOfFrame{};
    }

    eng::Tween::MoveToAxes(gameObject(), {.x = 0}, {.time = 0.5f, .easetype = eng::EaseType::easeOutBack});
    co_await eng::WaitForSeconds{0.5f};
    state = GAME_STATE::WAITING_USER_SWAP;
    if (!found) {
        int number = LevelLoader::instance ? LevelLoader::instance->level : 0;
        eng::Log::Error(eng::Str("level ", number, ": no swap can make a line on this board (",
                                 recolourable ? "tried " + std::to_string(attempts) + " new colourings"
                                              : "no cookie can take a new colour",
                                 "); the level ends as if its moves had run out"));
        // The end of the turn below then ends the level.
        moveLeft = 0;
    }
    // The reshuffle's own turn: no cascade of the last swap carries into it.
    dropTime = 1;
    FindMatches();
}
