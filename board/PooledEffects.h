#pragma once
#include <string>

#include "engine/Math.h"

namespace eng {
class GameObject;
}

// The effect pool of the play scene: a ready copy of a particle-effect template
// ("Effects/...") shown at a world position; null when it cannot be shown. A scene
// without a pool gets one on first use, holding the effects of the catalogue.
eng::GameObject* ShowPooledEffect(const std::string& templatePath, eng::Vec3 position);
