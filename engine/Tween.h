#pragma once
// Tweens: a value of a scene object (position, rotation, scale, or any float)
// driven from its current state to a goal over time, with start and completion
// callbacks. Game code starts them through the Tween functions below:
//
//   Tween::MoveTo(piece, target, {.time = swapTime, .easetype = EaseType::linear,
//                                 .onstart = [this] { OnStartSwap(); },
//                                 .oncomplete = [this, forced] { OnCompleteSwap(forced); }});
//
// Rules (all tweens run in stage 6 of the frame, see Engine::Frame):
// - A tween lives on its target object. Once the target is destroyed (or marked for
//   destruction) the tween ends silently: no callback runs. While the target is
//   inactive in the hierarchy the tween does not advance, its delay included; it goes
//   on where it was when the target is active again.
// - A tween's first step is in the tween stage of the frame it was created in when it
//   was created before that stage (in Update, in a routine, between frames), else in
//   the next frame's (created by a tween callback, in LateUpdate, ...). Nothing is
//   called and nothing moves inside the call that creates it.
// - `delay`: the first steps only count time; once `delay` seconds have been counted
//   (whole frames), the next step is the first step of motion. That step runs onstart,
//   then captures the from-values from the object's current state (so onstart may
//   still place the object), then applies the first increment.
// - Each step adds deltaTime (game time) to the elapsed time and applies
//   ease(min(elapsed / time, 1)). The step in which elapsed reaches `time` sets the
//   final value exactly, then: loop none ends the tween and runs oncomplete; loop
//   restarts from the captured from-values; pingPong plays backwards (and forwards
//   again), each way taking `time`. Looping tweens never complete. `time` 0 finishes
//   in its first step.
// - Conflicts: position, rotation and scale are channels. A new move tween (MoveTo,
//   MoveToAxes, MoveBy, MoveToPath) replaces, silently and at once, a running move
//   tween on the same object; rotate tweens (RotateTo, RotateBy, ShakeRotation) and
//   scale tweens (ScaleTo, PunchScale) likewise. Different channels and value tweens
//   coexist. A shake or punch that replaces a shake or punch returns to the rest value
//   of the one it replaced, so repeated punches never leave the object inflated.
// - Callbacks run on a target: by default the tweened object, else `onstarttarget` /
//   `oncompletetarget` (an object or a component). When that target is gone or marked
//   for destruction, the callback is skipped; the tween itself goes on / ends as usual.
//   Point the target at the component whose members the callable uses when that
//   component can be destroyed before its object. Parameters are captured by the callable.
// - Stopping a tween (Stop, or a replacement) leaves the value where it is and runs
//   no callback.
// - Moves and rotations are in world space unless `islocal`; scale is always local.
//   Rotation is about the screen axis in degrees (the z of the Vec3 amounts).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Ease.h"
#include "Handle.h"
#include "Math.h"

namespace eng {

class Engine;
class GameObject;
class Component;
struct TweenState;

enum class LoopType { none, loop, pingPong };

// The object or component a tween callback runs on (weakly held).
class CallbackTarget {
public:
    CallbackTarget() = default;
    CallbackTarget(std::nullptr_t) {}
    CallbackTarget(GameObject* g);
    CallbackTarget(Component* c);
    template <class T>
    CallbackTarget(const Handle<T>& h) {
        set_ = true;
        if constexpr (std::is_base_of_v<GameObject, T>)
            object_ = h.weak();
        else
            component_ = std::weak_ptr<Component>(h.weak());
    }
    bool empty() const { return !set_; }
    // Exists and is not marked for destruction.
    bool alive() const;

private:
    std::weak_ptr<GameObject> object_;
    std::weak_ptr<Component> component_;
    bool set_ = false;
};

struct TweenArgs {
    std::string name;  // to stop it by
    float time = 1;    // seconds of game time
    float delay = 0;
    EaseType easetype = EaseType::easeOutExpo;  // ignored by shake and punch
    LoopType looptype = LoopType::none;
    bool islocal = false;
    std::function<void()> onstart;
    CallbackTarget onstarttarget;
    std::function<void()> oncomplete;
    CallbackTarget oncompletetarget;
};

// A weak reference to a tween.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> s) : s_(std::move(s)) {}
    // Neither finished, stopped, replaced nor ended by its target's destruction.
    bool running() const;
    const std::weak_ptr<TweenState>& state() const { return s_; }

private:
    std::weak_ptr<TweenState> s_;
};

namespace Tween {

// Some axes of a position; the others are left to themselves.
struct Axes {
    std::optional<float> x, y, z;
};

TweenHandle MoveTo(GameObject* obj, Vec3 position, TweenArgs args = {});
TweenHandle MoveToAxes(GameObject* obj, Axes position, TweenArgs args = {});
TweenHandle MoveBy(GameObject* obj, Vec3 amount, TweenArgs args = {});
// Along the polyline at constant speed over its whole length. With `movetopath` the
// object first travels from where it is to the first point, as part of the same run;
// without, it starts on the first point.
TweenHandle MoveToPath(GameObject* obj, std::vector<Vec3> path, bool movetopath, TweenArgs args = {});
TweenHandle ScaleTo(GameObject* obj, Vec3 scale, TweenArgs args = {});
// To `rotation.z` degrees the short way round; ends exactly on the value given.
TweenHandle RotateTo(GameObject* obj, Vec3 rotation, TweenArgs args = {});
TweenHandle RotateBy(GameObject* obj, Vec3 amount, TweenArgs args = {});
// Swings about the rotation it starts from, up to `amount.z` degrees, dying away to
// end exactly on that rotation. No randomness.
TweenHandle ShakeRotation(GameObject* obj, Vec3 amount, TweenArgs args = {});
// Jumps to scale + amount, then swings back and settles exactly on the start scale.
TweenHandle PunchScale(GameObject* obj, Vec3 amount, TweenArgs args = {});
// Any float (an alpha, a fill amount): `onupdate` gets each value; it lives on `obj`.
TweenHandle ValueTo(GameObject* obj, float from, float to, std::function<void(float)> onupdate,
                    TweenArgs args = {});

void Stop(const TweenHandle& tween);
void Stop(GameObject* obj);                          // every tween on the object
void Stop(GameObject* obj, std::string_view name);   // the object's tweens of that name
void StopByName(std::string_view name);              // that name, on any object
// Running tweens on the object.
int Count(GameObject* obj);

}  // namespace Tween

// Runs the tweens of the current scene (stage 6 of the frame).
class TweenManager {
public:
    explicit TweenManager(Engine& e);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Step();
    // Ends every tween silently.
    void Clear();
    // Running tweens whose targets still exist.
    size_t count() const;

    // --- used by the Tween functions
    TweenHandle Add(std::shared_ptr<TweenState> t);
    // Every tween on `obj`, or only those named `*name`.
    void Stop(GameObject* obj, const std::string_view* name);
    void StopByName(std::string_view name);
    int Count(GameObject* obj) const;

private:
    void Advance(TweenState& t, GameObject& obj, float dt);
    void Prune();

    Engine& engine_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    bool stepping_ = false;
};

}  // namespace eng
