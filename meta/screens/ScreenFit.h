#pragma once
#include "engine/Behaviour.h"

// Sets the camera on its object to the screen's shape when it starts: half the
// visible height = (screen height / width) x 2.7 + 2.4 for `index` 1, else x 3.0 + 2.5.
class UICameraManger : public eng::Behaviour {
public:
    int index = 0;
    void Start() override;
    static float OrthographicSize(int index, int screenWidth, int screenHeight);
};

// Stretches the sprite on its object over the main camera's whole view when it starts.
class ScaleToScreenSize : public eng::Behaviour {
public:
    void Start() override;
};
