/*
 * Owns the object tree and drives behaviours through their life and their steps in each frame.
 * Attaching or activating a behaviour wakes it and queues it in pendingStart_; RunStarts later
 * marks it started, which RunStep requires before stepping it. Destroy only marks and queues,
 * while FlushDestroyed runs the callbacks, unlinks and frees. A scene change likewise waits in
 * pendingScene_ until the frame's steps are over. Frame and the application events make this
 * engine the current one while callbacks run, then restore the one before.
 */
#include "Engine.h"

#include <algorithm>
#include <cassert>

#include "Behaviour.h"
#include "Log.h"
#include "RoutineScheduler.h"
#include "SettingsStore.h"
#include "Tween.h"

namespace eng {

Engine* Engine::current_ = nullptr;

namespace {
// The engine that was current before the newest one was constructed; the destructor hands back to
// it.
Engine* previousEngine = nullptr;
}

Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>(*this)), tweens_(std::make_unique<TweenManager>(*this)) {
    previousEngine = current_;
    current_ = this;
}

Engine::~Engine() {
    tearingDown_ = true;
    Engine* saved = current_;
    // Callbacks may look the engine up through current(), so it has to be this one during
    // teardown.
    current_ = this;
    // Everything goes, persistent objects included, with their callbacks.
    auto roots = roots_;
    for (auto& r : roots) Destroy(r.get());
    // This runs OnDisable and OnDestroy, so routines, tweens and settings must still exist;
    // settings are flushed later to include what those callbacks change.
    FlushDestroyed();
    routines_->StopAll();
    tweens_->Clear();
    if (settings_) settings_->Flush();
    roots_.clear();
    routines_.reset();
    current_ = (saved == this) ? previousEngine : saved;
}

Engine& Engine::current() {
    assert(current_ && "no engine");
    return *current_;
}

bool Engine::hasCurrent() { return current_ != nullptr; }

SettingsStore& Engine::settings() {
    if (!settings_) settings_ = std::make_unique<SettingsStore>(dataDir_.empty() ? std::filesystem::path() : dataDir_ / "settings.json");
    return *settings_;
}

void Engine::SetDataDir(std::filesystem::path dir) {
    dataDir_ = std::move(dir);
    // The next settings() call builds a store for the new directory; references from earlier calls
    // end here.
    settings_.reset();
}

// --- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    // The tree holds the owning pointer; the raw pointer returned is good until FlushDestroyed
    // frees the object.
    auto g = std::shared_ptr<GameObject>(new GameObject(*this, std::move(name)));
    g->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(g);
    g->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    return g.get();
}

namespace {
GameObject* FindIn(const std::vector<std::shared_ptr<GameObject>>& list, std::string_view n) {
    for (auto& g : list) {
        if (!g->activeInHierarchy() || g->destroyPending()) continue;
        if (g->name == n) return g.get();
        if (auto* r = FindIn(g->children(), n)) return r;
    }
    return nullptr;
}
}  // namespace

GameObject* Engine::Find(std::string_view n) const {
    // A slash makes it a path: "A/B/C" asks each active root named A for "B/C" until one yields an
    // active object. A plain name searches the whole tree, parents before children.
    if (n.find('/') != std::string_view::npos) {
        auto slash = n.find('/');
        for (auto& r : roots_) {
            if (r->name != n.substr(0, slash) || !r->activeInHierarchy()) continue;
            if (auto* g = r->FindChild(n.substr(slash + 1)); g && g->activeInHierarchy()) return g;
        }
        return nullptr;
    }
    return FindIn(roots_, n);
}

