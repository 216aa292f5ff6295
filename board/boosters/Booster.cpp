/*
 * Runs the booster bar: it finds the buttons by child name, shows those the level has reached, and
 * turns a click into arming, cancelling or a purchase popup. The armed kind is kept in the board's
 * booster field, which the board reads when a piece is touched. Once the booster has acted,
 * BoosterComplete disarms it, takes one from the GameData stock and refreshes the badge. Awake
 * must fill the handles before Start uses them, and the lookups by kind let one code path serve
 * all five boosters.
 */
#include "board/boosters/Booster.h"

#include <algorithm>

#include "board/Board.h"
#include "meta/screens/Help.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SingleInstance.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/PopupOpener.h"
#include "services/AudioManager.h"

namespace {
// The order matters: Slot returns a kind's index here, and HoldTutorial uses that as a sibling
// index.
constexpr BOOSTER_TYPE kKinds[] = {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
                                   BOOSTER_TYPE::RAINBOW_BREAKER, BOOSTER_TYPE::OVEN_BREAKER};

// Guards the index into kFirstLevel, so NONE or a begin booster never reads from that table.
bool InLevel(BOOSTER_TYPE t) { return int(t) >= 1 && int(t) <= 5; }

// The stock field of each in-level kind, by BOOSTER_TYPE value.
int32_t GameData::*StockField(BOOSTER_TYPE t) {
    switch (t) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return &GameData::singleBreaker;
        case BOOSTER_TYPE::COLUMN_BREAKER: return &GameData::columnBreaker;
        case BOOSTER_TYPE::ROW_BREAKER: return &GameData::rowBreaker;
        case BOOSTER_TYPE::RAINBOW_BREAKER: return &GameData::rainbowBreaker;
        case BOOSTER_TYPE::OVEN_BREAKER: return &GameData::ovenBreaker;
        // A null member pointer makes Stock answer 0 and SpendStock do nothing.
        default: return nullptr;
    }
}

// These must match the child names under the bar; Awake skips a button it cannot find.
const char* ButtonName(BOOSTER_TYPE t) {
    switch (t) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return "SingleBooster";
        case BOOSTER_TYPE::COLUMN_BREAKER: return "ColumnBooster";
        case BOOSTER_TYPE::ROW_BREAKER: return "RowBooster";
        case BOOSTER_TYPE::RAINBOW_BREAKER: return "RainbowBooster";
        case BOOSTER_TYPE::OVEN_BREAKER: return "OvenBooster";
        default: return "";
    }
}

// The bar's place of each kind among its buttons, left to right, in the order they come.
int Slot(BOOSTER_TYPE t) {
    for (int k = 0; k < 5; ++k)
        if (kKinds[k] == t) return k;
    return -1;
}

}  // namespace

// --- per kind

int Booster::ShownFromLevel(BOOSTER_TYPE check) { return InLevel(check) ? kFirstLevel[int(check)] : 0; }

// A booster is taught on exactly the level where its button first appears. If two kinds shared a
// level, the one earlier in kKinds would win.
BOOSTER_TYPE Booster::TutorialBooster(int level) {
    for (BOOSTER_TYPE t : kKinds)
        if (ShownFromLevel(t) == level) return t;
    return BOOSTER_TYPE::NONE;
}

int Booster::Stock(BOOSTER_TYPE check) {
    GameData* data = GameData::instance.get();
    auto field = StockField(check);
    return data && field ? data->*field : 0;
}

void Booster::SpendStock(BOOSTER_TYPE check) {
    GameData* data = GameData::instance.get();
    auto field = StockField(check);
    // Stock never goes below zero here: 1 becomes 0 and is saved, while 0 returns without saving.
    if (!data || !field || data->*field < 1) return;
    data->*field -= 1;
    data->SaveGameData(data->PrepareGameData());
}

// Fallback paths for a button that has no PopupOpener; ShowPopup treats the empty default as no
// popup.
std::string Booster::PurchasePopup(BOOSTER_TYPE check) {
    switch (check) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return "Prefabs/PlayScene/SingleBoosterPopup";
        case BOOSTER_TYPE::COLUMN_BREAKER: return "Prefabs/PlayScene/ColumnBoosterPopup";
        case BOOSTER_TYPE::ROW_BREAKER: return "Prefabs/PlayScene/RowBoosterPopup";
        case BOOSTER_TYPE::RAINBOW_BREAKER: return "Prefabs/PlayScene/RainbowBoosterPopup";
        case BOOSTER_TYPE::OVEN_BREAKER: return "Prefabs/PlayScene/OvenBoosterPopup";
        default: return {};
    }
}

