/*
 * Gives the settings store a value of 1 for "music_on" and "sound_on" when a key is absent, so a
 * choice already stored, 0 included, is left as it is.
 */
#include "meta/InitialSettings.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"

void InitialSettings::Awake() {
    auto& settings = gameObject()->engine().settings();
    // Not flushed here: the next flush of the store carries them.
    if (!settings.HasKey("music_on")) settings.SetInt("music_on", 1);
    if (!settings.HasKey("sound_on")) settings.SetInt("sound_on", 1);
}

void RegisterInitialSettingsComponent() {
    eng::ComponentFactory::Register("InitialSettings", [](eng::GameObject& obj, const nlohmann::json&, std::string&) {
        obj.AddComponent<InitialSettings>();
        return true;
    });
}
