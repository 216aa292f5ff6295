#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Behaviour.h"
#include "Math.h"

namespace eng {

class GameObject;

// What a track of a clip drives on its object.
enum class AnimProperty { scale, position, rotation, alpha, fill };

// A value at a time of the clip. Scale and position use x and y (a position's z
// stays where it is, a scale's z is 1); rotation, alpha and fill use x.
struct AnimKey {
    float time = 0;
    Vec2 value{};
};

// One property of one object, moving linearly from key to key. `path` names the
// object below the animator's own ("" is the animator's object, "Panel/Title" a
// grandchild). Before the first key the first value holds, after the last the last.
struct AnimTrack {
    std::string path;
    AnimProperty property = AnimProperty::scale;
    std::vector<AnimKey> keys;

    Vec2 Sample(float t) const;
};

// A named state's motion. A clip that does not loop holds its last values at its
// end and then moves on to `next` when that names a state.
struct AnimationClip {
    float length = 0;  // 0: the time of its last key
    bool loop = false;
    std::string next;
    std::vector<AnimTrack> tracks;

    float Length() const;
};

// An animation controller: named states ("Open", "Close", "Pressed", ...) whose
// clips play on the game clock in the update stage. It enters `defaultState`
// when it starts. Playing a state applies its first values at once, so nothing
// shows a frame of the state before.
class Animator : public Behaviour {
public:
    std::map<std::string, AnimationClip, std::less<>> states;
    std::string defaultState;

    // Plays a state from its start; false (and nothing changes) for an unknown name.
    bool Play(std::string_view state);
    // The same as Play: states are entered by the trigger of their own name.
    bool SetTrigger(std::string_view state) { return Play(state); }
    bool HasState(std::string_view state) const { return states.find(state) != states.end(); }
    bool IsInState(std::string_view state) const { return !current_.empty() && current_ == state; }
    const std::string& currentState() const { return current_; }
    // Seconds into the current state.
    float stateTime() const { return time_; }
    // A clip that does not loop has reached its end (and has no next state).
    bool finished() const;

    void Start() override;
    void Update() override;

    // Sets a property of an object as a track would (tests, tools).
    static void Apply(GameObject& target, AnimProperty property, Vec2 value);

private:
    void ApplyClip(const AnimationClip& clip, float t);
    std::string current_;
    float time_ = 0;
};

// Reads "scale", "position", "rotation", "alpha" or "fill"; false for anything else.
bool ParseAnimProperty(std::string_view name, AnimProperty& out);

}  // namespace eng
