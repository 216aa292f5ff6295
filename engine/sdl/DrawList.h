#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/UILayout.h"

namespace eng {

class Engine;
class GameObject;
class SpriteRenderer;
class UIImage;
class UIText;

// One thing to draw this frame. Pointers are valid only while the frame renders.
struct DrawItem {
    enum class Kind : uint8_t { Sprite, Image, Text };
    Kind kind = Kind::Sprite;
    int layer = 0;
    int order = 0;
    uint32_t seq = 0;         // scene order of the sprite or canvas
    Affine2 toScreen;         // the item's space -> game-area pixels (origin bottom left)
    Rect rect;                // what to cover, in the item's space
    Color color;
    float canvasScale = 1;    // pixels per canvas unit (UI items)
    const SpriteRenderer* sprite = nullptr;
    const UIImage* image = nullptr;
    const UIText* text = nullptr;
};

// A sprite mask's area this frame: game-area pixels (origin bottom left), its
// edges snapped to whole pixels so that masks meant to meet share their edges.
struct MaskArea {
    int layer = 0, back = 0, front = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Covers(int l, int order) const { return l == layer && order >= back && order <= front; }
};

// What a frame shows, back to front: world sprites by sorting layer, order and
// scene order; each canvas as one block at its layer and order, its graphics in
// hierarchy order (parents under children). Knows nothing of the backend.
class DrawList {
public:
    void Build(const Engine& engine);
    const std::vector<DrawItem>& items() const { return items_; }
    // The active sprite masks, on screen or not.
    const std::vector<MaskArea>& masks() const { return masks_; }
    // The main camera's background; false when there is no camera (no world drawn).
    bool hasCamera() const { return hasCamera_; }
    Color background() const { return background_; }
    // What an item shows, as one number: equal numbers draw the same pixels.
    static uint64_t Hash(const DrawItem& item);
    // The whole frame (items, masks, background, screen size) as one number.
    uint64_t Signature() const;

private:
    void WalkWorld(const GameObject& g, const Affine2& world, bool inCanvas);
    void WalkCanvas(const GameObject& g, const UIPlacement& p, int layer, int order, uint32_t seq, float scale);
    bool OnScreen(const Affine2& m, const Rect& r) const;
    void SnapMasks();

    struct RawMask {
        int layer, back, front;
        float x0, y0, x1, y1;
    };
    std::vector<RawMask> rawMasks_;
    std::vector<MaskArea> masks_;

    std::vector<DrawItem> items_;
    Affine2 worldToScreen_;
    float screenW_ = 0, screenH_ = 0;
    uint32_t seq_ = 0;
    bool hasCamera_ = false;
    Color background_ = Color::black();
};

}  // namespace eng
