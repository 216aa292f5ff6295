// The board's life in the play scene: the level start and the per-frame input
// that turns a press into a dragged piece (or a booster target).
#include "board/Board.h"
#include "board/Item.h"
#include "board/LaterParts.h"
#include "board/Node.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"

void Board::OnEnable() {
    // A play scene started without a chosen level plays the showcase level.
    if (LevelLoader* level = LevelLoader::instance.get(); level && level->level == 0) level->LoadLevel(true);
}

void Board::Start() {
    state = GAME_STATE::PREPARING_LEVEL;
    if (LevelLoader* level = LevelLoader::instance.get()) {
        moveLeft = level->moves;
        target1Left = level->target1Amount;
        target2Left = level->target2Amount;
        target3Left = level->target3Amount;
        target4Left = level->target4Amount;
    }
    GenerateBoard();
    BeginBooster();
    GenerateNoMatches();
    StartCoroutine(StartTargetPopup());
}

bool Board::TouchesSwallowed() const {
    const Configure* config = Configure::instance.get();
    return config && config->touchIsSwallowed && gameObject()->engine().Find("Help");
}

Item* Board::ItemUnderPointer() const {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return nullptr;
    eng::Vec3 world = camera->ScreenToWorldPoint(gameObject()->engine().input().mousePosition());
    eng::Collider2D* hit = eng::Physics2D::OverlapPoint({world.x, world.y});
    return hit ? hit->gameObject()->GetComponent<Item>() : nullptr;
}

void Board::Update() {
    const eng::Input& input = gameObject()->engine().input();
    bool pressed = input.GetMouseButtonDown(0);
    bool released = input.GetMouseButtonUp(0);
    if ((pressed || released) && state == GAME_STATE::WAITING_USER_SWAP && !lockSwap && moveLeft >= 1 &&
        !TouchesSwallowed()) {
        Item* piece = ItemUnderPointer();
        if (booster != BOOSTER_TYPE::NONE) {
            if (pressed && piece) DestroyBoosterItems(piece);
        } else if (pressed) {
            if (piece && piece->Movable()) {
                piece->drag = true;
                piece->mousePostion = piece->GetMousePosition();
                piece->deltaPosition = {};
                movingGingerbread = generatingGingerbread = skipGenerateGingerbread = false;
            }
        } else if (piece) {
            piece->drag = false;
            piece->swapDirection = {};
        }
    }
    // A rainbow routine that never restored its state does not hold the board forever.
    if (state == GAME_STATE::DESTROYING_ITEMS && !lockSwap && destroyingItems == 0 && droppingItems == 0 &&
        flyingItems == 0 && matching == 0)
        state = GAME_STATE::WAITING_USER_SWAP;
}
