#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace eng {
class GameObject;
}

// A development aid: on each press, logs the objects (and their roots) that
// carry a component of the class named `com`.
class FindC : public eng::Behaviour {
public:
    std::string com = "DailyRewards";
    std::vector<std::string> allItem, all;

    void Update() override;
    // Fills `allItem` with the objects' names and `all` with their roots' names.
    void Search();
};
