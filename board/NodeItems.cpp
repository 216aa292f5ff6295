// Piece creation in a cell.
#include "board/Board.h"
#include "board/Item.h"
#include "board/ItemTemplates.h"
#include "board/Node.h"
#include "core/ItemTypeRules.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace R = ItemTypeRules;

// Returns null even when a piece was made; a caller that wants the piece reads item afterwards.
// Values from kItemTypeCount upwards create nothing.
Item* Node::GenerateItem(ITEM_TYPE type) {
    switch (type) {
        case ITEM_TYPE::NONE: break;
        case ITEM_TYPE::COOKIE_RAMDOM: GenerateRandomCookie(); break;
        case ITEM_TYPE::GINGERBREAD_RANDOM: GenerateRandomGingerbread(); break;
        case ITEM_TYPE::ROCK_CANDY_RANDOM: GenerateRandomRockCandy(); break;
        default:
            if (R::Value(type) < kItemTypeCount) CreateItem(type);
    }
    return nullptr;
}

// Without a level the type is NONE, which has no template, so CreateItem returns null.
Item* Node::GenerateRandomCookie() {
    LevelLoader* level = LevelLoader::instance.get();
    return CreateItem(level ? level->RandomCookie() : ITEM_TYPE::NONE);
}

// Draws a cookie just for its colour: a cookie of colour 2 becomes the gingerbread of colour 2. If
// the draw is not a plain cookie, nothing is made.
Item* Node::GenerateRandomGingerbread() {
    LevelLoader* level = LevelLoader::instance.get();
    ITEM_TYPE drawn = level ? level->RandomCookie() : ITEM_TYPE::NONE;
    if (R::IsCookie(drawn)) CreateItem(R::GingerbreadOfColor(R::FamilyColor(drawn)));
    return nullptr;
}

// Works like GenerateRandomGingerbread, with the drawn colour turned into a rock candy.
Item* Node::GenerateRandomRockCandy() {
    LevelLoader* level = LevelLoader::instance.get();
    ITEM_TYPE drawn = level ? level->RandomCookie() : ITEM_TYPE::NONE;
    if (R::IsCookie(drawn)) CreateItem(R::RockCandyOfColor(R::FamilyColor(drawn)));
    return nullptr;
}

// Builds the piece as a child of this cell and ties the two together. A type without a template is
// passed over silently, but a template that cannot be instantiated is logged.
Item* Node::CreateItem(ITEM_TYPE type) {
    std::string path = ItemTemplate(type);
    if (path.empty()) return nullptr;
    eng::GameObject* obj = gameObject()->engine().Instantiate(path, gameObject());
    if (!obj) {
        eng::Log::Error(eng::Str("no piece template ", path));
        return nullptr;
    }
    obj->name = "Item";
    Board* b = board.get();
    if (b) obj->SetLocalPosition(b->NodeLocalPosition(i, j));
    Item* piece = obj->GetComponent<Item>();
    // The template need not carry an Item; one is added when it is missing.
    if (!piece) piece = obj->AddComponent<Item>();
    // Piece and cell must point at each other, as the swap and match code goes both ways. The
    // cell's handle is simply overwritten, hence the need for an empty cell.
    piece->node = eng::MakeHandle(this);
    piece->board = board;
    piece->type = type;
    piece->color = R::CreationColor(type);
    item = eng::MakeHandle(piece);
    return piece;
}
