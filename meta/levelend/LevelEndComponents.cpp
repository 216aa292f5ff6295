/*
 * Registers three popup behaviours under their template names, each through one shared factory
 * that adds the component and takes no settings for it.
 */
#include "meta/levelend/LevelEndComponents.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "meta/levelend/UILosePopup.h"
#include "meta/levelend/UITargetPopup.h"
#include "meta/levelend/UIWinPopup.h"

namespace {
template <class T>
void RegisterPlain(const char* type) {
    eng::ComponentFactory::Register(type, [type](eng::GameObject& o, const nlohmann::json& j, std::string& err) {
        o.AddComponent<T>();
        // The only key accepted is "type"; another one ends in an error that names it.
        for (auto& [k, v] : j.items())
            if (k != "type") return err = std::string(type) + ": unknown key \"" + k + "\"", false;
        return true;
    });
}
}  // namespace

void RegisterLevelEndComponents() {
    RegisterPlain<UIWinPopup>("UIWinPopup");
    RegisterPlain<UILosePopup>("UILosePopup");
    RegisterPlain<UITargetPopup>("UITargetPopup");
}
