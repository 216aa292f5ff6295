/*
 * Fills the component factory with one creator per type name. Each creator checks the keys of its
 * JSON description before it adds the component, so an unknown key ends in an error text and false
 * with nothing added. Tile alone reads a value of its own.
 */
#include "board/BoardComponents.h"

#include <set>

#include "board/Board.h"
#include "board/Cage.h"
#include "board/Item.h"
#include "board/Node.h"
#include "board/Tile.h"
#include "board/Waffle.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

namespace {
using json = nlohmann::json;

bool OnlyKeys(const json& desc, const std::set<std::string>& allowed, const char* type, std::string& error) {
    for (auto& [k, v] : desc.items())
        if (k != "type" && !allowed.count(k)) {
            error = std::string(type) + ": unknown key \"" + k + "\"";
            return false;
        }
    return true;
}

template <class T>
void Plain(const char* type) {
    // The lambda keeps the bare pointer, not a copy of the text, so the name must outlive the
    // registration; the string literals passed below do.
    eng::ComponentFactory::Register(type, [type](eng::GameObject& obj, const json& desc, std::string& error) {
        if (!OnlyKeys(desc, {}, type, error)) return false;
        obj.AddComponent<T>();
        return true;
    });
}
}  // namespace

void RegisterBoardComponents() {
    Plain<Configure>("Configure");
    Plain<LevelLoader>("LevelLoader");
    Plain<Board>("Board");
    Plain<Node>("Node");
    Plain<Waffle>("Waffle");
    Plain<Cage>("Cage");
    Plain<Item>("Item");
    eng::ComponentFactory::Register("Tile", [](eng::GameObject& obj, const json& desc, std::string& error) {
        if (!OnlyKeys(desc, {"borderPosition"}, "Tile", error)) return false;
        auto* tile = obj.AddComponent<Tile>();
        if (desc.contains("borderPosition")) {
            // The comma expression stores the message first and then returns false.
            if (!desc["borderPosition"].is_number()) return error = "Tile: \"borderPosition\" must be a number", false;
            tile->borderPosition = desc["borderPosition"].get<float>();
        }
        return true;
    });
}
