/*
 * Finds the object named "Board" and gives its Board component, or null.
 */
#include "meta/levelend/PopupParts.h"

#include "board/Board.h"

namespace PopupParts {

Board* FindBoard(eng::Engine& engine) {
    eng::GameObject* g = engine.Find("Board");
    return g ? g->GetComponent<Board>() : nullptr;
}

}  // namespace PopupParts
