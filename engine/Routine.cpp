/*
 * Runs coroutine routines in stages of the frame. Start runs a routine at once up to its first
 * wait. The awaiters then call Register or StartChild to note on its RoutineState what it waits
 * for, and a later stage whose test passes resumes it. Ended routines are only marked at first;
 * Sweep frees their coroutine frames once no routine is executing, which is what lets a routine
 * stop itself or its siblings.
 */
#include "Routine.h"

#include <algorithm>
#include <exception>

#include "Behaviour.h"
#include "Engine.h"
#include "GameObject.h"
#include "Log.h"
#include "RoutineScheduler.h"

namespace eng {

double RoutineGameTime() { return Engine::current().time().time; }
double RoutineRealTime() { return Engine::current().time().realtimeSinceStartup; }

void RegisterWait(RoutineState* st, WaitKind kind, double until, std::function<bool()> cond) {
    Engine::current().routines().Register(st, kind, until, std::move(cond));
}

std::coroutine_handle<> StartChildRoutine(RoutineState* parent, Routine::handle_type child) {
    return Engine::current().routines().StartChild(parent, child);
}

// Must be called while an exception is being handled, as unhandled_exception does: the bare throw
// rethrows it to get at its type, and with none in flight it would terminate. After logging, the
// coroutine goes on to its final suspend, so a failed routine counts as done and its parent
// continues.
void LogRoutineFailure() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(Str("routine failed: ", e.what()));
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

// Returning the parent's handle transfers control straight to it inside the same Resume call,
// without waiting for a stage. The no-op handle instead gives control back to whoever resumed the
// routine.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(handle_type h) noexcept {
    RoutineState* st = h.promise().state;
    if (!st) return std::noop_coroutine();
    st->done = true;
    st->kind = WaitKind::None;
    RoutineState* p = st->parent;
    if (p && p->child == st) {
        p->child = nullptr;
        p->kind = WaitKind::None;
        if (!p->stopped && !p->done) return p->handle;  // the parent goes on at once
    }
    return std::noop_coroutine();
}

RoutineScheduler::~RoutineScheduler() {
    // Nested frames are in this list too. release() emptied the Routine each came from, so
    // destroying a parent's frame does not destroy its child's a second time.
    for (auto& s : states_)
        if (s->handle) s->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine, std::string name) {
    if (!routine) return {};
    auto h = routine.release();
    auto st = std::make_shared<RoutineState>();
    st->handle = h;
    st->owner = owner;
    st->name = std::move(name);
    // Must be set before the first resume: the awaiters copy this pointer out of the promise.
    h.promise().state = st.get();
    states_.push_back(st);
    RoutineHandle handle(st);
    Resume(st.get());
    return handle;
}

std::coroutine_handle<> RoutineScheduler::StartChild(RoutineState* parent, Routine::handle_type child) {
    auto st = std::make_shared<RoutineState>();
    st->handle = child;
    st->owner = parent->owner;
    st->name = parent->name;
    st->parent = parent;
    child.promise().state = st.get();
    parent->child = st.get();
    // No stage accepts Child, so the parent stays suspended until the child's FinalAwaiter wakes
    // it.
    parent->kind = WaitKind::Child;
    parent->frame = engine_.time().frameCount;
    parent->stage = stageSerial_;
    states_.push_back(st);
    return child;
}

void RoutineScheduler::Register(RoutineState* st, WaitKind kind, double until, std::function<bool()> cond) {
    st->kind = kind;
    st->until = until;
    st->condition = std::move(cond);
    // Both stamps hold a new wait back. A wait registered in frame 10, even for zero seconds,
    // passes RunFrameStage in frame 11 at the earliest.
    st->frame = engine_.time().frameCount;
    st->stage = stageSerial_;
}

void RoutineScheduler::Resume(RoutineState* st) {
    // A counter and not a flag, because a running routine may start another, which nests a second
    // Resume.
    ++depth_;
    st->kind = WaitKind::None;
    st->handle.resume();
    --depth_;
    if (st->done || st->stopped) dirty_ = true;
}

// Only marks, down the chain of nested routines. A routine that stops itself therefore runs on to
// its next wait and is not resumed from there.
void RoutineScheduler::MarkStopped(RoutineState* st) {
    if (st->stopped || st->done) return;
    st->stopped = true;
    dirty_ = true;
    if (st->child) MarkStopped(st->child);
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
    auto st = h.lock();
    if (!st) return;
    // Stopping a nested routine stops the routine that awaits it as well.
    RoutineState* top = st.get();
    while (top->parent && top->parent->child == top) top = top->parent;
    // Marking from the top covers the whole chain: if A awaits B and B awaits C, stopping B ends
    // all three.
    MarkStopped(top);
    Sweep();
}

