#pragma once

// The component types of the map's templates: MapScene, UILevel, UILevelPopup,
// Life and LifePopup.
void RegisterMapComponents();
