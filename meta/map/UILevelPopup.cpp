/*
 * Fills the popup for the chosen level and starts play from it. LoadChosenLevel must run before
 * the popup opens: it puts the level into the shared LevelLoader and records in readyLevel_
 * whether it loaded, which Start and PlayButtonClick both check. Start fills in texts, stars and
 * the three booster slots; BeginBoosterClick then toggles flags in Configure, or opens a booster's
 * own popup when none is in stock. PlayButtonClick takes one life and loads the play scene, or
 * leads to the lives popup when there is none.
 */
#include "meta/map/UILevelPopup.h"

#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/levelend/PopupParts.h"
#include "meta/lives/Life.h"
#include "meta/map/MapScene.h"
#include "meta/screens/Help.h"
#include "meta/screens/Popup.h"
#include "meta/screens/Transition.h"
#include "services/AudioManager.h"

namespace {
const char* kBeginBoosterPopups[3] = {"Prefabs/MapScene/BeginBooster1Popup", "Prefabs/MapScene/BeginBooster2Popup",
                                      "Prefabs/MapScene/BeginBooster3Popup"};
// 0 stands for no loader; it also equals the "nothing ready" value of readyLevel_, which is why
// PlayButtonClick tests for 0 separately.
int ChosenLevel() {
    const LevelLoader* l = LevelLoader::instance.get();
    return l ? l->level : 0;
}
void Show(const eng::Handle<eng::GameObject>& g, bool on) {
    if (eng::GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

bool UILevelPopup::LoadChosenLevel(int level) {
    // Cleared first, so that a failed load cannot leave the previous level marked as playable.
    readyLevel_ = 0;
    LevelLoader* loader = LevelLoader::instance.get();
    if (!loader) return false;
    // Set even if the load then fails, so the popup still shows the right level number.
    loader->level = level;
    if (!loader->LoadLevel(false)) {
        eng::Log::Error("level " + std::to_string(level) + " cannot be played: no usable level file " +
                        LevelLoader::LevelPath(level));
        return false;
    }
    readyLevel_ = level;
    return true;
}

// Numbers below 1 fall back to the first cake: 0 gives "cake_1_4", 3 gives "cake_3_4".
std::string UILevelPopup::CakeName(int cake) {
    return "cake_" + std::to_string(cake >= 1 ? cake : 1) + "_4";
}

void UILevelPopup::Awake() {
    levelText = PopupParts::Find<eng::UIText>(*this, "LevelText");
    targetText = PopupParts::Find<eng::UIText>(*this, "TargetText");
    BonusCoin = PopupParts::Find<eng::UIText>(*this, "BonusCoin");
    ScorePass = PopupParts::Find<eng::UIText>(*this, "ScorePass");
    star1 = PopupParts::Find<eng::UIImage>(*this, "Star1");
    star2 = PopupParts::Find<eng::UIImage>(*this, "Star2");
    star3 = PopupParts::Find<eng::UIImage>(*this, "Star3");
    cake = PopupParts::Find<eng::UIImage>(*this, "Cake");
    for (int k = 0; k < 3; ++k) {
        eng::GameObject* slot = gameObject()->FindDescendant("Booster" + std::to_string(k + 1));
        // A template without this slot leaves its handles empty, and the later steps skip them.
        if (!slot) continue;
        auto part = [slot](const char* name) {
            eng::GameObject* g = slot->FindDescendant(name);
            return g ? g->handle() : eng::Handle<eng::GameObject>();
        };
        Slot& s = slots[k];
        s.tick = part("Tick");
        s.add = part("Add");
        s.booster = part("Icon");
        s.locked = part("Locked");
        s.badge = part("Count");
        if (eng::GameObject* g = slot->FindDescendant("Number")) s.number = eng::MakeHandle(g->GetComponent<eng::UIText>());
        if (eng::GameObject* g = slot->FindDescendant("LockedText"))
            s.lockedText = eng::MakeHandle(g->GetComponent<eng::UIText>());
    }
    BindButton(this, "Play", [](UILevelPopup& p) { p.PlayButtonClick(); });
    BindButton(this, "Close", [](UILevelPopup& p) { p.CloseClick(); });
    BindButton(this, "Booster1", [](UILevelPopup& p) { p.BeginBoosterClick(1); });
    BindButton(this, "Booster2", [](UILevelPopup& p) { p.BeginBoosterClick(2); });
    BindButton(this, "Booster3", [](UILevelPopup& p) { p.BeginBoosterClick(3); });
}

// Returns a reference into Configure, so assigning to the result changes the player's choice.
// Without a Configure it returns a shared dummy, reset to false on each call, so a write there
// does not last. Booster 1 is five moves, 2 is rainbow and any other number is the bomb breaker;
// Stock and UnlockLevel use the same order.
bool& UILevelPopup::Flag(int booster) {
    static bool none = false;
    Configure* c = Configure::instance.get();
    if (!c) return none = false;
    return booster == 1 ? c->beginFiveMoves : booster == 2 ? c->beginRainbow : c->beginBombBreaker;
}

// The owned amount comes from GameData, whereas Flag works on fields of the same names in
// Configure that hold the choice for the next game.
int UILevelPopup::Stock(int booster) const {
    const GameData* d = GameData::instance.get();
    if (!d) return 0;
    return booster == 1 ? d->beginFiveMoves : booster == 2 ? d->beginRainbow : d->beginBombBreaker;
}

int UILevelPopup::UnlockLevel(int booster) const {
    const Configure* c = Configure::instance.get();
    if (!c) return 0;
    return booster == 1 ? c->beginFiveMovesLevel : booster == 2 ? c->beginRainbowLevel : c->beginBombBreakerLevel;
}

void UILevelPopup::Start() {
    int level = ChosenLevel();
    if (eng::UIText* t = levelText.get()) t->text = "Level " + std::to_string(level);
    // Choices made in an earlier popup do not carry over; each opening starts with no booster
    // picked.
    for (int k = 1; k <= 3; ++k) Flag(k) = false;
    const GameData* data = GameData::instance.get();
    int stars = data ? data->GetLevelStar(level) : 0;
    eng::UIImage* images[3] = {star1.get(), star2.get(), star3.get()};
    // With 2 stars the first two images show and the third is hidden. A value outside 1..3 hides
    // all three.
    for (int i = 0; i < 3; ++i)
        if (images[i]) images[i]->gameObject()->SetActive(stars >= 1 && stars <= 3 && i < stars);
    const LevelLoader* loader = LevelLoader::instance.get();
    // The loader's cake and target text belong to this level only if its load succeeded; otherwise
    // the first cake and the placeholder text are shown.
    bool ready = readyLevel_ == level && loader;
    if (eng::UIImage* c = cake.get()) c->sprite = Configure::Cake(CakeName(ready ? loader->cake : 0));
    if (eng::UIText* t = targetText.get())
        t->text = ready ? loader->targetText : "This level is still in the oven.\nCome back soon!";
    for (int k = 1; k <= 3; ++k) {
        Slot& s = slots[k - 1];
        int unlock = UnlockLevel(k);
        // The unlock level itself counts: a booster with unlock level 10 is locked on 9 and usable
        // on 10. BeginBoosterClick relies on this value.
        s.avaialbe = level >= unlock;
        int stock = Stock(k);
        if (s.avaialbe) {
            if (eng::UIText* n = s.number.get()) n->text = stock >= 1 ? std::to_string(stock) : "0";
            // The add mark and the count badge exclude each other: stock 0 shows the mark, 1 or
            // more shows the badge.
            Show(s.add, stock < 1);
            Show(s.badge, stock >= 1);
            Show(s.tick, false);
            Show(s.locked, false);
        } else {
            if (eng::UIText* n = s.number.get()) n->text = std::to_string(0);  // a literal here trips GCC 12's false -Wrestrict
            Show(s.badge, false);
            Show(s.add, false);
            Show(s.tick, false);
            // The booster's icon gives way to the lock.
            Show(s.booster, false);
            Show(s.locked, true);
            if (eng::UIText* t = s.lockedText.get()) t->text = "Require\nLevel " + std::to_string(unlock);
        }
    }
    if (eng::UIText* t = BonusCoin.get())
        if (const Configure* c = Configure::instance.get()) t->text = std::to_string(c->bonus1Star);
}

void UILevelPopup::BeginBoosterClick(int k) {
    if (k < 1 || k > 3 || !slots[k - 1].avaialbe) return;
    Slot& s = slots[k - 1];
    int level = ChosenLevel();
    // On these levels, using a booster slot dismisses the hint at its first step.
    if (Help* h = Help::instance.get(); h && (level == 10 || level == 20 || level == 23) && h->step == 1)
        h->SelfDisactive();
    ButtonClickAudio();
    // With stock, a press only switches the choice on or off, and the amount owned is not reduced
    // here. The tick and the number swap places, so one of them shows at a time.
    if (Stock(k) >= 1) {
        bool& flag = Flag(k);
        flag = !flag;
        Show(s.tick, flag);
        if (eng::UIText* n = s.number.get()) n->gameObject()->SetActive(!flag);
        return;
    }
    // Dropping the 17 characters of "Prefabs/MapScene/" leaves "BeginBooster1Popup", and "(Clone)"
    // completes the instance name that OpenOnce searches for.
    MapScene::OpenOnce(gameObject()->engine(), kBeginBoosterPopups[k - 1],
                       std::string(kBeginBoosterPopups[k - 1]).substr(17) + "(Clone)");
}

void UILevelPopup::PlayButtonClick() {
    if (Transition::running()) return;  // a second press during the fade costs nothing
    ButtonClickAudio();
    int level = ChosenLevel();
    // The check comes before the life is taken, so a level that cannot be played costs none. It
    // also catches a loader whose level has changed since the last successful load.
    if (readyLevel_ == 0 || readyLevel_ != level) {
        eng::Log::Error("level " + std::to_string(level) + " cannot be played: no usable level file " +
                        LevelLoader::LevelPath(level));
        return;
    }
    Configure* c = Configure::instance.get();
    if (c && c->life >= 1) {
        // One of the two branches takes the life: the widget if the map has one, otherwise
        // Configure directly, never going below 0.
        if (Life* life = Life::OnLifeBar(gameObject()->engine())) life->ReduceLife();
        else c->life = std::max(c->life - 1, 0);
        Transition::LoadLevel("Play", 1, eng::Color::black());
        return;
    }
    // Without a life the press leads to the lives popup, opened through the map so that its rule
    // about the shop still holds.
    if (MapScene* map = MapScene::Find(gameObject()->engine())) map->LifeButtonClick();
}

// The hint's first child is hidden, not destroyed, and the child count is tested before that child
// is read.
void UILevelPopup::CloseClick() {
    ButtonClickAudio();
    // A map tutorial hint goes with the popup it points into.
    if (Help* h = Help::instance.get(); h && h->onMap && h->gameObject()->childCount() > 0)
        h->gameObject()->children()[0]->SetActive(false);
    if (auto* p = gameObject()->GetComponent<Popup>()) p->Close();
}

void UILevelPopup::ButtonClickAudio() {
    if (AudioManager* a = AudioManager::instance.get()) a->ButtonClickAudio();
}
