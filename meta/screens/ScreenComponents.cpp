/*
 * Teaches the component factory how to build each screen component from the JSON of a template. A
 * builder adds its component to the object, refuses keys it does not know, and copies the checked
 * values into the component's public fields. On bad input it returns false and leaves the reason
 * in err. The small readers at the top share one contract: an absent key is a success that leaves
 * the field's default alone.
 */
#include "meta/screens/ScreenComponents.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "meta/screens/AnimatedButton.h"
#include "meta/screens/BackKey.h"
#include "meta/screens/ExitGame.h"
#include "meta/screens/FindC.h"
#include "meta/screens/Help.h"
#include "meta/screens/Popup.h"
#include "meta/screens/PopupOpener.h"
#include "meta/screens/ResourceManager.h"
#include "meta/screens/ScreenFit.h"
#include "meta/screens/SplashScene.h"
#include "meta/screens/Transition.h"
#include "meta/screens/UISettings.h"

namespace {
using json = nlohmann::json;

// Fails on the first key outside the list, so a misspelt setting is reported instead of being
// ignored. "type" is let through for every component. With the list {"index"}, a key "indx" gives
// the error: unknown key "indx".
bool OnlyKeys(const char* type, const json& j, std::initializer_list<const char*> keys, std::string& err) {
    for (auto& [k, v] : j.items()) {
        if (k == "type") continue;
        bool known = false;
        for (const char* n : keys) known = known || k == n;
        // The comma operator stores the message and then yields false, so the error and the result
        // leave in one statement. The same form is used for the other failures below.
        if (!known) return err = eng::Str(type, ": unknown key \"", k, "\""), false;
    }
    return true;
}

// For components without settings: the empty key list makes any key but "type" an error. The
// lambda keeps the pointer and not the text, so pass a string literal or something else that
// outlives the registration.
template <class T>
void RegisterPlain(const char* type) {
    eng::ComponentFactory::Register(type, [type](eng::GameObject& o, const json& j, std::string& err) {
        o.AddComponent<T>();
        return OnlyKeys(type, j, {}, err);
    });
}

// Writes out only after every part has passed, so a bad colour never leaves it half changed.
bool ReadColour(const json& j, const char* key, eng::Color& out, std::string& err) {
    if (!j.contains(key)) return true;
    const json& v = j[key];
    bool ok = v.is_array() && (v.size() == 3 || v.size() == 4);
    // Alpha starts at 1, so [1, 0.5, 0] becomes the opaque colour (1, 0.5, 0, 1).
    float c[4] = {1, 1, 1, 1};
    // Testing ok in the condition stops at the first bad part. It also keeps a list of the wrong
    // length from being read at all, so i never passes the end of c.
    for (size_t i = 0; ok && i < v.size(); ++i) {
        ok = v[i].is_number() && v[i].get<float>() >= 0 && v[i].get<float>() <= 1;
        if (ok) c[i] = v[i].get<float>();
    }
    if (!ok) return err = eng::Str("\"", key, "\" must be [r, g, b] or [r, g, b, a] from 0 to 1"), false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// An empty string counts as text and replaces the default; only an absent key keeps it.
bool ReadText(const json& j, const char* key, std::string& out, std::string& err) {
    if (!j.contains(key)) return true;
    if (!j[key].is_string()) return err = eng::Str("\"", key, "\" must be text"), false;
    out = j[key].get<std::string>();
    return true;
}
}  // namespace

void RegisterScreenComponents() {
    namespace ComponentFactory = eng::ComponentFactory;
    ComponentFactory::Register("Popup", [](eng::GameObject& o, const json& j, std::string& err) {
        auto* p = o.AddComponent<Popup>();
        // The && runs the readers in order and stops at the first failure, so err holds the first
        // problem found.
        return OnlyKeys("Popup", j, {"backgroundColor"}, err) && ReadColour(j, "backgroundColor", p->backgroundColor, err);
    });
    ComponentFactory::Register("PopupOpener", [](eng::GameObject& o, const json& j, std::string& err) {
        auto* p = o.AddComponent<PopupOpener>();
        return OnlyKeys("PopupOpener", j, {"popupTemplate"}, err) && ReadText(j, "popupTemplate", p->popupTemplate, err);
    });
    ComponentFactory::Register("AnimatedButton", [](eng::GameObject& o, const json& j, std::string& err) {
        auto* b = o.AddComponent<AnimatedButton>();
        if (!OnlyKeys("AnimatedButton", j, {"interactable", "pressedSprite", "disabledSprite"}, err)) return false;
        if (!ReadText(j, "pressedSprite", b->pressedSprite, err) || !ReadText(j, "disabledSprite", b->disabledSprite, err))
            return false;
        // The type is checked before value() is called, because value() throws when the key exists
        // with another type.
        if (j.contains("interactable") && !j["interactable"].is_boolean())
            return err = "AnimatedButton: \"interactable\" must be true or false", false;
        b->interactable = j.value("interactable", true);
        return true;
    });
    RegisterPlain<SplashScene>("SplashScene");
    RegisterPlain<UISettings>("UISettings");
    RegisterPlain<UISettingsPopup>("UISettingsPopup");
    RegisterPlain<BackKey>("BackKey");
    RegisterPlain<HelpPopup>("HelpPopup");
    RegisterPlain<ScaleToScreenSize>("ScaleToScreenSize");
    ComponentFactory::Register("UICameraManger", [](eng::GameObject& o, const json& j, std::string& err) {
        auto* c = o.AddComponent<UICameraManger>();
        if (!OnlyKeys("UICameraManger", j, {"index"}, err)) return false;
        // A number written with a fraction, even 1.0, is refused here, since the parser stores it
        // as floating point.
        if (j.contains("index") && !j["index"].is_number_integer()) return err = "UICameraManger: \"index\" must be a whole number", false;
        c->index = j.value("index", 0);
        return true;
    });
    ComponentFactory::Register("FindC", [](eng::GameObject& o, const json& j, std::string& err) {
        auto* c = o.AddComponent<FindC>();
        return OnlyKeys("FindC", j, {"com"}, err) && ReadText(j, "com", c->com, err);
    });
    ComponentFactory::Register("ResourceManager", [](eng::GameObject& o, const json& j, std::string& err) {
        // Here the settings are checked before the component is added, so a bad list adds nothing
        // to the object.
        if (!OnlyKeys("ResourceManager", j, {"ReplacementTextures"}, err)) return false;
        std::vector<MyTexture> list;
        if (j.contains("ReplacementTextures")) {
            if (!j["ReplacementTextures"].is_array()) return err = "ResourceManager: \"ReplacementTextures\" must be a list", false;
            for (auto& t : j["ReplacementTextures"]) {
                if (!t.is_string()) return err = "ResourceManager: each replacement is a text asset path", false;
                // The second field, the loaded resource path, starts empty.
                list.push_back({t.get<std::string>(), ""});
            }
        }
        // The list is in place before it wakes and starts loading.
        o.AddComponent<ResourceManager>()->ReplacementTextures = std::move(list);
        return true;
    });
    ComponentFactory::Register("HelpControl", [](eng::GameObject& o, const json& j, std::string& err) {
        auto* c = o.AddComponent<HelpControl>();
        if (!OnlyKeys("HelpControl", j, {"kind"}, err)) return false;
        // Without the key the control becomes a mask. An unknown word is an error and does not
        // fall back to this default.
        std::string kind = "mask";
        if (!ReadText(j, "kind", kind, err)) return false;
        if (kind == "next") c->kind = HelpControl::Kind::next;
        else if (kind == "skip") c->kind = HelpControl::Kind::skip;
        else if (kind == "mask") c->kind = HelpControl::Kind::mask;
        else return err = "HelpControl: \"kind\" must be next, skip or mask", false;
        return true;
    });
    ComponentFactory::Register("ExitGame", [](eng::GameObject& o, const json& j, std::string& err) {
        auto* e = o.AddComponent<ExitGame>();
        return OnlyKeys("ExitGame", j, {"storeAddress"}, err) && ReadText(j, "storeAddress", e->storeAddress, err);
    });
    ComponentFactory::Register("SceneTransition", [](eng::GameObject& o, const json& j, std::string& err) {
        auto* t = o.AddComponent<SceneTransition>();
        if (!OnlyKeys("SceneTransition", j, {"scene", "duration", "color"}, err)) return false;
        // The number test comes first so that get<float>() is not reached with another type. Zero
        // is allowed: the fade loops are then skipped.
        if (j.contains("duration") && (!j["duration"].is_number() || j["duration"].get<float>() < 0))
            return err = "SceneTransition: \"duration\" must be seconds, 0 or more", false;
        // Whole numbers are converted, so 2 is read as 2.0 seconds.
        t->duration = j.value("duration", 1.0f);
        return ReadText(j, "scene", t->scene, err) && ReadColour(j, "color", t->color, err);
    });
}
