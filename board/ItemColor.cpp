// Recolouring a piece in place (the start-of-level removal of accidental lines,
// and later the reshuffle and escaping gingerbread).
#include <algorithm>

#include "board/Item.h"
#include "board/ItemSprite.h"
#include "board/ItemTemplates.h"
#include "board/Node.h"
#include "core/ItemTypeRules.h"
#include "core/LevelLoader.h"
#include "engine/Engine.h"

void Item::GenerateColor(int except) {
    LevelLoader* level = LevelLoader::instance.get();
    if (!level || level->usingColors.empty()) return;
    const std::vector<int>& colors = level->usingColors;
    std::vector<int> around;
    if (Node* n = node.get())
        for (Node* other : {n->TopNeighbor(), n->LeftNeighbor(), n->RightNeighbor()})
            if (other && other->item) around.push_back(other->item->color);
    std::vector<int> candidates;
    for (int c : colors)
        if (c != except && std::find(around.begin(), around.end(), c) == around.end()) candidates.push_back(c);
    int pick = colors[size_t(eng::Rng().Range(0, int(colors.size())))];
    if (!candidates.empty()) pick = candidates[size_t(eng::Rng().Range(0, int(candidates.size())))];
    if (pick == except) {
        // No candidate and the plain draw hit the excluded colour: take any other level colour.
        auto other = std::find_if(colors.begin(), colors.end(), [&](int c) { return c != except; });
        if (other != colors.end()) pick = *other;
    }
    color = pick;
    ChangeSpriteAndType(color);
}

void Item::ChangeSpriteAndType(int itemColor) {
    ITEM_TYPE cookie = ItemTypeRules::CookieOfColor(itemColor);
    if (cookie == ITEM_TYPE::NONE) return;
    type = cookie;
    SetSpriteFromTemplate(*gameObject(), ItemTemplate(cookie));
}
