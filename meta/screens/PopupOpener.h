#pragma once
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// Opens one popup template (a resource path such as "Prefabs/PlayScene/SettingsPopup")
// under the scene's UI root. Each call makes a new instance, named after the template
// with "(Clone)"; callers that want one at a time test the name first.
//
// From code without an opener object: PopupOpener::Open("Prefabs/.../LevelPopup").
class PopupOpener : public eng::Behaviour {
public:
    // The name of the canvas that holds the popups of a scene.
    static constexpr const char* kUIRootName = "UIRoot";
    // Drawn above the scene's other canvases.
    static constexpr int kUIRootOrder = 100;

    std::string popupTemplate;
    eng::Handle<eng::GameObject> m_uiRoot;

    void Start() override;
    // The open instance, or null when the template cannot be loaded (logged).
    virtual eng::GameObject* OpenPopup();
    // An instance of the template under the UI root, left inactive.
    eng::GameObject* UnActivePopup();

    // Opens a popup template without an opener object (level end, hints, boosters).
    static eng::GameObject* Open(std::string_view templatePath);
    // The scene's UI root: the active canvas object named kUIRootName, made when missing.
    static eng::GameObject* FindUIRoot(eng::Engine& engine);
    // Makes the UI root canvas in the current scene.
    static eng::GameObject* CreateUIRoot(eng::Engine& engine);
};
