/*
 * Fills the HUD's target slots at the level start and counts them down as icons land. Start hides
 * unused slots, sets picture and amount on the others and centres them; UpdateTargetAmount later
 * lowers one label. The label text itself is the displayed count, separate from the board's own
 * counters, which drop earlier.
 */
#include "board/targets/UITarget.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "board/ItemSprite.h"
#include "board/targets/TargetArt.h"
#include "core/LevelLoader.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

// Slots count from 1 to 4; another number gives null pointers, which the callers test for.
UITarget::Slot UITarget::SlotAt(int k) const {
    switch (k) {
        case 1: return {target1.get(), target1Amount.get(), target1Tick.get()};
        case 2: return {target2.get(), target2Amount.get(), target2Tick.get()};
        case 3: return {target3.get(), target3Amount.get(), target3Tick.get()};
        case 4: return {target4.get(), target4Amount.get(), target4Tick.get()};
        default: return {nullptr, nullptr, nullptr};
    }
}

void UITarget::Start() {
    const LevelLoader* level = LevelLoader::instance.get();
    std::vector<eng::GameObject*> shown;
    for (int k = 1; k <= 4; ++k) {
        Slot s = SlotAt(k);
        if (!s.image) continue;
        eng::GameObject* frame = s.image->gameObject()->parent();
        TARGET_TYPE type = level ? level->TargetType(k) : TARGET_TYPE::NONE;
        std::string path = TargetArt::Template(type, level ? level->TargetColor(k) : 0);
        // Without a level loader the type is NONE, so nothing is counted and the level pointer is
        // not used further down.
        bool counted = type != TARGET_TYPE::NONE && type != TARGET_TYPE::SCORE && TargetArt::IconName(type)[0];
        if (frame) frame->SetActive(counted);
        if (!counted) continue;
        if (frame) shown.push_back(frame);
        s.image->gameObject()->SetActive(true);
        if (s.tick) s.tick->gameObject()->SetActive(false);
        // A colour no picture has keeps the picture the slot had.
        if (std::string sprite = SpriteOfTemplate(path); !sprite.empty()) s.image->sprite = sprite;
        float scale = TargetArt::DrawnSmaller(type) ? 0.75f : 1.0f;
        s.image->gameObject()->SetLocalScale({scale, scale, 0});
        if (s.amount) {
            s.amount->gameObject()->SetActive(true);
            s.amount->text = std::to_string(level->TargetAmount(k));
        }
    }
    // A level that counts nothing here (a score target) shows no empty panel.
    if (auto* backdrop = gameObject()->GetComponent<eng::UIImage>()) backdrop->SetEnabled(!shown.empty());
    // The slots in use share the panel, centred.
    for (size_t n = 0; n < shown.size(); ++n) {
        auto* rt = shown[n]->GetComponent<eng::RectTransform>();
        if (!rt) continue;
        // Offsets are symmetric around 0: three slots stand at -1, 0 and 1 times the spacing, two
        // at -0.5 and 0.5. The height is kept.
        float x = (float(n) - float(shown.size() - 1) / 2) * slotSpacing;
        rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
    }
}

void UITarget::UpdateTargetAmount(int target) {
    Slot s = SlotAt(target);
    if (!s.amount) return;
    const std::string& text = s.amount->text;
    int shownNumber = 0;
    // Text that is not a number leaves 0 here, which ends as a finished slot.
    std::from_chars(text.data(), text.data() + text.size(), shownNumber);
    int left = std::max(0, shownNumber - 1);
    s.amount->text = std::to_string(left);
    // At zero the number gives way to the tick.
    if (left <= 0) {
        s.amount->gameObject()->SetActive(false);
        if (s.tick) s.tick->gameObject()->SetActive(true);
    }
}
