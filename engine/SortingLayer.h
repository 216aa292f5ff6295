#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng::SortingLayer {

// The drawing layers, back to front. This list is the one place they are named;
// sprites and canvases pick one by name and sort by their order inside it.
const std::vector<std::string>& Names();
// Position of a layer in the list; -1 when there is no layer of that name.
int IndexOf(std::string_view name);
// IndexOf, with unknown names drawn as "Default".
int IndexOrDefault(std::string_view name);

}  // namespace eng::SortingLayer
