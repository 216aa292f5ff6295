#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace eng {
class GameObject;
}

// A scene change behind a curtain: an overlay of one colour fades in with the
// loading picture on top, the scene loads, and the overlay fades out again. The
// overlay sits on its own canvas above everything and survives the scene load.
class Transition : public eng::Behaviour {
public:
    static inline eng::Handle<eng::GameObject> m_overlayRoot;
    eng::Handle<eng::GameObject> m_overlay;  // not used

    // Starts a scene change to `level` taking `duration` seconds in all. False (and
    // nothing happens) while another scene change runs: one load per change.
    static bool LoadLevel(const std::string& level, float duration, eng::Color color);
    // A scene change is running (its overlay exists).
    static bool running();
    void StartFade(const std::string& level, float duration, eng::Color fadeColor);

    static constexpr const char* kOverlayName = "TransitionOverlay";
    static constexpr int kOverlayOrder = 1000;

private:
    eng::Routine Fade(std::string level, float duration, eng::Color color);
};

// A scene change set up on an object for a button to run.
class SceneTransition : public eng::Behaviour {
public:
    std::string scene = "<Insert scene name>";
    float duration = 1;
    eng::Color color = eng::Color::black();

    bool PerformTransition() { return Transition::LoadLevel(scene, duration, color); }
};
