#include "app/Modes.h"
#include "core/Configure.h"
#include "core/LevelLoader.h"

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "meta/GameData.h"
#include "meta/InitialSettings.h"
#include "meta/screens/BackKey.h"
#include "services/AudioManager.h"
#include "services/BackgroundMusic.h"

namespace app {

void CreatePersistentObjects(eng::Engine& engine) {
    (void)engine;
    // Settings (tuning read from assets as it wakes) and the level being played.
    engine.CreateObject("Configure")->AddComponent<Configure>();
    engine.CreateObject("LevelLoader")->AddComponent<LevelLoader>();
    // Player data: loads the save file, or writes a new player's, as it wakes.
    engine.CreateObject("GameData")->AddComponent<GameData>();

    // Sound: the effects manager, and the looping tune on its own source. The audio
    // switch defaults are set first, so a new player's music wakes switched on.
    {
        engine.CreateObject("InitialSettings")->AddComponent<InitialSettings>();
        auto* sound = engine.CreateObject("AudioManager");
        sound->AddComponent<eng::AudioSource>();
        sound->AddComponent<AudioManager>();
        auto* music = engine.CreateObject("BackgroundMusic");
        auto* tune = music->AddComponent<eng::AudioSource>();
        tune->clip = eng::AudioClip::Load("Sounds/background");
        tune->loop = true;
        music->AddComponent<BackgroundMusic>();
        engine.DontDestroyOnLoad(music);
    }
    // Escape / the back key closes the topmost popup or asks before leaving.
    engine.DontDestroyOnLoad(engine.CreateObject("BackKey")->AddComponent<BackKey>()->gameObject());
}

}  // namespace app
