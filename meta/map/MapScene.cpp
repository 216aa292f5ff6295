/*
 * Builds and runs the scrolling map. Awake finds the parts, binds the buttons and has BuildStrip
 * lay out scenery and level buttons at the MapLayout positions; Start then measures the view,
 * fills the counters and scrolls to a level. Update watches the scroll offset, both to tell a drag
 * from a tap for UILevel and to show the FoundTarget button when the current level is out of view.
 * The popup buttons all go through OpenOnce, which keeps a second instance from opening.
 */
#include "meta/map/MapScene.h"

#include <algorithm>
#include <cmath>

#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/UIImage.h"
#include "engine/UILayout.h"
#include "engine/UIText.h"
#include "meta/GameData.h"
#include "meta/GameDataHooks.h"
#include "meta/levelend/PopupParts.h"
#include "meta/lives/LifePopup.h"
#include "meta/map/MapLayout.h"
#include "meta/map/UILevel.h"
#include "meta/map/UILevelPopup.h"
#include "meta/screens/PopupOpener.h"
#include "services/AudioManager.h"

namespace {
// Gives the object name a template's instance is looked up by: "Prefabs/MapScene/ShopPopupMap"
// becomes "ShopPopupMap(Clone)". A path without a slash is used whole.
std::string InstanceName(const std::string& templatePath) {
    size_t slash = templatePath.rfind('/');
    return (slash == std::string::npos ? templatePath : templatePath.substr(slash + 1)) + "(Clone)";
}

// Falls back to 100 levels without a Configure. The clamp keeps at least one button on the strip
// and bounds how many objects BuildStrip creates.
int MaxLevel() {
    const Configure* c = Configure::instance.get();
    return std::clamp(c ? c->maxLevel : 100, 1, 10000);
}
}  // namespace

MapScene* MapScene::Find(eng::Engine& engine) {
    eng::GameObject* g = engine.Find("MapScene");
    return g ? g->GetComponent<MapScene>() : nullptr;
}

// Null covers both an instance that is already open and a missing template, so callers cannot read
// it as an error.
eng::GameObject* MapScene::OpenOnce(eng::Engine& engine, const std::string& templatePath,
                                    const std::string& instanceName) {
    if (engine.Find(instanceName)) return nullptr;
    // The screens of later work have no template yet: their buttons do nothing visible.
    if (!eng::Resources::Resolve(templatePath, {".json"})) return nullptr;
    return PopupOpener::Open(templatePath);
}

void MapScene::Awake() {
    coinText = PopupParts::Find<eng::UIText>(*this, "CoinText");
    starText = PopupParts::Find<eng::UIText>(*this, "StarText");
    scrollView = PopupParts::Find<eng::ScrollView>(*this, "Viewport");
    // A missing part gives an empty handle, which the later get() checks skip over.
    auto part = [this](const char* name) {
        eng::GameObject* g = gameObject()->FindDescendant(name);
        return g ? g->handle() : eng::Handle<eng::GameObject>();
    };
    foundTarget = part("FoundTarget");
    levels = part("Levels");
    scrollContent = part("Content");
    dailySignFace = part("DailySignFace");
    BindButton(this, "CoinAdd", [](MapScene& m) { m.CoinButtonClick(); });
    BindButton(this, "LifeBar", [](MapScene& m) { m.LifeButtonClick(); });
    BindButton(this, "DailyRewards", [](MapScene& m) { m.DailyRewardsButtonClick(); });
    BindButton(this, "Package", [](MapScene& m) { m.PackageButtonClick(); });
    BindButton(this, "LuckySpin", [](MapScene& m) { m.LuckySpinButtonClick(); });
    BindButton(this, "Calendar", [](MapScene& m) { m.SettingButtonClick(); });
    BindButton(this, "FoundTarget", [](MapScene& m) { m.FoundTargetButtonClick(); });
    // The hook captures nothing and looks the component up on the object it is given, so it keeps
    // no pointer to this instance.
    GameDataHooks::refreshCoinLabel = [](eng::GameObject& map) {
        if (auto* m = map.GetComponent<MapScene>()) m->UpdateCoinAmountLabel();
    };
    // Needs the levels, scrollContent and scrollView handles found above. Start relies on the
    // content height it sets.
    BuildStrip();
}

void MapScene::OnDestroy() {}

