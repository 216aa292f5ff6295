#pragma once
#include <string>

#include "Component.h"
#include "Routine.h"

namespace eng {

// A component with per-frame steps. The engine calls, per behaviour:
//   Awake       once, when its object is first active in the hierarchy
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first FixedUpdate/Update (at the start of the next frame)
//   FixedUpdate every fixed step (0.02 s of game time)
//   Update      every frame
//   LateUpdate  every frame, after routines and tweens
//   OnDisable   each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy   once, when destroyed (only if it was awoken)
// and the application events pause / focus / quit on every awoken behaviour.
// See Engine::Frame for the full frame order.
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty steps mark themselves, so the engine stops calling them (a
    // behaviour that does not step costs nothing per frame).
    virtual void FixedUpdate() { emptySteps_ |= kFixedStep; }
    virtual void Update() { emptySteps_ |= kUpdateStep; }
    virtual void LateUpdate() { emptySteps_ |= kLateStep; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this behaviour. It runs at once, up to its first
    // wait, inside this call. It stops when this behaviour's object is destroyed
    // or deactivated. A routine cannot start on an inactive object (logged).
    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(const RoutineHandle& routine);
    // Stops every routine of this behaviour started under that name.
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

private:
    friend class Engine;
    friend class GameObject;
    static constexpr unsigned char kFixedStep = 1, kUpdateStep = 2, kLateStep = 4;
    unsigned char emptySteps_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
};

}  // namespace eng
