#pragma once
// Children in one row (horizontal) or one column (vertical), `spacing` apart.
// Along the row a child keeps its own size, or with the matching
// childForceExpand flag the children share the row equally; across it a child
// keeps its own size, or with the flag fills the row's thickness. The row as a
// whole and each child across it are placed by childAlignment.
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class LinearLayoutGroup : public LayoutGroup {
  public:
    explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}
    void Arrange(Widget& container) override;
    Axis axis() const { return axis_; }

    float spacing = 0;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

  private:
    Axis axis_;
};

}  // namespace engine::ui
