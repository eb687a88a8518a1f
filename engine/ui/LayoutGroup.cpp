/*
 * Shared steps for layouts: pick the active children, align their block inside the padding, and
 * turn top-left offsets into placements.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

std::vector<Widget*> LayoutGroup::LayoutChildren(const Widget& container) {
    std::vector<Widget*> children;
    for (size_t i = 0; i < container.childCount(); ++i)
        if (Widget* child = container.GetChild(i); child->activeSelf()) children.push_back(child);
    return children;
}

void LayoutGroup::PlaceChild(Widget& child, Vector2 offset, Vector2 size) {
    RectTransform& r = child.placement();
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    // Placement y grows upwards, so the downward offset is negated: offset (10, 20), size (100,
    // 40) and a centred pivot give (60, -40).
    r.anchoredPosition = {offset.x + size.x * r.pivot.x, -offset.y - size.y * (1 - r.pivot.y)};
}

Vector2 LayoutGroup::ContentSize(const Widget& container) const {
    const Vector2 size = container.Size();
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

Vector2 LayoutGroup::AlignBlock(const Widget& container, Vector2 block) const {
    const Vector2 content = ContentSize(container);
    // A block wider than the content leaves negative room, so a centred one sticks out equally on
    // both sides.
    return {padding.left + (content.x - block.x) * HorizontalFraction(childAlignment),
            padding.top + (content.y - block.y) * VerticalFraction(childAlignment)};
}

}  // namespace engine::ui
