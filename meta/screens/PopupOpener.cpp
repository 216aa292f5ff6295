/*
 * Creates popups from templates under one root canvas and starts their opening. OpenPopup and the
 * static Open share OpenInstance, which relies on MakeInstance for the root and the object;
 * UnActivePopup stops after MakeInstance, so its popup has neither a background nor the zero
 * starting scale.
 */
#include "meta/screens/PopupOpener.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "meta/screens/Popup.h"

void PopupOpener::Start() {
    if (!m_uiRoot) m_uiRoot = eng::MakeHandle(FindUIRoot(gameObject()->engine()));
}

eng::GameObject* PopupOpener::CreateUIRoot(eng::Engine& engine) {
    eng::GameObject* root = engine.CreateObject(kUIRootName);
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->sortingOrder = kUIRootOrder;
    return root;
}

eng::GameObject* PopupOpener::FindUIRoot(eng::Engine& engine) {
    // The first match wins. An object with the right name but no Canvas, or one about to be
    // destroyed, is passed over.
    for (auto& r : engine.roots())
        if (r->name == kUIRootName && r->activeInHierarchy() && !r->destroyPending() && r->GetComponent<eng::Canvas>())
            return r.get();
    // A scene without one still shows its popups.
    return CreateUIRoot(engine);
}

namespace {
eng::GameObject* MakeInstance(eng::Engine& engine, eng::Handle<eng::GameObject>& rootHandle, const std::string& path,
                              bool active) {
    eng::GameObject* root = rootHandle.get();
    // The remembered root may be gone or waiting for destruction, and a popup placed under it
    // would go with it. The new root is written back to the caller's handle.
    if (!root || root->destroyPending()) {
        root = PopupOpener::FindUIRoot(engine);
        rootHandle = eng::MakeHandle(root);
    }
    if (path.empty()) {
        eng::Log::Error("PopupOpener: no popup template set");
        return nullptr;
    }
    eng::GameObject* popup = engine.Instantiate(path, root);
    if (!popup) {
        eng::Log::Error("PopupOpener: no popup template at " + path);
        return nullptr;
    }
    popup->SetActive(active);
    return popup;
}

eng::GameObject* OpenInstance(eng::Engine& engine, eng::Handle<eng::GameObject>& rootHandle, const std::string& path) {
    eng::GameObject* popup = MakeInstance(engine, rootHandle, path, true);
    if (!popup) return nullptr;
    // Its "Open" animation grows it from nothing; without one it would stay invisible.
    if (popup->GetComponent<eng::Animator>()) popup->SetLocalScale({0, 0, 1});
    else eng::Log::Error("popup " + path + " has no Animator: shown without its opening");
    // Must follow the instantiation under the root, because the background becomes a sibling
    // placed at the popup's index.
    if (auto* p = popup->GetComponent<Popup>()) p->Open();
    else eng::Log::Error("popup " + path + " has no Popup component");
    return popup;
}
}  // namespace

eng::GameObject* PopupOpener::UnActivePopup() {
    return MakeInstance(gameObject()->engine(), m_uiRoot, popupTemplate, false);
}

eng::GameObject* PopupOpener::OpenPopup() { return OpenInstance(gameObject()->engine(), m_uiRoot, popupTemplate); }

eng::GameObject* PopupOpener::Open(std::string_view templatePath) {
    // Starts empty, so each call looks up the root afresh and remembers nothing between scenes.
    eng::Handle<eng::GameObject> root;
    return OpenInstance(eng::Engine::current(), root, std::string(templatePath));
}
