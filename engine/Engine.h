#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameObject.h"
#include "Input.h"
#include "Random.h"
#include "Routine.h"
#include "Time.h"

namespace eng {

class Behaviour;
class TweenManager;
class RoutineScheduler;
class SettingsStore;
struct Template;

// The runtime: the scene tree, the clock, the random source, input, routines,
// tweens and the frame loop. One engine is current at a time (tests make their own).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    // Runs one frame of `dt` seconds. The order of the stages is the engine's contract:
    //   1. input        latch the pointer and key events fed since the last frame
    //   2. start        Start() of behaviours enabled since the last frame
    //   3. fixed steps  FixedUpdate() and WaitForFixedUpdate routines, per 0.02 s step
    //   4. updates      Update()
    //   5. routines     NextFrame / WaitForSeconds / WaitUntil waits that are due
    //   6. tweens       every running tween advances by deltaTime
    //   7. late work    LateUpdate()
    //   8. render       the backend's draw hook, if any
    //   9. end of frame WaitForEndOfFrame routines
    //  10. destruction  objects and components destroyed during the frame are removed
    //  11. scene load   a scene requested during the frame replaces the current one
    // Each stage walks the behaviours (or routines, tweens) that existed when it
    // began; what is created during a stage is first visited by the next stage
    // that comes round. `realDt` < 0 means real time advances with game time.
    void Frame(float dt, float realDt = -1);
    // Convenience for tests and the console: frames of `dt` until `seconds` passed.
    void Advance(double seconds, float dt = 1.0f / 60.0f);

    // --- objects
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Find(std::string_view nameOrPath) const;
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // Deferred to the end of the frame; children and components go with the object.
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* obj);
    // A copy of a template object tree, named "<template name>(Clone)".
    GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
    // Loads the template at a resource path and instantiates it; null when missing.
    GameObject* Instantiate(std::string_view resourcePath, GameObject* parent = nullptr);

    // --- scenes: builders by name; LoadScene takes effect at the end of the frame.
    void RegisterScene(const std::string& name, std::function<void()> build);
    bool LoadScene(const std::string& name);
    // Loads at once (start-up, tests): destroys the non-persistent objects and builds.
    bool LoadSceneNow(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }

    // --- application events, delivered to every awoken behaviour
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    void ApplicationQuit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // --- services
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    SettingsStore& settings();
    // Screen size in pixels (the camera maps it to the world).
    int screenWidth = 720, screenHeight = 1280;
    // The backend's draw call for stage 8.
    std::function<void()> onRender;

    // Per-user data directory (settings, save file, log file).
    void SetDataDir(std::filesystem::path dir);
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // --- internal, used by GameObject and Behaviour
    void OnComponentAttached(Component* c);
    void ActivateComponents(GameObject* obj);
    void DeactivateComponents(GameObject* obj);
    void BehaviourEnabledChanged(Behaviour* b);
    size_t behaviourCount() const { return behaviours_.size(); }

private:
    void RunStarts();
    void RunFixedSteps();
    void FlushDestroyed();
    void DestroyNow(GameObject* obj);
    void CallDestroyCallbacks(GameObject* obj);
    void CollectDestroyed(GameObject* obj, std::vector<GameObject*>& out);
    // Runs one step over the behaviours of `list`, then drops those whose step was empty.
    template <class F>
    void RunStep(std::vector<Behaviour*>& list, unsigned char emptyBit, F&& f);

    friend class GameObject;
    static Engine* current_;
    Time time_;
    Random random_;
    Input input_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<SettingsStore> settings_;
    std::filesystem::path dataDir_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    std::vector<Behaviour*> behaviours_;    // creation order; pruned at destruction
    // The behaviours each step calls, in creation order: all of them at first,
    // less those whose step turned out to be the empty one.
    std::vector<Behaviour*> fixedSteppers_, updaters_, lateUpdaters_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> destroyComponentQueue_;
    std::map<std::string, std::function<void()>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
};

// Shorthands for game code, acting on the current engine.
inline Time& GameTime() { return Engine::current().time(); }
inline Random& Rng() { return Engine::current().random(); }
inline void Destroy(GameObject* obj) { Engine::current().Destroy(obj); }

}  // namespace eng
