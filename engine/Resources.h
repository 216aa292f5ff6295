#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class GameObject;

// An object tree loaded from assets/<path>.json:
//   { "active": true, "position": [x, y, z], "rotation": deg, "scale": [x, y, z],
//     "layer": 0, "tag": "", "components": [ { "type": "SpriteRenderer", ... } ],
//     "children": [ { "name": "Sprite", ...same keys... } ] }
// The root takes the file's name; Instantiate names the copy "<name>(Clone)".
struct Template {
    std::string path;   // resource path, e.g. "Prefabs/Cookies/blue"
    std::string name;   // "blue"
    std::filesystem::path file;
    nlohmann::json tree;
};

// Builds one component of a template node onto an object. Returns false with a
// message when the component's keys are wrong.
using ComponentBuilder = std::function<bool(GameObject&, const nlohmann::json&, std::string& error)>;

namespace ComponentFactory {
void Register(const std::string& type, ComponentBuilder builder);
bool Has(const std::string& type);
// Adds the component described by `desc` ({"type": ...}) to `obj`.
bool Build(GameObject& obj, const nlohmann::json& desc, std::string& error);
}  // namespace ComponentFactory

namespace Resources {
// The assets folder. Defaults to $COOKIE_ASSET_DIR, else the installed data folder next to the
// executable, else the source tree's assets/ (see AssetFolders.h).
void SetRoot(std::filesystem::path root);
const std::filesystem::path& root();
// A second folder for assets made at build time (the synthesised sounds), searched
// after root(). Defaults to $COOKIE_GENERATED_ASSETS, else the installed data folder or the
// build's folder.
void SetGeneratedRoot(std::filesystem::path root);
const std::filesystem::path& generatedRoot();
// The file behind a resource path with one of the extensions (in order), if any.
std::optional<std::filesystem::path> Resolve(std::string_view path, std::initializer_list<const char*> exts);
// A text resource ("Levels/1" -> assets/Levels/1.json or .txt).
std::optional<std::string> LoadText(std::string_view path);
// A template, cached. Null (and logged once) when missing or malformed.
const Template* LoadTemplate(std::string_view path);
bool Exists(std::string_view path);
void ClearCache();
}  // namespace Resources

// Builds the object tree of a template node (used by Engine::Instantiate).
void BuildTemplateNode(GameObject& obj, const nlohmann::json& node, const Template& t);

}  // namespace eng
