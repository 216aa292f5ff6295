#pragma once
#include <string>

#include "board/targets/UITarget.h"
#include "board/targets/UITop.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "tests/turn/TurnFixture.h"

// The play scene with its level display, read back slot by slot.
class TargetsFixture : public TurnFixture {
protected:
    UITarget& panel() { return *board().UITarget; }
    UITop& top() { return *board().UITop; }

    int Left(int slot) {
        int* left[] = {&board().target1Left, &board().target2Left, &board().target3Left, &board().target4Left};
        return *left[slot - 1];
    }
    eng::UIText* Amount(int slot) {
        eng::Handle<eng::UIText>* a[] = {&panel().target1Amount, &panel().target2Amount, &panel().target3Amount,
                                         &panel().target4Amount};
        return a[slot - 1]->get();
    }
    eng::UIImage* Tick(int slot) {
        eng::Handle<eng::UIImage>* t[] = {&panel().target1Tick, &panel().target2Tick, &panel().target3Tick,
                                          &panel().target4Tick};
        return t[slot - 1]->get();
    }
    eng::UIImage* Picture(int slot) {
        eng::Handle<eng::UIImage>* t[] = {&panel().target1, &panel().target2, &panel().target3, &panel().target4};
        return t[slot - 1]->get();
    }
    // The number the slot shows, or "done" once its tick is up.
    std::string Shown(int slot) {
        if (Tick(slot)->gameObject()->activeInHierarchy() && !Amount(slot)->gameObject()->activeInHierarchy())
            return "done";
        return Amount(slot)->text;
    }
    // Frames until the matched pieces have started to shrink (and were counted).
    void UntilShrinking(int maxFrames = 60) {
        for (int f = 0; f < maxFrames && board().destroyingItems == 0; ++f) Frame();
        Frame();
    }
    // Icons in flight with that name.
    int Icons(const std::string& name) {
        int n = 0;
        for (auto& g : engine.roots())
            if (g->name == name && !g->destroyPending()) ++n;
        return n;
    }
    eng::GameObject* Icon(const std::string& name) {
        for (auto& g : engine.roots())
            if (g->name == name && !g->destroyPending()) return g.get();
        return nullptr;
    }
};