// Registers a behaviour for stepping at once but wakes it only on an active object; otherwise
// ActivateComponents wakes it later.
void Engine::OnComponentAttached(Component* c) {
    if (!c->IsBehaviour()) return;
    auto* b = static_cast<Behaviour*>(c);
    behaviours_.push_back(b);
    fixedSteppers_.push_back(b);
    updaters_.push_back(b);
    lateUpdaters_.push_back(b);
    GameObject* g = c->gameObject();
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    // Set before the call, so an activation from within Awake does not wake it a second time.
    b->awoken_ = true;
    b->Awake();
    // Awake may have disabled, destroyed or deactivated it, so the state is tested again.
    if (b->enabled_ && !c->destroyPending_ && g->activeInHierarchy()) {
        b->enabledCalled_ = true;
        b->OnEnable();
    }
    // Queued even when disabled; RunStarts holds it back until it is enabled.
    pendingStart_.push_back(b);
}

// Wakes and enables the object's own behaviours, then descends, so parents wake before children.
// awoken_ and enabledCalled_ record what was delivered, so a repeated call does not deliver it
// twice.
void Engine::ActivateComponents(GameObject* obj) {
    if (!obj->activeInHierarchy_ || obj->destroyPending_) return;
    // Callbacks may change the components and children: the copies keep the loops valid, and self
    // keeps the object alive.
    auto self = obj->shared_from_this();
    auto comps = obj->components_;
    for (auto& c : comps) {
        if (!c->IsBehaviour() || c->destroyPending_ || !obj->activeInHierarchy_) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
            if (!b->started_) pendingStart_.push_back(b);
        }
        if (b->enabled_ && !b->enabledCalled_ && obj->activeInHierarchy_) {
            b->enabledCalled_ = true;
            b->OnEnable();
        }
    }
    auto kids = obj->children_;
    for (auto& ch : kids) ActivateComponents(ch.get());
}

// Covers this object's components, not its children. Routines stop even where OnEnable was not
// delivered, and before OnDisable runs.
void Engine::DeactivateComponents(GameObject* obj) {
    auto comps = obj->components_;
    for (auto& c : comps) {
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        routines_->StopOwner(b);
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            b->OnDisable();
        }
    }
}

// Compares enabled_ with what was last delivered, so setting the same value again calls nothing.
// On an inactive object OnEnable is left to ActivateComponents. Unlike deactivation, this path
// does not stop routines.
void Engine::BehaviourEnabledChanged(Behaviour* b) {
    GameObject* g = b->gameObject();
    if (!g->activeInHierarchy() || b->destroyPending_) return;
    if (b->enabled_ && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        b->OnEnable();
        // It may already be waiting in the queue; RunStarts skips the second entry once started_
        // is set.
        if (!b->started_) pendingStart_.push_back(b);
    } else if (!b->enabled_ && b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->OnDisable();
    }
}

// Marks the whole subtree now, so searches and steps skip it from here on. Only the top object is
// queued, because its subtree goes with it, and the mark prevents queueing it twice.
void Engine::Destroy(GameObject* obj) {
    if (!obj || obj->destroyPending_) return;
    std::vector<GameObject*> all;
    CollectDestroyed(obj, all);
    for (auto* g : all) {
        g->destroyPending_ = true;
        for (auto& c : g->components_) c->destroyPending_ = true;
    }
    destroyQueue_.push_back(obj);
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyPending_) return;
    c->destroyPending_ = true;
    destroyComponentQueue_.push_back(c);
}

void Engine::CollectDestroyed(GameObject* obj, std::vector<GameObject*>& out) {
    out.push_back(obj);
    for (auto& ch : obj->children_) CollectDestroyed(ch.get(), out);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Scene changes keep or destroy whole root trees, so the mark goes on the root.
    obj->root()->persistent_ = true;
}

// Works in two passes, so every behaviour in the subtree has been disabled before the first
// OnDestroy. The shared pointers in comps keep the components alive if a callback changes the
// tree.
void Engine::CallDestroyCallbacks(GameObject* obj) {
    std::vector<GameObject*> all;
    CollectDestroyed(obj, all);
    std::vector<std::shared_ptr<Component>> comps;
    for (auto* g : all)
        for (auto& c : g->components_) comps.push_back(c);
    for (auto& c : comps) {
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        routines_->StopOwner(b);
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            b->OnDisable();
        }
    }
    for (auto& c : comps) {
        if (!c->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(c.get());
        if (b->awoken_) {
            b->awoken_ = false;
            b->OnDestroy();
        }
    }
}

