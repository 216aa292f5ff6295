// How a level starts and ends: the target popup, the five extra moves, the
// encouraging popups after long cascades, the bonus play-out of a win with moves
// left, and what a win records in the player data.
#include <cmath>
#include <numbers>

#include "board/Board.h"
#include "board/Item.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "board/levelend/LevelEndPopups.h"
#include "board/targets/UITop.h"
#include "core/Configure.h"
#include "core/ItemTypeRules.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UILayout.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/screens/PopupOpener.h"
#include "services/AudioManager.h"

namespace R = ItemTypeRules;

namespace {

AudioManager* Audio() { return AudioManager::instance.get(); }

// Rounds 0 to 49 of PreWinAutoPlay's outer loop run in full; the test at round 50 logs a warning
// and leaves, so the win is still recorded.
constexpr int kMaxBonusRounds = 50;

void Open(const eng::Handle<PopupOpener>& opener) {
    if (PopupOpener* p = opener.get()) p->OpenPopup();
}

// Where the moves label of the level display stands in the world.
std::optional<eng::Vec3> MovesLabelPosition(const Board& b) {
    // Empty when the level display, its label, the label's screen point or the main camera is
    // missing; the caller then starts the star from where it was created. The depth is set to 0
    // whatever the camera returns.
    UITop* top = b.UITop.get();
    eng::UIText* label = top ? top->movesText.get() : nullptr;
    if (!label) return std::nullopt;
    auto screen = eng::UILayout::ScreenPoint(*label->gameObject());
    eng::Camera* camera = eng::Camera::main();
    if (!screen || !camera) return std::nullopt;
    eng::Vec3 p = camera->ScreenToWorldPoint(*screen);
    return eng::Vec3{p.x, p.y, 0};
}

}  // namespace

// --- the level start

void Board::TargetPopup() { StartCoroutine(StartTargetPopup()); }

// The waits add up to two seconds, and the state stays at OPENING_POPUP until they are over. Only
// then does the board go to WAITING_USER_SWAP.
eng::Routine Board::StartTargetPopup() {
    state = GAME_STATE::OPENING_POPUP;
    co_await eng::WaitForSeconds{0.5f};
    if (AudioManager* audio = Audio()) audio->PopupTargetAudio();
    Open(targetPopup);
    co_await eng::WaitForSeconds{1.0f};
    // The result is ignored, so a popup that has already gone by now changes nothing.
    LevelEndPopups::CloseNamed(gameObject()->engine(), "TargetPopup(Clone)");
    co_await eng::WaitForSeconds{0.5f};
    state = GAME_STATE::WAITING_USER_SWAP;
    // Either the help or the hint check starts, not both.
    if (Help* help = Help::instance.get(); help && help->help)
        help->Show();
    else
        StartCoroutine(CheckHint());
    if (Configure* config = Configure::instance.get(); config && config->beginFiveMoves)
        StartCoroutine(Plus5MovesPopup());
}

eng::Routine Board::Plus5MovesPopup() {
    // Cleared before the popup opens, so the next level start does not show it again. This routine
    // only announces the moves; it does not change moveLeft.
    if (Configure* config = Configure::instance.get()) config->beginFiveMoves = false;
    Open(plus5MovesPopup);
    co_await eng::WaitForSeconds{1.0f};
    LevelEndPopups::CloseNamed(gameObject()->engine(), "Plus5MovesPopup(Clone)");
}

// The four counters fall as soon as a piece is collected, so this can be true while target icons
// are still flying to the HUD. TakeSlot lowers a counter only while it is above zero, which keeps
// the test against exactly 0 valid.
bool Board::IsLevelCompleted() const {
    return target1Left == 0 && target2Left == 0 && target3Left == 0 && target4Left == 0;
}

// --- encouraging popups

void Board::ShowInspiringPopup() {
    // The upper bound is exclusive: 0, 1 and 2 are the possible draws. The number passed on must
    // match the popup's place in kNames, or the wrong instance name is looked up at closing.
    int r = gameObject()->engine().random().Range(0, 3);
    AudioManager* audio = Audio();
    if (r == 0) {
        StartCoroutine(InspiringPopup(amazingPopup, 0));
        if (audio) audio->amazingAudio();
    } else if (r == 1) {
        StartCoroutine(InspiringPopup(excellentPopup, 1));
        if (audio) audio->exellentAudio();
    } else {
        StartCoroutine(InspiringPopup(greatPopup, 2));
        if (audio) audio->greatAudio();
    }
}