// Heights run upward from the bottom edge of the strip, which is why both pictures and buttons are
// anchored to the bottom centre.
void MapScene::BuildStrip() {
    eng::GameObject* content = scrollContent.get();
    eng::GameObject* parent = levels.get();
    if (!content || !parent) {
        eng::Log::Error("map: the template has no Content or Levels; no level buttons");
        return;
    }
    int maxLevel = MaxLevel();
    int sections = MapLayout::Sections(maxLevel);
    if (eng::GameObject* scenery = content->FindChild("Scenery")) {
        for (int k = 0; k < sections; ++k) {
            eng::GameObject* img = gameObject()->engine().CreateObject("Scenery " + std::to_string(k + 1), scenery);
            auto* rt = eng::RectTransform::Ensure(*img);
            rt->SetAnchor({0.5f, 0});
            rt->pivot = {0.5f, 0};
            rt->sizeDelta = {MapLayout::kWidth, MapLayout::kSectionHeight};
            // Picture k starts at k * 1600, so the second one begins at 1600, where the first
            // ends.
            img->SetLocalPosition({0, float(k) * MapLayout::kSectionHeight, 0});
            auto* image = img->AddComponent<eng::UIImage>();
            image->raycastTarget = false;
            // The four pictures repeat: the fifth section (k = 4) uses Scenery1 again.
            image->sprite = "Sprites/Prefabs/MapScene/Scenery" + std::to_string(k % MapLayout::kSceneries + 1);
        }
    }
    for (int n = 1; n <= maxLevel; ++n) {
        eng::GameObject* b = gameObject()->engine().Instantiate(UILevel::kTemplate, parent);
        if (!b) {
            eng::Log::Error(std::string("map: no level button template at ") + UILevel::kTemplate);
            return;
        }
        // LevelButton finds buttons by this exact name, so the two must change together.
        b->name = "Level " + std::to_string(n);
        auto* rt = eng::RectTransform::Ensure(*b);
        rt->SetAnchor({0.5f, 0});
        eng::Vec2 p = MapLayout::LevelPoint(n);
        b->SetLocalPosition({p.x, p.y, 0});
        // UILevel::Start reads level to choose the button's look and number.
        if (UILevel* u = b->GetComponent<UILevel>()) u->level = n;
    }
    // With 100 levels the last button is at 240 + 99 * 160 = 16080; adding the 520 margin gives
    // 16600, which needs 11 sections, so the height is 17600.
    if (eng::ScrollView* view = scrollView.get()) view->contentHeight = MapLayout::ContentHeight(maxLevel);
}

void MapScene::Start() {
    if (eng::GameObject* d = dailySignFace.get()) d->SetActive(false);
    if (GameData* data = GameData::instance.get())
        if (eng::GameObject* face = data->rewIconFace.get()) {
            rewardFace = face->handle();
            face->SetActive(false);
        }
    // The real height of the view replaces the default 1280 before OffsetFor uses it below. A
    // placement without height leaves the default.
    if (eng::ScrollView* view = scrollView.get()) {
        eng::UIPlacement place = eng::UILayout::Place(*view->gameObject());
        if (place.rect.h > 0) viewHeight = place.rect.h;
    }
    UpdateCoinAmountLabel();
    // An autoPopup outside 1..maxLevel is ignored, and 0 means there is nothing to open.
    if (Configure* c = Configure::instance.get(); c && c->autoPopup > 0 && c->autoPopup <= c->maxLevel) {
        int level = c->autoPopup;
        StartCoroutine(AutoOpen(level));
    }
    if (eng::UIText* t = starText.get()) t->text = StarCounterText();
    const LevelLoader* loader = LevelLoader::instance.get();
    // The level last chosen in the loader wins if it lies on the map, so a returning player sees
    // that one; otherwise the newest open level is used. A focus of 0 leaves the scroll where it
    // is.
    int focus = loader && loader->level > 0 && loader->level <= MaxLevel() ? loader->level : CurrentLevel();
    if (eng::ScrollView* view = scrollView.get(); view && focus > 0) view->SetOffset(OffsetFor(focus));
}

// The level is loaded before the popup opens because the popup reads the loader's result in its
// Start. Clearing autoPopup keeps a later start of the map from opening the same level again.
eng::Routine MapScene::AutoOpen(int level) {
    co_await eng::WaitForSeconds{0.5f};
    UILevelPopup::LoadChosenLevel(level);
    if (Configure* c = Configure::instance.get()) c->autoPopup = 0;
    OpenLevelPopup();
}

// With openedLevel 3 and stars 3, 2 and 0 the text is "5/9". Without GameData it is "0/3".
std::string MapScene::StarCounterText() {
    const GameData* data = GameData::instance.get();
    int opened = data ? std::max(1, int(data->openedLevel)) : 1;
    int sum = 0;
    for (int n = 1; data && n <= opened; ++n) sum += std::clamp(data->GetLevelStar(n), 0, 3);
    return std::to_string(sum) + "/" + std::to_string(3 * opened);
}

// An openedLevel past the last button built gives 0, which callers treat as no level to scroll to.
int MapScene::CurrentLevel() const {
    eng::GameObject* parent = levels.get();
    if (!parent) return 0;
    const GameData* data = GameData::instance.get();
    int opened = data ? std::max(1, int(data->openedLevel)) : 1;
    return LevelButton(opened) ? opened : 0;
}

UILevel* MapScene::LevelButton(int level) const {
    eng::GameObject* parent = levels.get();
    if (!parent || level < 1) return nullptr;
    eng::GameObject* b = parent->FindChild("Level " + std::to_string(level));
    return b ? b->GetComponent<UILevel>() : nullptr;
}

