#pragma once
// Children in cells of one size, filled row by row from the top left. The
// column count follows `constraint`: as many as fit the width (Flexible), a
// fixed number of columns, or as many as a fixed number of rows needs. The
// block of cells is placed by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void Arrange(Widget& container) override;
    // Columns and rows the children take with the current settings.
    Vector2 CellCounts(const Widget& container, size_t childCount) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace engine::ui