// Null for a kind outside the bar or a button Awake did not find, so callers check the result. The
// same goes for the three lookups that follow.
eng::GameObject* Booster::Button(BOOSTER_TYPE check) const {
    switch (check) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return singleBooster.get();
        case BOOSTER_TYPE::COLUMN_BREAKER: return columnBooster.get();
        case BOOSTER_TYPE::ROW_BREAKER: return rowBooster.get();
        case BOOSTER_TYPE::RAINBOW_BREAKER: return rainbowBooster.get();
        case BOOSTER_TYPE::OVEN_BREAKER: return ovenBooster.get();
        default: return nullptr;
    }
}

eng::GameObject* Booster::Highlight(BOOSTER_TYPE check) const {
    switch (check) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return singleActive.get();
        case BOOSTER_TYPE::COLUMN_BREAKER: return columnActive.get();
        case BOOSTER_TYPE::ROW_BREAKER: return rowActive.get();
        case BOOSTER_TYPE::RAINBOW_BREAKER: return rainbowActive.get();
        case BOOSTER_TYPE::OVEN_BREAKER: return ovenActive.get();
        default: return nullptr;
    }
}

eng::UIText* Booster::Amount(BOOSTER_TYPE check) const {
    switch (check) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return singleAmount.get();
        case BOOSTER_TYPE::COLUMN_BREAKER: return columnAmount.get();
        case BOOSTER_TYPE::ROW_BREAKER: return rowAmount.get();
        case BOOSTER_TYPE::RAINBOW_BREAKER: return rainbowAmount.get();
        case BOOSTER_TYPE::OVEN_BREAKER: return ovenAmount.get();
        default: return nullptr;
    }
}

PopupOpener* Booster::Opener(BOOSTER_TYPE check) const {
    switch (check) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return singleBoosterPopup.get();
        case BOOSTER_TYPE::COLUMN_BREAKER: return columnBoosterPopup.get();
        case BOOSTER_TYPE::ROW_BREAKER: return rowBoosterPopup.get();
        case BOOSTER_TYPE::RAINBOW_BREAKER: return rainbowBoosterPopup.get();
        case BOOSTER_TYPE::OVEN_BREAKER: return ovenBoosterPopup.get();
        default: return nullptr;
    }
}

// --- life in the scene

void Booster::Awake() {
    // An instance that fails to claim the slot stops before wiring, so it adds no click listeners.
    if (!eng::ClaimSingleInstance(instance, this)) return;
    eng::GameObject* self = gameObject();
    // The handles are references to the bar's own fields, so assigning through an entry in the
    // loop fills the members directly.
    struct Wiring {
        BOOSTER_TYPE kind;
        eng::Handle<eng::GameObject>& button;
        eng::Handle<eng::GameObject>& active;
        eng::Handle<eng::UIText>& amount;
        eng::Handle<PopupOpener>& popup;
    } wiring[] = {
        {BOOSTER_TYPE::SINGLE_BREAKER, singleBooster, singleActive, singleAmount, singleBoosterPopup},
        {BOOSTER_TYPE::ROW_BREAKER, rowBooster, rowActive, rowAmount, rowBoosterPopup},
        {BOOSTER_TYPE::COLUMN_BREAKER, columnBooster, columnActive, columnAmount, columnBoosterPopup},
        {BOOSTER_TYPE::RAINBOW_BREAKER, rainbowBooster, rainbowActive, rainbowAmount, rainbowBoosterPopup},
        {BOOSTER_TYPE::OVEN_BREAKER, ovenBooster, ovenActive, ovenAmount, ovenBoosterPopup},
    };
    // The listeners hold this handle instead of a raw pointer, so a click that outlives the bar
    // finds null and does nothing.
    eng::Handle<Booster> me = eng::MakeHandle(this);
    for (auto& w : wiring) {
        eng::GameObject* button = self->FindChild(ButtonName(w.kind));
        if (!button) continue;
        w.button = eng::MakeHandle(button);
        w.active = eng::MakeHandle(button->FindChild("Active"));
        eng::GameObject* amount = button->FindChild("Badge/Amount");
        w.amount = eng::MakeHandle(amount ? amount->GetComponent<eng::UIText>() : nullptr);
        w.popup = eng::MakeHandle(button->GetComponent<PopupOpener>());
        if (auto* animated = button->GetComponent<AnimatedButton>()) {
            // Copied out because the listener runs long after the wiring table has gone out of
            // scope.
            BOOSTER_TYPE kind = w.kind;
            animated->onClick.AddListener([me, kind] {
                if (Booster* b = me.get()) b->Click(kind);
            });
        }
    }
    panel = eng::MakeHandle(self->FindChild("Panel"));
}

