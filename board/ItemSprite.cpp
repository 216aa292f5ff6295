/*
 * Looks up a sprite name in a loaded template's JSON tree, either to return it or to put it on an
 * existing piece, which then changes its look without being created again.
 */
#include "board/ItemSprite.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"

namespace {
// Depth first: a node's own components are tried before its children. The result points into the
// template's tree, so the caller does not own it.
const nlohmann::json* FirstSpriteDesc(const nlohmann::json& node) {
    if (node.contains("components"))
        for (auto& c : node["components"])
            if (c.value("type", "") == "SpriteRenderer") return &c;
    if (node.contains("children"))
        for (auto& ch : node["children"])
            if (auto* s = FirstSpriteDesc(ch)) return s;
    return nullptr;
}
}  // namespace

bool SetSpriteFromTemplate(eng::GameObject& piece, const std::string& templatePath) {
    const eng::Template* t = eng::Resources::LoadTemplate(templatePath);
    if (!t) return false;
    const nlohmann::json* desc = FirstSpriteDesc(t->tree);
    auto* renderer = piece.GetComponentInChildren<eng::SpriteRenderer>(true);
    // The current sprite is the default, so a description without a "sprite" entry leaves the
    // picture as it is.
    if (desc && renderer) renderer->sprite = desc->value("sprite", renderer->sprite);
    return true;
}

std::string SpriteOfTemplate(const std::string& templatePath) {
    const eng::Template* t = eng::Resources::LoadTemplate(templatePath);
    const nlohmann::json* desc = t ? FirstSpriteDesc(t->tree) : nullptr;
    return desc ? desc->value("sprite", std::string()) : std::string();
}