void Engine::FlushDestroyed() {
    // Callbacks may destroy more; keep going until nothing is left.
    std::vector<std::shared_ptr<GameObject>> graveyard;
    // Unlinked objects and components stay alive here until the engine's lists, which hold raw
    // pointers, have been swept.
    std::vector<std::shared_ptr<Component>> deadComponents;
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        // Taking the queue over first lets destroys made by callbacks collect in an empty one, for
        // the next round of the loop.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto* obj : queue) {
            auto keep = obj->shared_from_this();
            CallDestroyCallbacks(obj);
            auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
            std::erase(list, keep);
            graveyard.push_back(keep);
        }
        auto cqueue = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto* c : cqueue) {
            GameObject* g = c->gameObject_;
            if (!g) continue;
            auto keep = c->shared_from_this();
            if (c->IsBehaviour()) {
                auto* b = static_cast<Behaviour*>(c);
                routines_->StopOwner(b);
                // If the owner went in this same flush, the callbacks have already run; the
                // cleared flags keep them from running twice.
                if (b->enabledCalled_) {
                    b->enabledCalled_ = false;
                    b->OnDisable();
                }
                if (b->awoken_) {
                    b->awoken_ = false;
                    b->OnDestroy();
                }
            }
            std::erase(g->components_, keep);
            deadComponents.push_back(keep);
        }
    }
    if (graveyard.empty() && deadComponents.empty()) return;
    auto gone = [](Behaviour* b) { return b->destroyPending_; };
    std::erase_if(behaviours_, gone);
    for (auto* list : {&fixedSteppers_, &updaters_, &lateUpdaters_}) std::erase_if(*list, gone);
    std::erase_if(pendingStart_, gone);
    routines_->Sweep();
    // Frees the objects; handles to them read as empty from here on.
    graveyard.clear();
    deadComponents.clear();
}

// --- frame loop

template <class F>
void Engine::RunStep(std::vector<Behaviour*>& list, unsigned char emptyBit, F&& f) {
    bool empties = false;
    // The count is taken once, so behaviours attached during a step wait for the next one, and
    // indexing survives reallocation. The second bound covers a list that shrinks meanwhile.
    for (size_t i = 0, n = list.size(); i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        if (b->destroyPending_ || !b->started_ || !b->enabled_ || !b->objectActive_) continue;
        f(b);
        empties |= (b->emptySteps_ & emptyBit) != 0;
    }
    // A base-class empty step sets its bit when called. Removal waits until the loop is over so
    // that no index shifts, and affects this list alone: a behaviour without Update can still get
    // LateUpdate.
    if (empties) std::erase_if(list, [&](Behaviour* b) { return (b->emptySteps_ & emptyBit) != 0; });
}

void Engine::RunStarts() {
    // A behaviour attached during a Start lands in the emptied list and starts in the next frame.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto* b : pending) {
        if (b->destroyPending_ || b->started_) continue;
        if (!b->isActiveAndEnabled()) {
            pendingStart_.push_back(b);  // starts once it is enabled
            continue;
        }
        b->started_ = true;
        b->Start();
    }
}

void Engine::RunFixedSteps() {
    // Catches up in whole steps: with fixedTime 0.98, time 1.03 and a step of 0.02, steps run at
    // 1.00 and 1.02 and the rest carries over. The 1e-9 keeps rounding from delaying a step that
    // is due.
    while (time_.fixedTime + Time::fixedDeltaTime <= time_.time + 1e-9) {
        time_.fixedTime += Time::fixedDeltaTime;
        ++time_.fixedStepCount;
        time_.inFixedStep = true;
        RunStep(fixedSteppers_, Behaviour::kFixedStep, [](Behaviour* b) { b->FixedUpdate(); });
        routines_->RunFixedStage();
        time_.inFixedStep = false;
    }
}

