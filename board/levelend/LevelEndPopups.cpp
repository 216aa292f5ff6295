/*
 * Creates the board's popup openers and closes popups by instance name. AttachOpeners fills the
 * board's handles, which the level routines later open; CloseNamed then finds the instance among
 * the open popups. It also keeps a process-wide count of advertisement requests.
 */
#include "board/levelend/LevelEndPopups.h"

#include "board/Board.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "meta/screens/Popup.h"
#include "meta/screens/PopupOpener.h"

namespace LevelEndPopups {

namespace {
int interstitials = 0;

// The opener's object is a child of the board, and the board keeps only a handle to it.
eng::Handle<PopupOpener> Opener(Board& board, const char* name, const char* templatePath) {
    eng::GameObject* g = board.gameObject()->engine().CreateObject(name);
    g->SetParent(board.gameObject(), false);
    auto* opener = g->AddComponent<PopupOpener>();
    opener->popupTemplate = templatePath;
    return eng::MakeHandle(opener);
}
}  // namespace

void AttachOpeners(Board& b) {
    b.targetPopup = Opener(b, "TargetPopupOpener", kTarget);
    b.completedPopup = Opener(b, "CompletedPopupOpener", kCompleted);
    b.winPopup = Opener(b, "WinPopupOpener", kWin);
    b.losePopup = Opener(b, "LosePopupOpener", kLose);
    b.plus5MovesPopup = Opener(b, "Plus5MovesPopupOpener", kPlus5Moves);
    b.amazingPopup = Opener(b, "AmazingPopupOpener", kAmazing);
    b.excellentPopup = Opener(b, "ExcellentPopupOpener", kExcellent);
    b.greatPopup = Opener(b, "GreatPopupOpener", kGreat);
    b.noMatchesPopup = Opener(b, "NoMatchesPopupOpener", kNoMatches);
}

bool CloseNamed(eng::Engine& engine, std::string_view name) {
    // Only the first popup with that name is closed. Returning at once also avoids walking on
    // through the list after a close.
    for (Popup* p : Popup::OpenPopups(engine))
        if (p->gameObject()->name == name) {
            p->Close();
            return true;
        }
    return false;
}

void RequestInterstitial() { ++interstitials; }
int InterstitialRequests() { return interstitials; }

}  // namespace LevelEndPopups
