#pragma once
// Arranges a widget's active children; installed with Widget::SetLayoutGroup.
// The canvas runs every layout group in Canvas::UpdateLayout, parents before
// children, so a group inside another sees the size its parent gave it.
//
// Layouts think from the container's top-left corner, x to the right and y
// downwards: PlaceChild puts a child at such an offset with a given size.
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Widget;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup {
  public:
    virtual ~LayoutGroup() = default;
    virtual void Arrange(Widget& container) = 0;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

  protected:
    // The children a layout places: the active ones, in child order.
    static std::vector<Widget*> LayoutChildren(const Widget& container);
    // Anchors `child` to the container's top-left corner and places its
    // rectangle `offset` from there (y downwards) with `size`; its pivot stays.
    static void PlaceChild(Widget& child, Vector2 offset, Vector2 size);
    // The container's size inside the padding.
    Vector2 ContentSize(const Widget& container) const;
    // Top-left offset of a block of `block` size aligned by childAlignment
    // inside the padded content area.
    Vector2 AlignBlock(const Widget& container, Vector2 block) const;
};

}  // namespace engine::ui