eng::Routine Board::InspiringPopup(eng::Handle<PopupOpener> popupOpener, int encouraging) {
    // A popup asked for while another is showing is not dropped; it opens one frame later.
    if (showingInspiringPopup) {
        co_await eng::NextFrame{};
    } else {
        showingInspiringPopup = true;
    }
    Open(popupOpener);
    co_await eng::WaitForSeconds{1.0f};
    static const char* const kNames[] = {"AmazingPopup(Clone)", "ExcellentPopup(Clone)", "GreatPopup(Clone)"};
    if (encouraging >= 0 && encouraging < 3) LevelEndPopups::CloseNamed(gameObject()->engine(), kNames[encouraging]);
    co_await eng::WaitForSeconds{1.0f};
    showingInspiringPopup = false;
}

// --- the bonus play-out

std::vector<Item*> Board::GetRandomItems(int number) {
    // Draws without repeats from the cookies that sit on a node. It returns fewer than asked when
    // the board runs out: 5 wanted with 3 cookies gives 3.
    std::vector<Item*> candidates, out;
    if (number <= 0) return out;
    for (Item* piece : GetListItems())
        if (piece && piece->node && piece->IsCookie()) candidates.push_back(piece);
    eng::Random& rng = gameObject()->engine().random();
    while (int(out.size()) < number && !candidates.empty()) {
        size_t k = size_t(rng.Range(0, int(candidates.size())));
        out.push_back(candidates[k]);
        candidates.erase(candidates.begin() + std::ptrdiff_t(k));
    }
    return out;
}

// The pointers hold only until the next piece is destroyed, so callers take a new list after each
// blast.
std::vector<Item*> Board::GetAllSpecialItems() const {
    std::vector<Item*> out;
    for (Item* piece : GetListItems())
        if (piece && (piece->type == ITEM_TYPE::COOKIE_RAINBOW || Item::IsBreaker(piece->type))) out.push_back(piece);
    return out;
}

