/*
 * Registers the builders that let templates create the sound behaviours. Types with settings check
 * them before adding the component, so bad input leaves the object unchanged; the others are
 * simply added.
 */
#include "services/AudioComponents.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/AudioManager.h"
#include "services/BackgroundMusic.h"
#include "services/MusicButton.h"
#include "services/SoundButton.h"
#include "services/SpriteSwapper.h"

namespace {
// The JSON is not looked at, so extra keys on these types raise no error.
template <class T>
void RegisterPlain(const char* type) {
    eng::ComponentFactory::Register(type, [](eng::GameObject& obj, const nlohmann::json&, std::string&) {
        obj.AddComponent<T>();
        return true;
    });
}
}  // namespace

void RegisterAudioServiceComponents() {
    eng::ComponentFactory::Register("AudioManager", [](eng::GameObject& obj, const nlohmann::json& j, std::string& error) {
        // Checked first because value() throws on a wrong type. An absent delay gives 0.3 seconds.
        if (j.contains("delay") && !j["delay"].is_number()) return error = "\"delay\" is not a number", false;
        obj.AddComponent<AudioManager>()->delay = j.value("delay", 0.3f);
        return true;
    });
    RegisterPlain<BackgroundMusic>("BackgroundMusic");
    RegisterPlain<MusicButton>("MusicButton");
    RegisterPlain<SoundButton>("SoundButton");
    eng::ComponentFactory::Register("SpriteSwapper", [](eng::GameObject& obj, const nlohmann::json& j, std::string& error) {
        // Both paths are tested before anything is added; a missing one becomes an empty string.
        for (const char* k : {"enabledSprite", "disabledSprite"})
            if (j.contains(k) && !j[k].is_string()) return error = eng::Str("\"", k, "\" is not a sprite path"), false;
        auto* s = obj.AddComponent<SpriteSwapper>();
        s->enabledSprite = j.value("enabledSprite", "");
        s->disabledSprite = j.value("disabledSprite", "");
        return true;
    });
}
