/*
 * Builds tween states for the Tween functions and moves them forward once per frame. Start fills a
 * TweenState and hands it to the engine's manager, where Add retires a running tween on the same
 * object and channel. Step walks the list, and Advance takes each tween through its delay,
 * onstart, Capture of the from-values and then Apply until its time is up. Ending, stopping and
 * replacing only set `dead`; Prune erases the states once no pass is running, so callbacks may
 * start and stop tweens freely.
 */
#include "Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Component.h"
#include "Engine.h"
#include "GameObject.h"
#include "Log.h"

namespace eng {

// The property a tween drives. Add allows one live tween per object and channel, Value excepted.
enum class Channel : uint8_t { Move, Rotate, Scale, Value };
enum class Motion : uint8_t { To, Axes, By, Path, Shake, Punch, Value };

// The manager's list owns the state and a TweenHandle refers to it weakly, so handles expire once
// the tween is pruned.
struct TweenState {
    Handle<GameObject> target;
    Channel channel = Channel::Value;
    Motion motion = Motion::Value;
    TweenArgs args;
    Vec3 goal{};         // To: the goal; By, Shake, Punch: the amount
    Tween::Axes axes;
    std::vector<Vec3> path;
    bool leadIn = false;
    float valueFrom = 0, valueTo = 0;
    std::function<void(float)> onupdate;

