/*
 * Finds asset files under two root folders, parses JSON templates, caches them by path and builds
 * object trees from them. LoadTemplate resolves the path, checks the depth and shape of the
 * document, and stores the outcome, a failure included. Instantiate creates a hidden root, lets
 * BuildTemplateNode fill it recursively through the registered component builders, and then wakes
 * it. Component types must be registered before the first load of a template that uses them, since
 * an unknown type rejects the whole template.
 */
#include "Resources.h"

#include <map>
#include <memory>

#include "AssetFolders.h"
#include "AtomicFile.h"
#include "Engine.h"
#include "GameObject.h"
#include "JsonText.h"
#include "Log.h"


namespace eng {
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
// A function-local static is built on first use, so registration works even from another file's
// static initializer.
std::map<std::string, ComponentBuilder>& Builders() {
    static std::map<std::string, ComponentBuilder> b;
    return b;
}
struct Cache {
    fs::path root;
    fs::path generated;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;  // null: missing
};
// The first use of the cache, even by SetRoot, runs the folder search and may log the error.
Cache& C() {
    static Cache c = [] {
        Cache x;
        AssetFolders found = FindAssetFolders();
        x.root = found.root;
        x.generated = found.generated;
        if (!IsAssetFolder(x.root))
            Log::Error(Str("no game assets in ", x.root.string(), " (taken from ", found.from,
                           "); set COOKIE_ASSET_DIR to the folder that holds catalogue.txt"));
        return x;
    }();
    return c;
}

bool ReadVec3(const json& j, Vec3& out) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (auto& v : j)
        if (!v.is_number()) return false;
    // A pair is accepted as well: [1, 2] reads as (1, 2, 0).
    out = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
    return true;
}

// Checks the shape of a node so that a bad template fails at load, not half-built.
bool ValidateNode(const json& n, std::string& where, std::string& err) {
    // The comma expression sets the message and then yields false; the checks below use the same
    // form.
    if (!n.is_object()) return err = where + " is not an object", false;
    Vec3 v;
    for (const char* k : {"position", "scale"})
        if (n.contains(k) && !ReadVec3(n[k], v)) return err = where + "." + k + " is not [x, y, z]", false;
    if (n.contains("rotation") && !n["rotation"].is_number()) return err = where + ".rotation is not a number", false;
    if (n.contains("active") && !n["active"].is_boolean()) return err = where + ".active is not true/false", false;
    if (n.contains("components")) {
        if (!n["components"].is_array()) return err = where + ".components is not a list", false;
        for (auto& c : n["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return err = where + ": a component without a \"type\"", false;
            if (!ComponentFactory::Has(c["type"].get<std::string>()))
                return err = where + ": unknown component type \"" + c["type"].get<std::string>() + "\"", false;
        }
    }
    if (n.contains("children")) {
        if (!n["children"].is_array()) return err = where + ".children is not a list", false;
        for (size_t i = 0; i < n["children"].size(); ++i) {
            auto& ch = n["children"][i];
            // Extends the path shown in messages, for example to root.children[2].children[0].
            std::string w = where + ".children[" + std::to_string(i) + "]";
            // Names are required of children only; the root object is named after the template
            // path.
            if (!ch.is_object() || !ch.contains("name") || !ch["name"].is_string())
                return err = w + " has no \"name\"", false;
            if (!ValidateNode(ch, w, err)) return false;
        }
    }
    return true;
}
}  // namespace

void ComponentFactory::Register(const std::string& type, ComponentBuilder builder) { Builders()[type] = std::move(builder); }
bool ComponentFactory::Has(const std::string& type) { return Builders().count(type) > 0; }
bool ComponentFactory::Build(GameObject& obj, const json& desc, std::string& error) {
    auto it = Builders().find(desc.value("type", ""));
    if (it == Builders().end()) {
        error = "unknown component type \"" + desc.value("type", "") + "\"";
        return false;
    }
    return it->second(obj, desc, error);
}

void Resources::SetRoot(fs::path root) {
    C().root = std::move(root);
    // Destroys the cached templates, so pointers obtained from LoadTemplate earlier must not be
    // used afterwards.
    C().templates.clear();
}
const fs::path& Resources::root() { return C().root; }

void Resources::SetGeneratedRoot(fs::path root) {
    C().generated = std::move(root);
    C().templates.clear();
}
const fs::path& Resources::generatedRoot() { return C().generated; }

