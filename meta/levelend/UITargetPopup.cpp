/*
 * Fills the level-start popup from LevelLoader and builds its row of targets at run time. Awake
 * sets the texts, collects the targets in use, then creates one slot for each under "Targets",
 * spread evenly around the row's centre. Element makes the positioned objects and Label puts text
 * on them.
 */
#include "meta/levelend/UITargetPopup.h"

#include "board/ItemSprite.h"
#include "board/targets/TargetArt.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace {
// The spacing is also the slot width, so neighbouring slots touch without overlapping.
constexpr float kSlotSpacing = 130, kIcon = 96;
const eng::Color kBrown{0.42f, 0.2f, 0.1f, 1};

eng::GameObject* Element(eng::GameObject* parent, const char* name, eng::Vec2 pos, eng::Vec2 size) {
    eng::GameObject* g = parent->engine().CreateObject(name, parent);
    auto* rt = eng::RectTransform::Ensure(*g);
    rt->sizeDelta = size;
    g->SetLocalPosition({pos.x, pos.y, 0});
    return g;
}

eng::UIText* Label(eng::GameObject* g, int size, const std::string& text) {
    auto* t = g->AddComponent<eng::UIText>();
    t->fontSize = size;
    t->bold = true;
    t->color = kBrown;
    t->text = text;
    return t;
}

void SetText(eng::GameObject* root, const char* name, const std::string& text) {
    if (eng::GameObject* g = root->FindDescendant(name))
        if (auto* t = g->GetComponent<eng::UIText>()) t->text = text;
}
}  // namespace

void UITargetPopup::Awake() {
    const LevelLoader* level = LevelLoader::instance.get();
    if (!level) return;
    eng::GameObject* root = gameObject();
    SetText(root, "Title", "Level " + std::to_string(level->level));
    // An empty target text leaves the template's own message in place.
    if (!level->targetText.empty()) SetText(root, "Message", level->targetText);
    SetText(root, "Moves", "in " + std::to_string(level->moves) + " moves");
    eng::GameObject* row = root->FindDescendant("Targets");
    if (!row) return;
    struct Slot {
        TARGET_TYPE type;
        int amount, color;
    };
    std::vector<Slot> slots;
    // Targets are numbered from 1. Those of type NONE are skipped, so an unused number leaves no
    // hole in the row.
    for (int k = 1; k <= 4; ++k)
        if (level->TargetType(k) != TARGET_TYPE::NONE) slots.push_back({level->TargetType(k), level->TargetAmount(k), level->TargetColor(k)});
    // Centres the row on x = 0: three slots start at -130 and go on to 0 and 130. With no slots
    // size() - 1 wraps to a huge number, but the loop then does not run and x goes unused.
    float x = -kSlotSpacing * float(slots.size() - 1) / 2;
    for (const Slot& s : slots) {
        if (s.type == TARGET_TYPE::SCORE) {
            Label(Element(row, "Score", {x, 0}, {300, 70}), 44, "Score " + std::to_string(s.amount));
        } else {
            eng::GameObject* slot = Element(row, "Slot", {x, 10}, {kSlotSpacing, kIcon + 60});
            std::string sprite = SpriteOfTemplate(TargetArt::Template(s.type, s.color));
            // Without a sprite name the slot shows its count alone.
            if (!sprite.empty()) {
                auto* icon = Element(slot, "Icon", {0, 20}, {kIcon, kIcon})->AddComponent<eng::UIImage>();
                icon->sprite = sprite;
                icon->preserveAspect = true;
                icon->raycastTarget = false;
            }
            Label(Element(slot, "Count", {0, -58}, {kSlotSpacing, 50}), 38, std::to_string(s.amount));
        }
        x += kSlotSpacing;
    }
}
