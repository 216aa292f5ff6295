/*
 * Looks the layer name up at each call; unknown names become "Default".
 */
#include "SpriteRenderer.h"

#include "SortingLayer.h"

namespace eng {

int SpriteRenderer::sortingLayerIndex() const { return SortingLayer::IndexOrDefault(sortingLayerName); }

}  // namespace eng
