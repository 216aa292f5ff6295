/*
 * Registers the map's component types with the engine's factory by name, so a JSON template can
 * attach them to an object.
 */
#include "meta/map/MapComponents.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "meta/lives/Life.h"
#include "meta/lives/LifePopup.h"
#include "meta/map/MapScene.h"
#include "meta/map/UILevel.h"
#include "meta/map/UILevelPopup.h"

namespace {
// T takes no settings from JSON: "type" is the one key accepted. Another key fills err and returns
// false, after the component has already been added to the object.
template <class T>
void RegisterPlain(const char* type) {
    eng::ComponentFactory::Register(type, [type](eng::GameObject& o, const nlohmann::json& j, std::string& err) {
        o.AddComponent<T>();
        for (auto& [k, v] : j.items())
            if (k != "type") return err = eng::Str(type, ": unknown key \"", k, "\""), false;
        return true;
    });
}
}  // namespace

void RegisterMapComponents() {
    RegisterPlain<MapScene>("MapScene");
    RegisterPlain<UILevel>("UILevel");
    RegisterPlain<UILevelPopup>("UILevelPopup");
    RegisterPlain<Life>("Life");
    RegisterPlain<LifePopup>("LifePopup");
}
