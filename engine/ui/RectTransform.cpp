/*
 * Resolves anchors, pivot and offsets into a rectangle, each axis independent of the other.
 */
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect RectTransform::Compute(const Rect& parent) const {
    const Vector2 lo{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vector2 hi{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    // Along x, a parent from 0 to 200, anchors 0.25 and 0.75, sizeDelta 20, a centred pivot and no
    // offset give 100 + 20 = 120, from 40 to 160.
    const Vector2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    const Vector2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                          lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size, Vector2 parentSize) {
    // Inverts the size sum in Compute: 120 wanted over an anchored span of 100 leaves 20.
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

}  // namespace engine::ui
