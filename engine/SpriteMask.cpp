/*
 * Resolves the mask's layer name at each call; unknown names become "Default".
 */
#include "SpriteMask.h"

#include "SortingLayer.h"

namespace eng {

int SpriteMask::sortingLayerIndex() const { return SortingLayer::IndexOrDefault(sortingLayerName); }

}  // namespace eng
