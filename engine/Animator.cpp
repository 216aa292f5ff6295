/*
 * Plays named clips on a game object and its children. Start begins the default state, and Update
 * moves the clock on, samples each track of the current clip and writes the values to their
 * targets. At its end a clip loops, hands over to its next state or holds its last values. The
 * state name and the time within its clip are all the progress that is kept, and without a known
 * current state Update does nothing.
 */
#include "Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine.h"
#include "GameObject.h"
#include "SpriteRenderer.h"
#include "UIGraphic.h"
#include "UIImage.h"

namespace eng {

// Interpolates linearly between the keys around t and holds the first and last values outside
// them. Keys must be in rising time order. With x = 1 at time 0 and x = 2 at 0.5, t = 0.25 gives k
// = 0.5 and x = 1.5.
Vec2 AnimTrack::Sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimKey& a = keys[i - 1];
        const AnimKey& b = keys[i];
        // Stops at the first key not before t. Two inner keys with the same time thus make a jump:
        // at that time the earlier one counts, just after it the later one.
        if (t > b.time) continue;
        float span = b.time - a.time;
        float k = span > 0 ? (t - a.time) / span : 1;
        return {a.value.x + (b.value.x - a.value.x) * k, a.value.y + (b.value.y - a.value.y) * k};
    }
    return keys.back().value;
}

// A positive length set on the clip wins, even over later keys. Otherwise the clip lasts until the
// latest final key of its tracks, or 0 without keys.
float AnimationClip::Length() const {
    if (length > 0) return length;
    float end = 0;
    for (auto& t : tracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    return end;
}

// Leaves `out` untouched when the name is unknown.
bool ParseAnimProperty(std::string_view name, AnimProperty& out) {
    if (name == "scale") out = AnimProperty::scale;
    else if (name == "position") out = AnimProperty::position;
    else if (name == "rotation") out = AnimProperty::rotation;
    else if (name == "alpha") out = AnimProperty::alpha;
    else if (name == "fill") out = AnimProperty::fill;
    else return false;
    return true;
}

// Rotation, alpha and fill use only v.x. Alpha and fill do nothing on a target that lacks the
// component they act on.
void Animator::Apply(GameObject& target, AnimProperty property, Vec2 v) {
    switch (property) {
        case AnimProperty::scale: target.SetLocalScale({v.x, v.y, 1}); break;
        case AnimProperty::position: {
            // Tracks carry only x and y, so the target's own z is read back and kept.
            Vec3 p = target.localPosition();
            target.SetLocalPosition({v.x, v.y, p.z});
            break;
        }
        case AnimProperty::rotation: target.SetLocalRotation(v.x); break;
        case AnimProperty::alpha: {
            float a = std::clamp(v.x, 0.0f, 1.0f);
            if (auto* g = target.GetComponent<UIGraphic>()) g->color.a = a;
            if (auto* s = target.GetComponent<SpriteRenderer>()) s->color.a = a;
            break;
        }
        case AnimProperty::fill:
            if (auto* i = target.GetComponent<UIImage>()) i->fillAmount = std::clamp(v.x, 0.0f, 1.0f);
            break;
    }
}

// Restarts the clip even if it is already playing, and applies its first values at once instead of
// waiting for the next Update. An unknown state returns false and leaves the current one running.
bool Animator::Play(std::string_view state) {
    auto it = states.find(state);
    if (it == states.end()) return false;
    current_ = it->first;
    time_ = 0;
    ApplyClip(it->second, 0);
    return true;
}

// True as well when no known state is current. A clip that loops or names a next state never
// counts as finished.
bool Animator::finished() const {
    auto it = states.find(current_);
    if (it == states.end()) return true;
    const AnimationClip& c = it->second;
    return !c.loop && c.next.empty() && time_ >= c.Length();
}

void Animator::Start() {
    // A state chosen by Play before Start is kept; the default fills in only when there is none.
    if (current_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    auto it = states.find(current_);
    if (it == states.end()) return;
    const AnimationClip* clip = &it->second;
    float length = clip->Length();
    time_ += gameObject()->engine().time().deltaTime;
    if (time_ < length) return ApplyClip(*clip, time_);
    // The length check keeps fmod from dividing by zero; a looping clip of length 0 is held like
    // any other.
    if (clip->loop && length > 0) {
        // Keeps the overshoot so loops do not drift: at length 2, a time of 2.3 becomes 0.3.
        time_ = std::fmod(time_, length);
        return ApplyClip(*clip, time_);
    }
    // The end of a clip that holds: its last values exactly, then the next state.
    ApplyClip(*clip, length);
    if (!clip->next.empty() && HasState(clip->next)) {
        // Read before Play, which resets the time to 0. If a clip of length 1 ends at 1.1, the
        // next one continues from 0.1; its opening values show in this update and the carried time
        // counts from the following one.
        float over = time_ - length;
        Play(std::string(clip->next));
        time_ = over;
    } else {
        // Pinned to the end, so the time stops growing and finished() sees it reached.
        time_ = length;
    }
}

void Animator::ApplyClip(const AnimationClip& clip, float t) {
    GameObject* self = gameObject();
    for (auto& track : clip.tracks) {
        // An empty path means the animator's own object. Children are looked up on every call, and
        // a track whose child is not found is skipped while the others still apply.
        GameObject* target = track.path.empty() ? self : self->FindChild(track.path);
        if (target && !track.keys.empty()) Apply(*target, track.property, track.Sample(t));
    }
}

}  // namespace eng
