#pragma once
// Where a widget sits inside its parent's rectangle, in canvas units.
//
// The anchors are fractions of the parent's rectangle (0,0 lower left, 1,1 upper
// right). With both anchors on one point the widget has a fixed size
// (`sizeDelta`); with anchors apart, its edges stretch with the parent and
// `sizeDelta` is how much larger than the anchored area it is. `pivot` is the
// widget's own reference point (0..1 of its size) and `anchoredPosition` is the
// pivot's offset from the point between the anchors that the pivot picks out.
#include "engine/math/Vector.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // The rectangle this transform gives inside `parent`.
    Rect Compute(const Rect& parent) const;

    // Keeps the anchors and changes `sizeDelta` so the widget is `size` long on
    // `axis` inside a parent of `parentSize`.
    void SetSizeWithCurrentAnchors(Axis axis, float size, Vector2 parentSize);

    // Fills the parent: anchors at the corners, no offset, no extra size.
    void Stretch();
};

}  // namespace engine::ui