// Offsets count from the top of the content while LevelY counts from the bottom, hence the
// subtraction. For level 10 of 100 in a 1280 view: 17600 - 1680 - 640 = 15280. Near the ends of
// the strip the clamp wins and the button sits off centre.
float MapScene::OffsetFor(int level) const {
    const eng::ScrollView* view = scrollView.get();
    float height = view ? view->contentHeight : MapLayout::ContentHeight(MaxLevel());
    float y = MapLayout::LevelY(level);
    float offset = height - y - viewHeight * 0.5f;
    return std::clamp(offset, 0.0f, view ? view->maxOffset() : offset);
}

// Movement of up to 16 units still counts as a tap, which allows for an unsteady finger.
bool MapScene::DraggedSincePress() const {
    const eng::ScrollView* view = scrollView.get();
    return view && std::fabs(view->offset() - pressOffset_) > 16;
}

void MapScene::Update() {
    eng::ScrollView* view = scrollView.get();
    // Taken on the press itself; DraggedSincePress compares against it until the next press.
    if (view && gameObject()->engine().input().GetMouseButtonDown(0)) pressOffset_ = view->offset();
    eng::GameObject* found = foundTarget.get();
    int current = CurrentLevel();
    if (view && found && current > 0) {
        // Shown while the current level's button is near an edge or off the screen.
        float bottom = view->contentHeight - view->offset() - viewHeight;
        // The button's height above the lower edge of the view. At offset 15280 in the example of
        // OffsetFor, bottom is 1040 and level 10 is at 640, the middle of a 1280 view.
        float y = MapLayout::LevelY(current) - bottom;
        bool inView = y > 100 && y < viewHeight - 200;
        // The two are equal exactly when the button's state is wrong (level in view and button
        // shown, or neither), so the object is touched only on a change.
        if (inView == found->activeSelf()) {
            found->SetActive(!inView);
            if (!inView) found->SetLocalScale({1, 1, 1});
        }
    }
}

void MapScene::UpdateCoinAmountLabel() {
    if (eng::UIText* t = coinText.get())
        if (const GameData* d = GameData::instance.get()) t->text = std::to_string(d->playerCoin);
}

void MapScene::ButtonClickAudio() {
    if (AudioManager* a = AudioManager::instance.get()) a->ButtonClickAudio();
}

void MapScene::OpenLevelPopup() { OpenOnce(gameObject()->engine(), kLevelPopup, InstanceName(kLevelPopup)); }

void MapScene::CoinButtonClick() {
    ButtonClickAudio();
    OpenOnce(gameObject()->engine(), kShopPopup, InstanceName(kShopPopup));
}

void MapScene::LifeButtonClick() {
    ButtonClickAudio();
    // The lives popup stays closed while the shop is open, so the two do not stack.
    if (gameObject()->engine().Find(InstanceName(kShopPopup))) return;
    OpenOnce(gameObject()->engine(), LifePopup::kTemplate, InstanceName(LifePopup::kTemplate));
}

void MapScene::DailyRewardsButtonClick() {
    ButtonClickAudio();
    OpenOnce(gameObject()->engine(), kDailyRewardsPopup, InstanceName(kDailyRewardsPopup));
}

void MapScene::PackageButtonClick() {
    ButtonClickAudio();
    OpenOnce(gameObject()->engine(), kPackagePopup, InstanceName(kPackagePopup));
}

void MapScene::LuckySpinButtonClick() {
    ButtonClickAudio();
    OpenOnce(gameObject()->engine(), kLuckySpinPopup, InstanceName(kLuckySpinPopup));
}

void MapScene::SettingButtonClick() {
    ButtonClickAudio();
    // The sign-in calendar: an empty panel until its screen is built.
    if (eng::GameObject* d = dailySignFace.get()) d->SetActive(true);
}

// The first call always asks for the spin popup; later ones do so only when the random draw is
// above 6.
void MapScene::ShowBounsSpin() {
    if (isFirstOpenSpin) {
        isFirstOpenSpin = false;
        LuckySpinButtonClick();
        return;
    }
    if (gameObject()->engine().random().Range(0, 10) > 6) LuckySpinButtonClick();
}

void MapScene::FoundTargetButtonClick() {
    ButtonClickAudio();
    int current = CurrentLevel();
    // scrolling_ keeps a second press from starting another scroll that would fight the running
    // one over the offset.
    if (current > 0 && !scrolling_) StartCoroutine(ScrollContent(OffsetFor(current)));
}

eng::Routine MapScene::ScrollContent(float target) {
    eng::ScrollView* view = scrollView.get();
    if (!view) co_return;
    scrolling_ = true;
    // The view may be destroyed between frames, so the handle is resolved again after each wait
    // instead of keeping the raw pointer.
    eng::Handle<eng::ScrollView> keep = scrollView;
    float from = view->offset();
    // About a second, whatever the distance.
    for (float t = 0; t < 1;) {
        co_await eng::NextFrame{};
        eng::ScrollView* v = keep.get();
        if (!v) co_return;
        // t adds up frame time and is capped at 1, so a long last frame cannot overshoot. From
        // 1000 to 400, t = 0.25 gives 850.
        t = std::min(1.0f, t + gameObject()->engine().time().deltaTime);
        v->SetOffset(from + (target - from) * t);
    }
    scrolling_ = false;
}