    double waited = 0, elapsed = 0;
    bool started = false, backwards = false, dead = false;
    std::optional<Vec3> rest;  // a replaced shake's or punch's rest value
    Vec3 from{}, to{};         // captured at the first step of motion; rotations in z
    std::vector<Vec3> points;  // the path as run, lead-in included
    std::vector<float> lengths;  // distance along `points` to each point
};

namespace {

// Sums of float frame times drift by an ulp or two; a step that lands within this of
// the end counts as reaching it.
constexpr double kEps = 1e-6;
constexpr float kPi = 3.14159265358979323846f;

bool Gone(const GameObject* g) { return !g || g->destroyPending(); }

bool Alive(const Handle<GameObject>& h) {
    auto g = h.weak().lock();
    return !Gone(g.get());
}

Vec3 ReadPosition(const GameObject& g, bool local) { return local ? g.localPosition() : g.position(); }
void WritePosition(GameObject& g, Vec3 p, bool local) {
    if (local)
        g.SetLocalPosition(p);
    else
        g.SetPosition(p);
}
float ReadRotation(const GameObject& g, bool local) { return local ? g.localRotation() : g.rotation(); }
void WriteRotation(GameObject& g, float degrees, bool local) {
    if (local)
        g.SetLocalRotation(degrees);
    else
        g.SetRotation(degrees);
}

// The ends are exact, so a finished tween sits on its goal to the bit.
Vec3 Mix(Vec3 a, Vec3 b, float e) {
    // a + (b - a) can miss b by a rounding error, hence the explicit ends. Other values of e may
    // lie outside 0 to 1 and then extrapolate.
    if (e == 0) return a;
    if (e == 1) return b;
    return a + (b - a) * e;
}
float Mix(float a, float b, float e) {
    if (e == 0) return a;
    if (e == 1) return b;
    return a + (b - a) * e;
}

// The turn from `from` to `to` the short way, in (-180, 180].
float ShortestTurn(float from, float to) {
    // fmod keeps the sign of its first argument, so d may be anywhere in (-360, 360) here. From
    // 350 to 10 it is -340, which becomes 20; from 180 to 0 it is -180, which becomes 180.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// A swing of whole periods (about six a second) under a linearly dying envelope.
float ShakeCurve(float q, float time) {
    if (q <= 0 || q >= 1) return 0;
    // Whole periods bring the sine back to zero at the end. A time of 0.5 gives 3 periods; 0.05
    // rounds to 0 and is raised to 1, so that short shakes still swing.
    int periods = std::max(1, int(std::lround(time * 6)));
    return (1 - q) * std::sin(2 * kPi * float(periods) * q);
}

// Up to the full amount in the first tenth, then a damped swing back to rest.
float PunchCurve(float q) {
    constexpr float rise = 0.1f;
    if (q <= 0 || q >= 1) return 0;
    if (q < rise) return std::sin(q / rise * kPi / 2);
    // Both parts meet at the full amount: the rise ends on sin(pi/2) = 1 and the swing starts on
    // cos(0) = 1. At q = 0.4, s is 1/3 and the result is 4/9 * cos(pi), about -0.44, which is past
    // rest on the other side.
    float s = (q - rise) / (1 - rise);
    return (1 - s) * (1 - s) * std::cos(3 * kPi * s);
}

void ReportFailure(const TweenState& t, const char* what) {
    try {
        // Rethrows the exception being handled, so this may only be called from inside a catch
        // block; elsewhere the bare throw would terminate the program.
        throw;
    } catch (const std::exception& e) {
        Log::Error(Str("tween '", t.args.name, "' ", what, " failed: ", e.what()));
    } catch (...) {
        Log::Error(Str("tween '", t.args.name, "' ", what, " failed with an unknown exception"));
    }
}

void Invoke(const TweenState& t, const std::function<void()>& f, const CallbackTarget& target, const GameObject& obj,
            const char* what) {
    if (!f) return;
    if (target.empty() ? Gone(&obj) : !target.alive()) return;
    // An exception escaping from here would leave Step with stepping_ still true, and later calls
    // to Step would return at once.
    try {
        f();
    } catch (...) {
        ReportFailure(t, what);
    }
}

// Runs once per tween, after onstart; later loop passes reuse these values.
void Capture(TweenState& t, const GameObject& obj) {
    const bool local = t.args.islocal;
    switch (t.channel) {
        case Channel::Move: {
            Vec3 p = ReadPosition(obj, local);
            t.from = p;
            if (t.motion == Motion::To) t.to = t.goal;
            if (t.motion == Motion::By) t.to = p + t.goal;
            if (t.motion == Motion::Axes)
                t.to = {t.axes.x.value_or(p.x), t.axes.y.value_or(p.y), t.axes.z.value_or(p.z)};
            if (t.motion == Motion::Path) {
                t.points.clear();
                // The current position becomes a point of the path, so the lead-in shares the time
                // and the constant speed of the whole run.
                if (t.leadIn) t.points.push_back(p);
                t.points.insert(t.points.end(), t.path.begin(), t.path.end());
                // Running totals: points (0,0), (3,0), (3,4) give lengths 0, 3, 7.
                t.lengths.assign(1, 0.0f);
                for (size_t i = 1; i < t.points.size(); ++i)
                    t.lengths.push_back(t.lengths.back() + Vec3::Distance(t.points[i - 1], t.points[i]));
            }
            break;
        }
        case Channel::Rotate: {
            float r = ReadRotation(obj, local);
            // The object may be tilted by the shake this one replaced, so the older rest angle is
            // used instead of the current one.
            if (t.motion == Motion::Shake && t.rest) r = t.rest->z;
            t.from = {0, 0, r};
            // The end may lie outside one turn: from 350 to a goal of 10 it is 370, so the mix
            // goes 20 degrees forward. Apply writes the plain goal at the end.
            if (t.motion == Motion::To) t.to = {0, 0, r + ShortestTurn(r, t.goal.z)};
            if (t.motion == Motion::By) t.to = {0, 0, r + t.goal.z};
            break;
        }
        case Channel::Scale:
            t.from = (t.motion == Motion::Punch && t.rest) ? *t.rest : obj.localScale();
            t.to = t.goal;
            break;
        case Channel::Value: break;
    }
}

Vec3 PathPoint(const TweenState& t, float e) {
    const auto& pts = t.points;
    // Never empty here: MoveToPath turns away empty paths, and Capture has filled `points` before
    // the first Apply.
    if (pts.size() == 1 || e == 0) return pts.front();
    if (e == 1) return pts.back();
    const float total = t.lengths.back();
    if (total <= 0) return e < 1 ? pts.front() : pts.back();
    // Beyond the ends (overshooting eases) the first or last segment is extended.
    const float d = e * total;
    // The first length beyond d closes the segment wanted, so step back one. With lengths 0, 3, 7
    // and d = 5 the search gives 2, hence segment 1 and u = (5 - 3) / 4 = 0.5.
    size_t i = size_t(std::upper_bound(t.lengths.begin(), t.lengths.end(), d) - t.lengths.begin());
    // A negative d lands on the first segment with u below 0, and a d past the total on the last
    // with u above 1. There are at least two points here, so size() - 2 cannot wrap.
    i = std::clamp<size_t>(i == 0 ? 0 : i - 1, 0, pts.size() - 2);
    float seg = t.lengths[i + 1] - t.lengths[i];
    // Repeated points make a segment of no length, which must not be divided by.
    float u = seg > 0 ? (d - t.lengths[i]) / seg : 0;
    return pts[i] + (pts[i + 1] - pts[i]) * u;
}

// Puts the object where the tween is at forward progress q.
void Apply(TweenState& t, GameObject& obj, float q) {
    const bool local = t.args.islocal;
    const float e = Ease(t.args.easetype, q);
    switch (t.motion) {
        case Motion::To:
        case Motion::Axes:
        case Motion::By:
            if (t.channel == Channel::Move) WritePosition(obj, Mix(t.from, t.to, e), local);
            if (t.channel == Channel::Scale) obj.SetLocalScale(Mix(t.from, t.to, e));
            if (t.channel == Channel::Rotate) {
                // A rotate-to ends on the angle asked for, not on its short-way twin.
                bool exactGoal = t.motion == Motion::To && e == 1;
                WriteRotation(obj, exactGoal ? t.goal.z : Mix(t.from.z, t.to.z, e), local);
            }
            break;
        case Motion::Path: WritePosition(obj, PathPoint(t, e), local); break;
        case Motion::Shake: {
            float s = ShakeCurve(q, t.args.time);
            WriteRotation(obj, s == 0 ? t.from.z : t.from.z + t.goal.z * s, local);
            break;
        }
        case Motion::Punch: {
            float s = PunchCurve(q);
            obj.SetLocalScale(s == 0 ? t.from : t.from + t.goal * s);
            break;
        }
        case Motion::Value:
            if (!t.onupdate) break;
            // A failing onupdate is logged and the tween goes on, so it is called again at the
            // next step.
            try {
                t.onupdate(Mix(t.valueFrom, t.valueTo, e));
            } catch (...) {
                ReportFailure(t, "onupdate");
            }
            break;
    }
}

bool ReturnsToRest(Motion m) { return m == Motion::Shake || m == Motion::Punch; }

// Negative, infinite and NaN times become 0, which Advance finishes in one step of motion.
float Sane(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }

TweenHandle Start(GameObject* obj, Channel channel, Motion motion, TweenArgs&& args, const char* kind,
                  const std::function<void(TweenState&)>& fill = {}) {
    if (!obj) {
        Log::Warning(Str(kind, " tween '", args.name, "' has no object"));
        return {};
    }
    if (obj->destroyPending()) return {};  // it would end at its first step anyway
    auto t = std::make_shared<TweenState>();
    t->target = obj->handle();
    t->channel = channel;
    t->motion = motion;
    t->args = std::move(args);
    t->args.time = Sane(t->args.time);
    t->args.delay = Sane(t->args.delay);
    // Called before Start returns, so the callers' lambdas can safely capture their parameters by
    // reference.
    if (fill) fill(*t);
    return obj->engine().tweens().Add(std::move(t));
}

}  // namespace

// --- CallbackTarget, TweenHandle

CallbackTarget::CallbackTarget(GameObject* g) : set_(true) {
    // A null pointer still sets set_, so the callback is skipped instead of falling back on the
    // tweened object.
    if (g) object_ = g->weak_from_this();
}

CallbackTarget::CallbackTarget(Component* c) : set_(true) {
    if (c) component_ = c->weak_from_this();
}

bool CallbackTarget::alive() const {
    if (auto g = object_.lock()) return !g->destroyPending();
    // The object is checked as well, since it can be marked for destruction while its component is
    // not.
    if (auto c = component_.lock()) return !c->destroyPending() && !Gone(c->gameObject());
    return false;
}

bool TweenHandle::running() const {
    auto s = s_.lock();
    return s && !s->dead && Alive(s->target);
}

// --- the Tween functions

namespace Tween {

TweenHandle MoveTo(GameObject* obj, Vec3 position, TweenArgs args) {
    return Start(obj, Channel::Move, Motion::To, std::move(args), "MoveTo", [&](TweenState& t) { t.goal = position; });
}

TweenHandle MoveToAxes(GameObject* obj, Axes position, TweenArgs args) {
    return Start(obj, Channel::Move, Motion::Axes, std::move(args), "MoveToAxes",
                 [&](TweenState& t) { t.axes = position; });
}

TweenHandle MoveBy(GameObject* obj, Vec3 amount, TweenArgs args) {
    return Start(obj, Channel::Move, Motion::By, std::move(args), "MoveBy", [&](TweenState& t) { t.goal = amount; });
}

TweenHandle MoveToPath(GameObject* obj, std::vector<Vec3> path, bool movetopath, TweenArgs args) {
    // Returns before Add, so a move already running on the object is left alone.
    if (path.empty()) {
        Log::Warning(Str("MoveToPath tween '", args.name, "' on '", obj ? obj->name : "?", "' has no points"));
        return {};
    }
    return Start(obj, Channel::Move, Motion::Path, std::move(args), "MoveToPath", [&](TweenState& t) {
        t.path = std::move(path);
        t.leadIn = movetopath;
    });
}

TweenHandle ScaleTo(GameObject* obj, Vec3 scale, TweenArgs args) {
    return Start(obj, Channel::Scale, Motion::To, std::move(args), "ScaleTo", [&](TweenState& t) { t.goal = scale; });
}

TweenHandle RotateTo(GameObject* obj, Vec3 rotation, TweenArgs args) {
    return Start(obj, Channel::Rotate, Motion::To, std::move(args), "RotateTo",
                 [&](TweenState& t) { t.goal = rotation; });
}

TweenHandle RotateBy(GameObject* obj, Vec3 amount, TweenArgs args) {
    return Start(obj, Channel::Rotate, Motion::By, std::move(args), "RotateBy", [&](TweenState& t) { t.goal = amount; });
}

TweenHandle ShakeRotation(GameObject* obj, Vec3 amount, TweenArgs args) {
    return Start(obj, Channel::Rotate, Motion::Shake, std::move(args), "ShakeRotation",
                 [&](TweenState& t) { t.goal = amount; });
}

TweenHandle PunchScale(GameObject* obj, Vec3 amount, TweenArgs args) {
    return Start(obj, Channel::Scale, Motion::Punch, std::move(args), "PunchScale",
                 [&](TweenState& t) { t.goal = amount; });
}

TweenHandle ValueTo(GameObject* obj, float from, float to, std::function<void(float)> onupdate, TweenArgs args) {
    return Start(obj, Channel::Value, Motion::Value, std::move(args), "ValueTo", [&](TweenState& t) {
        t.valueFrom = from;
        t.valueTo = to;
        t.onupdate = std::move(onupdate);
    });
}

void Stop(const TweenHandle& tween) {
    if (auto s = tween.state().lock()) s->dead = true;
}

void Stop(GameObject* obj) {
    if (obj) obj->engine().tweens().Stop(obj, nullptr);
}

void Stop(GameObject* obj, std::string_view name) {
    if (obj) obj->engine().tweens().Stop(obj, &name);
}

// With no object to lead to an engine, the current one is used.
void StopByName(std::string_view name) { Engine::current().tweens().StopByName(name); }

int Count(GameObject* obj) { return obj ? obj->engine().tweens().Count(obj) : 0; }

}  // namespace Tween

// --- TweenManager

TweenManager::TweenManager(Engine& e) : engine_(e) {}
TweenManager::~TweenManager() = default;

TweenHandle TweenManager::Add(std::shared_ptr<TweenState> t) {
    if (t->channel != Channel::Value) {
        for (auto& old : tweens_) {
            // Dead tweens can still be in the list until the next Prune; they must not pass on a
            // rest value.
            if (old->dead || old->channel != t->channel || !(old->target == t->target)) continue;
            old->dead = true;
            // A replaced punch still waiting out its delay has captured nothing, so it hands on
            // what it inherited. If A rests at 1, B replaces A, and C replaces B before B starts,
            // C still settles on 1.
            if (ReturnsToRest(t->motion) && ReturnsToRest(old->motion))
                t->rest = old->started ? std::optional<Vec3>(old->from) : old->rest;
        }
    }
    tweens_.push_back(t);
    return TweenHandle(t);
}

void TweenManager::Step() {
    // A callback that steps the manager again must not advance tweens twice in one frame.
    if (stepping_) return;
    stepping_ = true;
    const float dt = engine_.time().deltaTime;
    // Tweens added by callbacks during this stage take their first step next frame.
    const size_t n = tweens_.size();
    // Walks by index because an Add from a callback can reallocate the vector and invalidate
    // iterators.
    for (size_t i = 0; i < n; ++i) {
        // The vector may grow meanwhile, but nothing is removed until the stage ends.
        TweenState* t = tweens_[i].get();
        if (t->dead) continue;
        // The strong reference keeps the object in memory through the callbacks, even when one of
        // them destroys it.
        auto obj = t->target.weak().lock();
        if (Gone(obj.get())) {
            t->dead = true;
            continue;
        }
        if (!obj->activeInHierarchy()) continue;
        Advance(*t, *obj, dt);
    }
    stepping_ = false;
    Prune();
}

void TweenManager::Advance(TweenState& t, GameObject& obj, float dt) {
    if (!t.started) {
        // The time counted beyond the delay is not carried into the motion. With a delay of 0.05
        // and frames of 0.02, three steps count up to 0.06 and the fourth is the first to move.
        if (t.waited + kEps < t.args.delay) {
            t.waited += dt;
            return;
        }
        t.started = true;
        Invoke(t, t.args.onstart, t.args.onstarttarget, obj, "onstart");
        // onstart may have stopped or replaced this tween or destroyed its object; then nothing is
        // captured or moved.
        if (t.dead || Gone(&obj)) return;
        Capture(t, obj);
    }
    t.elapsed += dt;
    const bool end = t.elapsed + kEps >= t.args.time;
    // A time of 0 always counts as the end, so it is never the divisor.
    const float p = end ? 1.0f : float(t.elapsed / t.args.time);
    // The way back mirrors the progress, so it retraces the same eased curve in reverse.
    Apply(t, obj, t.backwards ? 1 - p : p);
    // onupdate can stop its own tween inside Apply; it then neither loops nor completes.
    if (!end || t.dead) return;
    switch (t.args.looptype) {
        case LoopType::none:
            // Set before the callback, so the handle already reports it as not running, and a
            // tween started there finds nothing to replace.
            t.dead = true;
            Invoke(t, t.args.oncomplete, t.args.oncompletetarget, obj, "oncomplete");
            break;
        case LoopType::pingPong:
            t.backwards = !t.backwards;
            [[fallthrough]];
        case LoopType::loop:
            // The overshoot goes into the next pass to keep loops in time: 0.52 elapsed of 0.5
            // starts it at 0.02. kEps can end a pass a hair early, hence the floor at 0.
            t.elapsed = std::max(0.0, t.elapsed - t.args.time);
            break;
    }
}

void TweenManager::Prune() {
    // Erasing during a pass would shift the indexes and free the state in use; Step prunes once it
    // is done.
    if (stepping_) return;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->dead; });
}

void TweenManager::Clear() {
    // Called from a callback, this only marks the tweens; the pass under way skips them and they
    // are erased after it.
    for (auto& t : tweens_) t->dead = true;
    Prune();
}

size_t TweenManager::count() const {
    // A tween whose target has gone is not `dead` until Step next meets it, so the target is asked
    // too.
    return size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                [](const std::shared_ptr<TweenState>& t) { return !t->dead && Alive(t->target); }));
}

void TweenManager::Stop(GameObject* obj, const std::string_view* name) {
    for (auto& t : tweens_)
        if (t->target == obj && (!name || t->args.name == *name)) t->dead = true;
}

void TweenManager::StopByName(std::string_view name) {
    for (auto& t : tweens_)
        if (t->args.name == name) t->dead = true;
}

int TweenManager::Count(GameObject* obj) const {
    return int(std::count_if(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenState>& t) {
        return !t->dead && t->target == obj && Alive(t->target);
    }));
}

}  // namespace eng
