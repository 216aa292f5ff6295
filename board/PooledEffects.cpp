/*
 * Spawns effects through a pool that is looked up on each call and built only when the lookup
 * finds none while an engine is current; with neither, the caller gets null.
 */
#include "board/PooledEffects.h"

#include "core/Configure.h"
#include "engine/EffectPool.h"
#include "engine/Engine.h"

namespace {
eng::EffectPool* ScenePool() {
    if (eng::EffectPool* pool = eng::EffectPool::Find()) return pool;
    if (!eng::Engine::hasCurrent()) return nullptr;
    eng::GameObject* obj = eng::Engine::current().CreateObject("EffectPool");
    auto* pool = obj->AddComponent<eng::EffectPool>();
    // The prefix keeps other catalogue resources from becoming effect templates.
    for (const std::string& path : Configure::Catalogue())
        if (path.starts_with("Effects/")) pool->templates.push_back(path);
    return pool;
}
}  // namespace

eng::GameObject* ShowPooledEffect(const std::string& templatePath, eng::Vec3 position) {
    if (templatePath.empty()) return nullptr;
    eng::EffectPool* pool = ScenePool();
    return pool ? pool->Spawn(templatePath, position) : nullptr;
}