int Booster::Level() const {
    LevelLoader* level = LevelLoader::instance.get();
    return level ? level->level : 0;
}

void Booster::Start() {
    // A board assigned beforehand is kept; the lookup by name is only for a bar that has none.
    if (!board)
        if (eng::GameObject* g = gameObject()->engine().Find("Board")) board = eng::MakeHandle(g->GetComponent<Board>());
    int level = Level();
    for (BOOSTER_TYPE t : kKinds) {
        eng::GameObject* button = Button(t);
        if (!button) continue;
        // The button appears on its first level and stays for every later one.
        bool shown = level >= ShownFromLevel(t);
        button->SetActive(shown);
        if (eng::GameObject* h = Highlight(t)) h->SetActive(false);
        if (shown) UpdateAmount(t);
    }
    // This has to follow the loop, since FitPanel measures only buttons that are active.
    FitPanel();
    if (Help* help = Help::instance.get()) HoldTutorial(*help->gameObject(), level);
}

void Booster::UpdateAmount(BOOSTER_TYPE check) {
    if (eng::UIText* t = Amount(check)) t->text = std::to_string(Stock(check));
}

// The panel spans the buttons shown; without any it is hidden.
void Booster::FitPanel() {
    eng::GameObject* p = panel.get();
    if (!p) return;
    // The bounds start inverted, so if no button is active lo stays above hi, which is the test
    // for hiding the panel.
    float lo = 1e9f, hi = -1e9f;
    for (BOOSTER_TYPE t : kKinds) {
        eng::GameObject* b = Button(t);
        if (!b || !b->activeSelf()) continue;
        // Counts half the width to each side, which takes the button's position as its centre.
        float half = eng::RectTransform::Ensure(*b)->sizeDelta.x / 2;
        lo = std::min(lo, b->localPosition().x - half);
        hi = std::max(hi, b->localPosition().x + half);
    }
    p->SetActive(lo <= hi);
    if (lo > hi) return;
    auto* rt = eng::RectTransform::Ensure(*p);
    // The panel's own margin round the buttons is the part of its width beyond the
    // five buttons' span in the template.
    static constexpr float kPad = 16;
    // Two buttons 80 wide at x 0 and 100 give lo -40 and hi 140, so the panel becomes 180 + 32 =
    // 212 wide and is centred at 50.
    rt->sizeDelta.x = hi - lo + 2 * kPad;
    eng::Vec3 at = p->localPosition();
    // Button coordinates are used unchanged for the panel, so both need the same parent space.
    // Height and depth are kept.
    p->SetLocalPosition({(lo + hi) / 2, at.y, at.z});
}

// --- the buttons

void Booster::SingleBoosterClick() { Click(BOOSTER_TYPE::SINGLE_BREAKER); }
void Booster::RowBoosterClick() { Click(BOOSTER_TYPE::ROW_BREAKER); }
void Booster::ColumnBoosterClick() { Click(BOOSTER_TYPE::COLUMN_BREAKER); }
void Booster::RainbowBoosterClick() { Click(BOOSTER_TYPE::RAINBOW_BREAKER); }
void Booster::OvenBoosterClick() { Click(BOOSTER_TYPE::OVEN_BREAKER); }

void Booster::Click(BOOSTER_TYPE check) {
    Board* b = board.get();
    // Clicks count only while the board waits for a swap. The board sets lockSwap when a booster
    // fires, so one already acting cannot be cancelled from the bar.
    if (!b || b->state != GAME_STATE::WAITING_USER_SWAP || b->lockSwap) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->ButtonClickAudio();
    // The oven's first matching pass scores nothing; the others score as a swap.
    b->dropTime = check == BOOSTER_TYPE::OVEN_BREAKER ? 0 : 1;
    int level = Level();
    // Runs before the stock check, so the tutorial reacts even when the click ends in the purchase
    // popup.
    if (level == ShownFromLevel(check))
        if (Help* help = Help::instance.get()) TutorialOnClick(*help, level);
    if (Stock(check) > 0) {
        // While one is armed the others cannot be pressed: this is its own button.
        if (b->booster != BOOSTER_TYPE::NONE) CancelBooster(check);
        else ActiveBooster(check);
    } else {
        ShowPopup(check);
    }
}

// The armed button itself is left pressable, because pressing it again is how the player cancels.
// Arming the row booster, for example, disables the other four.
void Booster::SetOthersInteractable(BOOSTER_TYPE check, bool on) {
    for (BOOSTER_TYPE t : kKinds) {
        if (t == check) continue;
        if (eng::GameObject* g = Button(t))
            if (auto* button = g->GetComponent<AnimatedButton>()) button->interactable = on;
    }
}

