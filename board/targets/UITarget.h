#pragma once
#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class UIImage;
class UIText;
}  // namespace eng

// The target panel of the level display: per slot a picture of what to collect,
// the number still to come and a tick once it is done. Slots the level does not
// use are hidden and the others share the panel evenly.
class UITarget : public eng::Behaviour {
public:
    eng::Handle<eng::UIImage> target1;
    eng::Handle<eng::UIText> target1Amount;
    eng::Handle<eng::UIImage> target1Tick;
    eng::Handle<eng::UIImage> target2;
    eng::Handle<eng::UIText> target2Amount;
    eng::Handle<eng::UIImage> target2Tick;
    eng::Handle<eng::UIImage> target3;
    eng::Handle<eng::UIText> target3Amount;
    eng::Handle<eng::UIImage> target3Tick;
    eng::Handle<eng::UIImage> target4;
    eng::Handle<eng::UIText> target4Amount;
    eng::Handle<eng::UIImage> target4Tick;
    float slotSpacing = 150;  // canvas units between the centres of neighbouring slots

    // Fills the slots from the level's targets.
    void Start() override;
    // Lowers the shown number of slot `target` (1-4) by one; at 0 the tick shows.
    void UpdateTargetAmount(int target);

private:
    struct Slot {
        eng::UIImage* image;
        eng::UIText* amount;
        eng::UIImage* tick;
    };
    Slot SlotAt(int k) const;
};