void RoutineScheduler::StopNamed(Behaviour* owner, const std::string& name) {
    // Nested routines carry their parent's name, so they are skipped here and reached through the
    // parent. Every matching routine of this owner stops, not just the first.
    for (auto& s : states_)
        if (s->owner == owner && s->name == name && !s->parent) MarkStopped(s.get());
    Sweep();
}

void RoutineScheduler::StopOwner(Behaviour* owner) {
    for (auto& s : states_)
        if (s->owner == owner) MarkStopped(s.get());
    Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& s : states_) MarkStopped(s.get());
    Sweep();
}

void RoutineScheduler::Sweep() {
    if (!dirty_ || depth_ > 0) return;
    // Cleared before any frame is destroyed, so a stop requested by a local's destructor sets it
    // again and is not lost.
    dirty_ = false;
    // Dead states leave states_ before their frames are destroyed, since those destructors may
    // call back into the scheduler and change the list.
    std::vector<std::shared_ptr<RoutineState>> dead;
    std::erase_if(states_, [&](const std::shared_ptr<RoutineState>& s) {
        if (s->done || s->stopped) {
            dead.push_back(s);
            return true;
        }
        return false;
    });
    for (auto& s : dead) {
        // Every state these links point to is alive until this loop ends: a dead
        // parent's child is dead too (stopping stops the child), and `dead` holds them.
        if (s->parent && s->parent->child == s.get()) s->parent->child = nullptr;
        if (s->child && s->child->parent == s.get()) s->child->parent = nullptr;
        auto h = s->handle;
        s->handle = nullptr;
        s->stopped = s->stopped || !s->done;
        if (h) h.destroy();  // runs the destructors of the routine's locals
    }
}

template <class Pred>
void RoutineScheduler::RunStage(Pred due) {
    ++stageSerial_;
    // With the serial going from 7 to 8, waits stamped 7 may run, while those registered during
    // this stage are stamped 8 and are left for a later one.
    const uint64_t serial = stageSerial_;
    size_t n = states_.size();
    // Indexes survive the reallocation a Start inside a routine can cause. The fixed n leaves out
    // routines added meanwhile.
    for (size_t i = 0; i < n && i < states_.size(); ++i) {
        // Keep the state alive across the resume: a sweep cannot run meanwhile,
        // but the vector may grow.
        RoutineState* st = states_[i].get();
        if (st->done || st->stopped || st->stage >= serial) continue;
        if (due(*st)) Resume(st);
    }
    Sweep();
}

void RoutineScheduler::RunFrameStage() {
    const Time& t = engine_.time();
    RunStage([&](RoutineState& s) {
        // The serial alone is not enough: another stage of the same frame may have registered the
        // wait under a lower serial.
        if (s.frame >= t.frameCount) return false;
        switch (s.kind) {
            case WaitKind::NextFrame: return true;
            case WaitKind::Seconds: return t.time >= s.until;
            case WaitKind::RealSeconds: return t.realtimeSinceStartup >= s.until;
            // An empty WaitUntil condition counts as met, as calling an empty std::function would
            // throw.
            case WaitKind::Until: return !s.condition || s.condition();
            default: return false;
        }
    });
}

void RoutineScheduler::RunFixedStage() {
    // No frame check here: if two fixed steps fall in one frame, a routine that waits again in the
    // first is resumed by the second.
    RunStage([](RoutineState& s) { return s.kind == WaitKind::FixedStep; });
}

void RoutineScheduler::RunEndOfFrameStage() {
    RunStage([](RoutineState& s) { return s.kind == WaitKind::EndOfFrame; });
}

// Leaves out ended routines not yet swept. A parent and the child it awaits count as two.
size_t RoutineScheduler::liveCount() const {
    return size_t(std::count_if(states_.begin(), states_.end(),
                                [](auto& s) { return !s->done && !s->stopped; }));
}

// --- Behaviour's routine operations

RoutineHandle Behaviour::StartCoroutine(Routine routine, std::string name) {
    GameObject* go = gameObject();
    // When refused, the routine's body never runs: it is created suspended, and the Routine
    // parameter destroys its frame on return.
    if (!go || !go->activeInHierarchy() || go->destroyPending()) {
        Log::Warning(Str("routine '", name, "' not started: object '", go ? go->name : "?",
                         "' is inactive"));
        return {};
    }
    return go->engine().routines().Start(this, std::move(routine), std::move(name));
}

void Behaviour::StopCoroutine(const RoutineHandle& routine) {
    if (gameObject()) gameObject()->engine().routines().Stop(routine);
}

void Behaviour::StopCoroutine(const std::string& name) {
    if (gameObject()) gameObject()->engine().routines().StopNamed(this, name);
}

void Behaviour::StopAllCoroutines() {
    if (gameObject()) gameObject()->engine().routines().StopOwner(this);
}

}  // namespace eng
