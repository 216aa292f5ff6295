// The operations that the turn calls but that belong to subsystems still to
// come: targets and the level display, spawned pieces, the level end,
// boosters, the tutorial and the popups. They are called from their real places
// and do nothing yet; each subsystem replaces its part of this file when it lands.
#include "board/Board.h"
#include "board/Item.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "engine/Engine.h"
#include "services/AudioManager.h"

// --- targets, score and the level display
void Board::CollectItem(Item*) {}
void Board::CollectWaffle(Waffle*) {}
void Board::CollectCage(Cage*) {}
bool Board::CollectCollectible() { return false; }
void UITop::DecreaseMoves(bool) {}
void UITop::UpdateProgressBar(int) {}
void UITop::UpdateScoreAmount(int) {}

// --- spawned pieces
std::optional<std::vector<ITEM_TYPE>> Board::CheckGenerateCollectible() { return std::nullopt; }
bool Board::CheckGenerateMarshmallow() { return false; }
bool Board::MoveGingerbread() { return false; }
bool Board::GenerateGingerbread() { return false; }
// Built in full already: changing a piece into a gingerbread needs it.
Item* Board::GetUpperItem(const Node* node) const {
    const Node* from = node;
    while (from) {
        const Node* above = from->TopNeighbor();
        if (!above) return nullptr;
        const Tile* tile = above->tile.get();
        TILE_TYPE t = tile ? tile->type : TILE_TYPE::NONE;
        if (t == TILE_TYPE::LIGHT_TILE || t == TILE_TYPE::DARD_TILE) {
            Item* piece = above->item.get();
            if (piece && piece->Movable()) return piece;
            return from->item.get();
        }
        from = above;
    }
    return nullptr;
}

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

// --- boosters
void Board::BeginBooster() {}
void Board::DestroyBoosterItems(Item*) {}

// --- tutorial and popups
void Help::Show() {}
void Help::Hide() {}
void Help::HideOnSwapBack() {}
void PopupOpener::OpenPopup() {}
