// The operations that the turn calls but that belong to subsystems still to
// come: targets and the level display, spawned pieces, hints, the level end,
// boosters, the tutorial, the popups, the effect pool and the explosions and
// combinations of special pieces. They are called from their real places and do
// nothing yet; each subsystem replaces its part of this file when it lands.
#include "board/Board.h"
#include "board/Item.h"
#include "board/LaterParts.h"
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

// --- boosters
void Board::BeginBooster() {}
void Board::DestroyBoosterItems(Item*) {}

// --- tutorial and popups
void Help::Show() {}
void Help::Hide() {}
void Help::HideOnSwapBack() {}
void PopupOpener::OpenPopup() {}

// --- effect pool
void ShowPooledEffect(const std::string&, eng::Vec3) {}

// --- explosions and combinations of special pieces
void Item::CookieExplosion() {}
void Item::GingerbreadExplosion() {}
void Item::MarshmallowExplosion() {}
void Item::ChocolateExplosion() {}
void Item::RockCandyExplosion() {}
void Item::CollectibleExplosion() {}
void Item::BombBreakerExplosion() {}
void Item::XBreakerExplosion() {}
void Item::RainbowExplosion() {}
void Item::ColumnBreakerExplosion() {}
void Item::RowBreakerExplosion() {}
void Item::BigRowBreakerExplosion() {}
void Item::BigColumnBreakerExplosion() {}
void Item::CrossBreakerExplosion() {}
void Item::RainbowDestroy(Item*, Item*) {}
void Item::TwoColRowBreakerDestroy(Item*, Item*) {}
void Item::TwoBombBreakerDestroy(Item*, Item*) {}
void Item::TwoXBreakerDestory(Item*, Item*) {}
void Item::ColRowBreakerAndBombBreakerDestroy(Item*, Item*) {}
void Item::ColRowBreakerAndXBreakerDestroy(Item*, Item*) {}
void Item::BombBreakerAndXBreakerDestroy(Item*, Item*) {}
