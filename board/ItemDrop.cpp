// A piece's fall to its node: straight down, or along a slide path; one node of
// height per Configure.dropTime seconds either way.
#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/Item.h"
#include "board/ItemCallbacks.h"
#include "board/Node.h"
#include "board/Tuning.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "services/AudioManager.h"

// Positions here are the piece's local ones: every node's object stands at the
// board's origin, so a node position is the same in every node's space.
void Item::Drop() {
    if (dropping) return;
    dropping = true;
    Board* b = board.get();
    Node* here = node.get();
    if (!b || !here) {
        dropping = false;
        return;
    }
    const float step = Board::NodeSize();
    const float dropTime = Tuning().dropTime;
    eng::Vec3 current = gameObject()->localPosition();
    eng::Handle<Item> self = eng::MakeHandle(this);
    if (dropPath.size() < 2) {
        eng::Vec3 target = b->NodeLocalPosition(here->i, here->j);
        if (std::abs(current.x - target.x) <= 0.1f && std::abs(current.y - target.y) <= 0.1f) {
            dropping = false;
            return;
        }
        b->droppingItems += 1;
        eng::Tween::MoveTo(gameObject(), target,
                           {.time = dropTime * (current.y - target.y) / step,
                            .easetype = eng::EaseType::linear,
                            .islocal = true,
                            .onstart = Call(self, &Item::OnStartDrop),
                            .oncomplete = Call(self, &Item::OnCompleteDrop)});
        return;
    }
    b->droppingItems += 1;
    // A piece still waiting above the board first falls straight onto the path.
    float above = current.y - dropPath.front().y;
    while (above > 0.1f) {
        eng::Vec3 first = dropPath.front();
        dropPath.insert(dropPath.begin(), {first.x, first.y + step, first.z});
        above -= step;
    }
    eng::Tween::MoveToPath(gameObject(), dropPath, false,
                           {.time = dropTime * (current.y - dropPath.back().y) / step,
                            .easetype = eng::EaseType::linear,
                            .islocal = true,
                            .onstart = Call(self, &Item::OnStartDrop),
                            .oncomplete = Call(self, &Item::OnCompleteDrop)});
}

void Item::OnStartDrop() {}

void Item::OnCompleteDrop() {
    if (!dropping) return;
    if (AudioManager* audio = AudioManager::instance.get()) audio->DropAudio();
    dropPath.clear();
    if (Board* b = board.get()) b->droppingItems -= 1;
    dropping = false;
}
