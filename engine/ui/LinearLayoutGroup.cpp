/*
 * Arranges children in two passes: the first picks each size and sums the length of the row, the
 * second places them from the aligned start. The total has to be known first, because alignment
 * shifts the row as a whole.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

void LinearLayoutGroup::Arrange(Widget& container) {
    const std::vector<Widget*> children = LayoutChildren(container);
    // Also keeps the count below from being zero, which would wrap the subtraction and divide by
    // zero.
    if (children.empty()) return;
    const bool horizontal = axis_ == Axis::Horizontal;
    // Work in "along" (a) and "across" (c) terms so both directions share one path.
    auto along = [&](Vector2 v) { return horizontal ? v.x : v.y; };
    auto across = [&](Vector2 v) { return horizontal ? v.y : v.x; };
    auto make = [&](float a, float c) { return horizontal ? Vector2{a, c} : Vector2{c, a}; };
    const bool expandAlong = horizontal ? childForceExpandWidth : childForceExpandHeight;
    const bool expandAcross = horizontal ? childForceExpandHeight : childForceExpandWidth;

    const Vector2 content = ContentSize(container);
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    // Content 300 long with three children and a spacing of 15 has gaps of 30 and shares of 90.
    const float share = (along(content) - gaps) / static_cast<float>(children.size());

    std::vector<Vector2> sizes;
    float total = gaps;
    for (Widget* child : children) {
        const Vector2 own = child->Size();
        const Vector2 size =
            make(expandAlong ? share : along(own), expandAcross ? across(content) : across(own));
        sizes.push_back(size);
        total += along(size);
    }

    // The block fills the content across, so children are aligned one by one in that direction
    // below.
    const Vector2 origin = AlignBlock(container, make(total, across(content)));
    const float acrossFraction =
        horizontal ? VerticalFraction(childAlignment) : HorizontalFraction(childAlignment);
    float pen = along(origin);
    for (size_t i = 0; i < children.size(); ++i) {
        const float offsetAcross = across(origin) + (across(content) - across(sizes[i])) * acrossFraction;
        PlaceChild(*children[i], make(pen, offsetAcross), sizes[i]);
        pen += along(sizes[i]) + spacing;
    }
}

}  // namespace engine::ui
