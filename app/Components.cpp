#include "app/Modes.h"
#include "app/StartScenes.h"
#include "board/BoardComponents.h"
#include "board/boosters/Booster.h"
#include "engine/Audio.h"
#include "engine/EffectComponents.h"
#include "engine/EngineComponents.h"
#include "meta/GameData.h"
#include "meta/InitialSettings.h"
#include "meta/levelend/LevelEndComponents.h"
#include "meta/map/MapComponents.h"
#include "meta/screens/ScreenComponents.h"
#include "services/AudioComponents.h"

namespace app {

void RegisterComponents() {
    // Each subsystem registers its component types here as it lands.
    RegisterBoardComponents();
    RegisterBoosterComponents();
    eng::RegisterEngineComponents();
    RegisterGameDataComponent();
    RegisterInitialSettingsComponent();
    eng::RegisterAudioComponents();
    RegisterAudioServiceComponents();
    eng::RegisterEffectComponents();
    RegisterScreenComponents();
    RegisterLevelEndComponents();
    RegisterStartSceneComponents();
    RegisterMapComponents();
}

}  // namespace app