// Only arms: no stock is taken until BoosterComplete, so arming and then cancelling is free.
void Booster::ActiveBooster(BOOSTER_TYPE check) {
    Board* b = board.get();
    if (!b || !InLevel(check)) return;
    b->booster = check;
    if (eng::GameObject* h = Highlight(check)) h->SetActive(true);
    SetOthersInteractable(check, false);
}

// Undoes ActiveBooster, and also serves as the disarming step of BoosterComplete.
void Booster::CancelBooster(BOOSTER_TYPE check) {
    Board* b = board.get();
    if (!b) return;
    b->booster = BOOSTER_TYPE::NONE;
    // A piece picked for the oven is let go with it, or its highlight would stay behind.
    b->ClearOvenTouch();
    if (eng::GameObject* h = Highlight(check)) h->SetActive(false);
    SetOthersInteractable(check, true);
}

void Booster::ShowPopup(BOOSTER_TYPE check) {
    Board* b = board.get();
    PopupOpener* opener = Opener(check);
    // An opener on the button takes precedence even when its template is empty; PurchasePopup is
    // used only when there is no opener.
    std::string path = opener ? opener->popupTemplate : PurchasePopup(check);
    // Until the shop brings its purchase popups the button does nothing visible,
    // and the board must not be left waiting for a popup that never opens.
    if (path.empty() || !eng::Resources::Exists(path)) {
        eng::Log::Info("booster bar: no purchase popup at " + (path.empty() ? std::string("(none)") : path));
        return;
    }
    // Set before opening, so that Click ignores the bar while the popup comes up.
    if (b) b->state = GAME_STATE::OPENING_POPUP;
    eng::GameObject* popup = opener ? opener->OpenPopup() : PopupOpener::Open(path);
    // Only a failed open is undone here; after a successful one the state stays OPENING_POPUP.
    if (!popup && b) b->state = GAME_STATE::WAITING_USER_SWAP;
}

void Booster::BoosterComplete() {
    Board* b = board.get();
    if (!b || b->booster == BOOSTER_TYPE::NONE) return;
    // Copied first because CancelBooster resets the board's field to NONE, and the spending below
    // still needs the kind.
    BOOSTER_TYPE used = b->booster;
    CancelBooster(used);
    SpendStock(used);
    // Must follow SpendStock, or the badge would show the old count: with 3 in stock it now reads
    // 2.
    UpdateAmount(used);
}

// --- the tutorial of the booster levels

void Booster::HoldTutorial(eng::GameObject& help, int level) {
    BOOSTER_TYPE t = TutorialBooster(level);
    if (t == BOOSTER_TYPE::NONE) return;
    help.SetParent(gameObject(), true);
    // The help object takes the taught button's place among the bar's children; for the rainbow
    // booster that is index 3.
    help.SetSiblingIndex(Slot(t));
}

void Booster::TutorialOnClick(Help& help, int level) {
    if (TutorialBooster(level) == BOOSTER_TYPE::NONE) return;
    // Any bar click on a tutorial level hides the current help, whichever step it is at.
    help.Hide();
    if (help.step != 1) return;
    // The step advances only if the second panel was really created, since TutorialOnFire ends the
    // tutorial only at step 2.
    if (help.CreatePanel(level, 2)) help.step = 2;
}

void Booster::TutorialOnFire(Help& help, int level, BOOSTER_TYPE check) {
    // The oven's step goes when its exchange starts, the others' when they fire.
    bool oven = check == BOOSTER_TYPE::OVEN_BREAKER;
    BOOSTER_TYPE taught = TutorialBooster(level);
    // The oven tutorial ends only with the oven itself. The other four are treated alike: on the
    // row booster's level, firing the single breaker ends the tutorial too.
    bool ends = oven ? taught == BOOSTER_TYPE::OVEN_BREAKER
                     : taught != BOOSTER_TYPE::NONE && taught != BOOSTER_TYPE::OVEN_BREAKER;
    if (ends && help.step == 2) help.Hide();
}

// Makes "Booster" available as a component in object descriptions. It takes no settings, because
// Awake and Start find everything it needs in the scene.
void RegisterBoosterComponents() {
    eng::ComponentFactory::Register("Booster", [](eng::GameObject& o, const nlohmann::json& j, std::string& err) {
        // Any key besides "type" is rejected; the comma expression stores the message in err and
        // then returns false.
        for (auto& [k, v] : j.items())
            if (k != "type") return err = "Booster: unknown key \"" + k + "\"", false;
        o.AddComponent<Booster>();
        return true;
    });
}