std::optional<fs::path> Resources::Resolve(std::string_view path, std::initializer_list<const char*> exts) {
    // The test for two dots is on the plain text, so a name like a..b is refused too.
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    // With an error code, is_regular_file reports a failure as false instead of throwing.
    std::error_code ec;
    for (const char* e : exts) {
        fs::path p = C().root / (std::string(path) + e);
        if (fs::is_regular_file(p, ec)) return p;
    }
    // Reached only when no extension matched in the main root, so a file there wins over a
    // generated one.
    if (!C().generated.empty() && C().generated != C().root)
        for (const char* e : exts) {
            fs::path p = C().generated / (std::string(path) + e);
            if (fs::is_regular_file(p, ec)) return p;
        }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The empty suffix comes last, for paths that already carry their extension.
    auto f = Resolve(path, {".json", ".txt", ""});
    if (!f) return std::nullopt;
    return ReadWholeFile(*f);
}

// Loads and caches the template, so a file that is present but fails to parse or validate counts
// as absent.
bool Resources::Exists(std::string_view path) { return LoadTemplate(path) != nullptr; }

const Template* Resources::LoadTemplate(std::string_view path) {
    auto& cache = C().templates;
    // A cached null is a hit too: a path that failed is not read or logged again until the cache
    // is cleared.
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    std::unique_ptr<Template> t;
    if (auto f = Resolve(path, {".json"})) {
        std::string err;
        auto text = ReadWholeFile(*f, &err);
        try {
            // Failures are thrown to the handler below, which logs them with the file name while t
            // is still null.
            if (!text) throw std::runtime_error(err);
            auto parsed = ParseJsonText<json>(*text, err);
            if (!parsed) throw std::runtime_error("not valid JSON: " + err);
            json tree = std::move(*parsed);
            std::string where = "root";
            if (!ValidateNode(tree, where, err)) throw std::runtime_error(err);
            t = std::make_unique<Template>();
            t->path = std::string(path);
            auto slash = path.rfind('/');
            // The path ui/shop/Row gives the name Row.
            t->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
            t->file = *f;
            t->tree = std::move(tree);
        } catch (const std::exception& e) {
            Log::Error(Str("template ", f->string(), ": ", e.what()));
        }
    }
    // Taken before the move empties t; the template itself stays where it is on the heap.
    const Template* out = t.get();
    cache.emplace(std::string(path), std::move(t));
    return out;
}

void Resources::ClearCache() { C().templates.clear(); }

// Fills obj from a node that ValidateNode has accepted, recursing into its children. A component
// whose builder reports failure is logged, and the rest of the tree is still built.
void BuildTemplateNode(GameObject& obj, const json& node, const Template& t) {
    Vec3 v;
    if (node.contains("position") && ReadVec3(node["position"], v)) obj.SetLocalPosition(v);
    if (node.contains("scale") && ReadVec3(node["scale"], v)) obj.SetLocalScale(v);
    if (node.contains("rotation")) obj.SetLocalRotation(node["rotation"].get<float>());
    obj.layer = node.value("layer", 0);
    obj.tag = node.value("tag", "");
    // Children first: behaviours look their children up by name when they wake.
    if (node.contains("children"))
        for (auto& ch : node["children"]) {
            GameObject* c = obj.engine().CreateObject(ch["name"].get<std::string>(), &obj);
            BuildTemplateNode(*c, ch, t);
        }
    if (node.contains("components"))
        for (auto& desc : node["components"]) {
            std::string err;
            if (!ComponentFactory::Build(obj, desc, err))
                Log::Error(Str("template ", t.file.string(), ": object '", obj.name, "': ", err));
        }
    if (node.contains("active") && !node["active"].get<bool>()) obj.SetActive(false);
}

GameObject* Engine::Instantiate(const Template& t, GameObject* parent) {
    GameObject* root = CreateObject(t.name + "(Clone)", parent);
    // Built while hidden, so Awake and OnEnable run once the whole tree exists.
    root->activeInHierarchy_ = false;
    BuildTemplateNode(*root, t.tree, t);
    // Without a parent there is nothing above to hide the object, so it counts as active.
    bool parentActive = parent ? parent->activeInHierarchy() : true;
    root->RefreshActive(parentActive);
    // Not run when the parent or the template's own active flag keeps the root hidden.
    if (root->activeInHierarchy()) ActivateComponents(root);
    return root;
}

GameObject* Engine::Instantiate(std::string_view resourcePath, GameObject* parent) {
    const Template* t = Resources::LoadTemplate(resourcePath);
    return t ? Instantiate(*t, parent) : nullptr;
}

}  // namespace eng