void Engine::Frame(float dt, float realDt) {
    Engine* saved = current_;
    current_ = this;
    // Cuts a long stall, which also bounds the fixed steps of one frame. With a maximum of 0.1 and
    // a time scale of 0.5, a dt of 0.3 adds 0.05 to game time, while realtimeSinceStartup takes
    // the uncut time. A negative realDt means dt is used.
    float clamped = std::clamp(dt, 0.0f, time_.maximumDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = clamped;
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.realtimeSinceStartup += realDt >= 0 ? realDt : dt;

    // The order matters: starts come first because RunStep skips unstarted behaviours, LateUpdate
    // sees what routines and tweens changed, and the flush follows rendering so that no earlier
    // stage loses an object it is using.
    input_.BeginFrame();                                                                  // 1
    RunStarts();                                                                          // 2
    RunFixedSteps();                                                                      // 3
    RunStep(updaters_, Behaviour::kUpdateStep, [](Behaviour* b) { b->Update(); });        // 4
    routines_->RunFrameStage();                                                           // 5
    tweens_->Step();                                                                      // 6
    RunStep(lateUpdaters_, Behaviour::kLateStep, [](Behaviour* b) { b->LateUpdate(); });  // 7
    if (onRender) onRender();                                                             // 8
    routines_->RunEndOfFrameStage();                                                      // 9
    FlushDestroyed();                                                                     // 10
    if (!pendingScene_.empty()) {                                                         // 11
        // The name is cleared before the build, so a LoadScene call made there is kept for the
        // next frame.
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(next);
    }
    input_.EndFrame();
    current_ = saved;
}

void Engine::Advance(double seconds, float dt) {
    // Runs whole frames: at time scale 1, 0.05 s with dt 0.02 takes three. Game time must move for
    // the loop to end, so dt and the time scale have to be above zero unless a quit is requested.
    // The 1e-9 avoids an extra frame from rounding.
    double end = time_.time + seconds - 1e-9;
    while (time_.time < end && !quitRequested_) Frame(dt);
}

// --- scenes

void Engine::RegisterScene(const std::string& name, std::function<void()> build) { scenes_[name] = std::move(build); }

// Only records the name, so the last request before the end of the frame wins.
bool Engine::LoadScene(const std::string& name) {
    if (!scenes_.count(name)) {
        Log::Error(Str("no scene named '", name, "'"));
        return false;
    }
    pendingScene_ = name;
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Error(Str("no scene named '", name, "'"));
        return false;
    }
    {
        // The copy must not outlive the flush: it would keep the old scene's objects
        // (and their handles) alive while the new scene wakes.
        auto roots = roots_;
        for (auto& r : roots)
            if (!r->persistent_) Destroy(r.get());
    }
    // Flushed before the build, so the old scene's OnDestroy calls come before the new objects
    // wake.
    FlushDestroyed();
    activeScene_ = name;
    it->second();
    return true;
}

// --- application events

void Engine::ApplicationPause(bool paused) {
    Engine* saved = current_;
    current_ = this;
    // A callback may attach behaviours and reallocate behaviours_, so this and the other two
    // events walk a copy.
    auto snapshot = behaviours_;
    for (auto* b : snapshot)
        if (b->awoken_ && !b->destroyPending_) b->OnApplicationPause(paused);
    current_ = saved;
}

void Engine::ApplicationFocus(bool focused) {
    Engine* saved = current_;
    current_ = this;
    auto snapshot = behaviours_;
    for (auto* b : snapshot)
        if (b->awoken_ && !b->destroyPending_) b->OnApplicationFocus(focused);
    current_ = saved;
}

void Engine::ApplicationQuit() {
    Engine* saved = current_;
    current_ = this;
    auto snapshot = behaviours_;
    for (auto* b : snapshot)
        if (b->awoken_ && !b->destroyPending_) b->OnApplicationQuit();
    // Set after the callbacks; Advance runs no further frames once it is true.
    quitRequested_ = true;
    current_ = saved;
}

}  // namespace eng
