#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Behaviour.h"
#include "Handle.h"
#include "Math.h"

namespace eng {

class GameObject;

// Hands out ready copies of effect templates. Each template's copies live under
// the pool's object; Spawn activates one at a world position and the pool puts it
// away again (deactivates it) once its effect has run: its EffectBurst's duration,
// else `lifetime`. A copy that is put away is the next one handed out, so a scene
// makes only as many copies of an effect as it shows at once (up to `limit`; past
// that the copy shown longest starts again).
class EffectPool : public Behaviour {
public:
    // The pool of the running scene: the one that woke while no other existed.
    static EffectPool* Find();

    std::vector<std::string> templates;  // the templates it holds; empty: any it is asked for
    float lifetime = 1.0f;
    int limit = 32;

    void Awake() override;
    void Update() override;

    // A copy of the template, active at `position`; null (logged) when the pool does
    // not hold that template or the template cannot be loaded.
    GameObject* Spawn(std::string_view templatePath, Vec3 position);
    // Copies of a template that are out now / put away and ready.
    int ActiveCount(std::string_view templatePath) const;
    int ReadyCount(std::string_view templatePath) const;

private:
    struct Copy {
        Handle<GameObject> object;
        double until = 0;  // game time at which it is put away
    };
    struct Entry {
        std::string path;
        std::vector<Copy> copies;
    };
    const Entry* EntryFor(std::string_view path) const;
    bool Holds(std::string_view path) const;

    std::vector<Entry> entries_;
    double nextDue_ = 0;  // the earliest time a copy out is put away
    static inline Handle<EffectPool> current_;
};

}  // namespace eng
