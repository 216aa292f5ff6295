#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// A dialog opened by a PopupOpener. Opening lays a dimmed background directly
// behind it that fades in; closing plays its "Close" animation, fades the
// background out and destroys both 0.5 s later.
class Popup : public eng::Behaviour {
public:
    static constexpr float kBackgroundFadeIn = 0.4f;
    static constexpr float kBackgroundFadeOut = 0.2f;
    static constexpr float kCloseTime = 0.5f;

    eng::Color backgroundColor{10 / 255.0f, 10 / 255.0f, 10 / 255.0f, 0.6f};
    eng::Handle<eng::GameObject> m_background;

    void Open() { AddBackground(); }
    // A second call while it closes changes nothing.
    void Close();
    void AddBackground();
    void RemoveBackground();
    bool closing() const { return closing_; }

    // The popups open now (not closing), bottom to top as they are drawn.
    static std::vector<Popup*> OpenPopups(const eng::Engine& engine);
    // The topmost open popup, or null.
    static Popup* Topmost(const eng::Engine& engine);

private:
    eng::Routine DestroyLater();
    bool closing_ = false;
};