// Plays out a win in three stages: the completed popup, one cookie armed for each move left, then
// all special pieces fired until the board is calm. The result is saved and the win popup opened
// last.
eng::Routine Board::PreWinAutoPlay() {
    eng::Engine& engine = gameObject()->engine();
    playingOut = true;
    HideHint();
    dropTime = 1;
    state = GAME_STATE::OPENING_POPUP;
    co_await eng::WaitForSeconds{0.5f};
    Open(completedPopup);
    if (AudioManager* audio = Audio()) audio->PopupCompletedAudio();
    co_await eng::WaitForSeconds{1.0f};
    LevelEndPopups::CloseNamed(engine, "CompletedPopup(Clone)");
    co_await eng::WaitForSeconds{0.5f};

    state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    // Handles rather than pointers, because a chosen piece may be destroyed by an earlier one's
    // blast during the waits below. A piece lost that way is skipped and takes no move off the
    // count.
    std::vector<eng::Handle<Item>> chosen;
    for (Item* piece : GetRandomItems(moveLeft)) chosen.push_back(eng::MakeHandle(piece));
    for (auto& handle : chosen) {
        Item* piece = handle.get();
        if (!piece) continue;
        piece->SetRandomNextType();
        piece->nextSound = false;
        moveLeft -= 1;
        if (::UITop* top = UITop.get()) top->DecreaseMoves(true);
        // A gold star flies from the moves label to the piece on a bent path.
        eng::Handle<eng::GameObject> star = eng::MakeHandle(engine.Instantiate(Configure::StarGold()));
        if (eng::GameObject* s = star.get()) {
            eng::Vec3 from = MovesLabelPosition(*this).value_or(s->position());
            eng::Vec3 to = piece->gameObject()->position();
            const eng::Vec3 bend{1, 1, 0};
            const double begin = engine.time().time;
            for (;;) {
                s = star.get();
                if (!s) break;
                // The aim follows the piece while it exists; if it goes, the star flies on to its
                // last known place.
                if (Item* p = handle.get()) to = p->gameObject()->position();
                double now = engine.time().time;
                // The flight takes 0.2 seconds. The sine is 0 at both ends and 1 halfway, so at
                // 0.1 seconds the star is at the midpoint shifted by (1, 1), and at 0.2 it is on
                // the piece.
                float t = float(std::clamp((now - begin) / 0.2, 0.0, 1.0));
                s->SetPosition(from + (to - from) * t + bend * std::sin(std::numbers::pi_v<float> * t));
                // Tested after the move, so the last position set is the one for t = 1.
                if (now >= begin + 0.2) break;
                co_await eng::NextFrame{};
            }
            if (eng::GameObject* done = star.get()) engine.Destroy(done);
        }
        if (Item* p = handle.get()) p->Destroy(false);
        co_await eng::WaitForSeconds{0.1f};
    }
    co_await eng::WaitForSeconds{0.5f};

    // Every special piece fires, one after the other, each followed by a refill,
    // until the falls leave none. Cascades that keep making specials are cut off
    // after many rounds rather than play on for ever.
    for (int round = 0; !GetAllSpecialItems().empty(); ++round) {
        if (round == kMaxBonusRounds) {
            eng::Log::Warning("bonus play-out: special pieces keep coming; the level ends with them on the board");
            break;
        }
        // The list is taken anew after each blast and refill, since one special can set off others
        // and falls can bring new ones.
        for (auto specials = GetAllSpecialItems(); !specials.empty(); specials = GetAllSpecialItems()) {
            Item* piece = specials[size_t(engine.random().Range(0, int(specials.size())))];
            // A rainbow needs a colour to clear, drawn at random from the level; without a level
            // loader it is just destroyed.
            if (piece->type == ITEM_TYPE::COOKIE_RAINBOW)
                if (LevelLoader* level = LevelLoader::instance.get()) piece->DestroyItemsSameColor(level->RandomColor());
            piece->Destroy(false);
            // Pieces must be done with destruction before the fall starts, and the fall must be
            // over before the next special is picked.
            co_await WaitFor(destroyingItems);
            Drop();
            co_await WaitFor(droppingItems);
        }
        // Matches left by the falls may create new specials, which the outer loop then picks up in
        // another round.
        FindMatches();
        co_await WaitFor(matching);
    }
    co_await WaitFor(destroyingItems);
    co_await WaitFor(droppingItems);
    co_await eng::WaitForSeconds{0.5f};
    state = GAME_STATE::OPENING_POPUP;
    // Stars, coins and the opened level are stored before the win popup opens.
    SaveLevelInfo();
    if (AudioManager* audio = Audio()) audio->PopupWinAudio();
    Open(winPopup);
    playingOut = false;
}

// --- what a win records

int Board::StarsFor(int score, const LevelDefinition& level) {
    // A score equal to a threshold earns its star: with thresholds 1000, 2000 and 3000, a score of
    // 2000 gives 2. The thresholds must rise for this order of tests to work.
    if (score < level.score1Star) return 0;
    if (score < level.score2Star) return 1;
    if (score < level.score3Star) return 2;
    return 3;
}

void Board::SaveLevelInfo() {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level) return;
    // Set before the player data is looked up, so the board has its stars even when nothing can be
    // stored.
    star = StarsFor(score, *level);
    GameData* data = GameData::instance.get();
    if (!data) return;
    data->SaveLevelStatistics(level->level, score, star);
    const Configure* config = Configure::instance.get();
    int maxLevel = config ? config->maxLevel : 100;
    // Only a win on the furthest opened level opens the next: with level 12 opened, winning 12
    // opens 13, while replaying 5 changes nothing. The last level opens no further one.
    if (data->openedLevel == level->level && data->openedLevel < maxLevel) data->SaveOpendedLevel(data->openedLevel + 1);
    // The bonus is paid for each win with a star, replays included.
    if (star >= 1 && config) {
        int bonus = star == 1 ? config->bonus1Star : star == 2 ? config->bonus2Star : config->bonus3Star;
        data->SavePlayerCoin(data->playerCoin + bonus);
    }
}

void Board::ShowAds() { StartCoroutine(ShowPopupAds()); }

eng::Routine Board::ShowPopupAds() {
    co_await eng::WaitForSeconds{0.1f};
    LevelEndPopups::RequestInterstitial();
}

// --- the bonus play-out's breakers

void Item::SetRandomNextType() {
    // Drawn before the cookie test, so a piece of another kind also uses up one number of the
    // shared random sequence.
    int coin = gameObject()->engine().random().Range(0, 2);
    if (!IsCookie()) return;
    next = coin == 0 ? GetColumnBreaker(type) : GetRowBreaker(type);
}
