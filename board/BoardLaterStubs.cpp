// The operations that the turn calls but that belong to subsystems still to
// come: hints, the level end, boosters, the tutorial and the
// popups. They are called from their real places
// and do nothing yet; each subsystem replaces its part of this file when it lands.
#include "board/Board.h"
#include "board/Item.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "engine/Engine.h"
#include "services/AudioManager.h"

// --- hints
void Board::HideHint() { hintItems.clear(); }
eng::Routine Board::ShowHint() { co_return; }
eng::Routine Board::CheckHint() { co_return; }

// --- level start and end
// The start sequence with its timing; the target popup itself comes with the popups.
eng::Routine Board::StartTargetPopup() {
    state = GAME_STATE::OPENING_POPUP;
    co_await eng::WaitForSeconds{0.5f};
    if (AudioManager* audio = AudioManager::instance.get()) audio->PopupTargetAudio();
    if (PopupOpener* popup = targetPopup.get()) popup->OpenPopup();
    co_await eng::WaitForSeconds{1.0f};
    co_await eng::WaitForSeconds{0.5f};
    state = GAME_STATE::WAITING_USER_SWAP;
    if (Help* help = Help::instance.get(); help && help->help)
        help->Show();
    else
        StartCoroutine(CheckHint());
}
eng::Routine Board::PreWinAutoPlay() { co_return; }
void Board::SaveLevelInfo() {}
void Board::ShowInspiringPopup() {}
eng::Routine Board::ShowPopupAds() { co_return; }

// --- tutorial and popups
void Help::Show() {}
void Help::Hide() {}
void Help::HideOnSwapBack() {}
