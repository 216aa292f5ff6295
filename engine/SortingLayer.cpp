#include "SortingLayer.h"

namespace eng::SortingLayer {

const std::vector<std::string>& Names() {
    // "UI" is where canvases draw unless told otherwise, so "On Top UI" sprites
    // (icons flying to the HUD) pass over the interface.
    static const std::vector<std::string> names{"Background", "Default", "Effect", "UI", "On Top UI"};
    return names;
}

int IndexOf(std::string_view name) {
    const auto& n = Names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return int(i);
    return -1;
}

int IndexOrDefault(std::string_view name) {
    int i = IndexOf(name);
    return i >= 0 ? i : IndexOf("Default");
}

}  // namespace eng::SortingLayer
