/*
 * Ties the settings object to the application's life cycle: waking claims the single instance and
 * loads the tuning, pausing or quitting saves the lives state, and resuming reads it back.
 */
#include "core/Configure.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/SingleInstance.h"

void Configure::Awake() {
    eng::Engine& engine = gameObject()->engine();
    engine.DontDestroyOnLoad(gameObject());
    // A copy that fails the claim leaves here, so the settings file is read for the surviving
    // instance alone.
    if (!eng::ClaimSingleInstance(instance, this)) return;
    if (auto text = eng::Resources::LoadText(SettingsFile()))
        LoadSettingsText(*text, SettingsFile());
    else
        eng::Log::Error(eng::Str("settings ", SettingsFile(), ": file not found; using the built-in values"));
}

void Configure::SaveLifeInfo() {
    eng::SettingsStore& store = gameObject()->engine().settings();
    store.SetFloat(stringTimer, timer);
    store.SetInt(stringLife, life);
    store.SetString(exit_date_time, DateTimeText::Now());
    store.Flush();
}

void Configure::OnApplicationQuit() { SaveLifeInfo(); }

void Configure::OnApplicationPause(bool paused) {
    if (paused) {
        SaveLifeInfo();
        return;
    }
    // Without a "LifeBar" object in the scene nothing is read back, and the fields keep their
    // values.
    eng::GameObject* lifeBar = gameObject()->engine().Find("LifeBar");
    if (!lifeBar || !instance) return;
    const eng::SettingsStore& store = gameObject()->engine().settings();
    instance->exitDateTime = store.GetString(exit_date_time, DateTimeText::MinValue());
    instance->timer = store.GetFloat(stringTimer, 0);
    instance->life = store.GetInt(stringLife, instance->maxLife);
    // The hook comes last so that it runs with the restored fields in place; it is tested because
    // calling an empty std::function throws.
    if (stopLifeCountdown) stopLifeCountdown(*lifeBar);
}
