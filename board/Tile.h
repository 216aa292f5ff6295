#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/Behaviour.h"
#include "engine/Handle.h"

class Node;

// The floor of a cell ("Tile"): light, dark, pass-through or a hole. Playable
// tiles draw border pieces on the sides that face no playable tile.
class Tile : public eng::Behaviour {
public:
    TILE_TYPE type = TILE_TYPE::NONE;
    eng::Handle<Node> node;
    float borderPosition = 0.55f;  // distance from the centre at which border pieces sit

    // Creates the border pieces of the four sides (none for holes and pass-through cells).
    void SetBorder();
    void SetBorderTop();
    void SetBorderBottom();
    void SetBorderLeft();
    void SetBorderRight();
    // `check` exists and is a light or dark tile.
    static bool TileNode(const Node* check);

    // The border piece names of each side as construction builds them, for the
    // piece that the neighbours of this tile call for; "" when the side needs none.
    std::string BorderTopName() const;
    std::string BorderBottomName() const;
    std::string BorderLeftName() const;
    std::string BorderRightName() const;
    // Every name a side can produce (nine per side), for the resource catalogue.
    static std::vector<std::string> AllBorderNames(const std::string& side);

private:
    bool Playable() const { return type == TILE_TYPE::LIGHT_TILE || type == TILE_TYPE::DARD_TILE; }
    void PlaceBorder(const std::string& folder, const std::string& name, float dx, float dy);
};
