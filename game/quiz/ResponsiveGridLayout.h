#pragma once
// The quiz grids: children in a grid of a given column count whose cells
// follow the container's width (or its height), with gaps that are either
// fixed or fractions of the width, and the container's height fitted to the
// rows it holds. The subjects set the column count before each question.
#include "engine/ui/LayoutGroup.h"

namespace game {

class ResponsiveGridLayout : public engine::ui::LayoutGroup {
  public:
    float cellRatio = 1;  // cell height / cell width
    float hSpacing = 0;
    float vSpacing = 0;
    float hS = 0;  // the gaps the last pass used
    float vS = 0;
    // Gaps as fractions of the width, shared out between the columns.
    bool isRelative = false;
    bool autoFitHeight = true;
    int columns = 1;
    int rows = 1;  // used with dependHeight
    // Cells sized from the container's height and `rows` instead of its width.
    bool dependHeight = false;
    bool autoCenter = false;  // with dependHeight: centre the block across the width

    void Arrange(engine::ui::Widget& container) override;

    // The grid laid out on `container`, or null when it has none.
    static ResponsiveGridLayout* Of(const engine::ui::Widget* container);

    // Whether the last pass set the container's height.
    bool drivesContainerHeight() const { return drivesHeight_; }

  private:
    bool drivesHeight_ = false;
};

}  // namespace game
