/*
 * Picks a column count, derives the rows from it, then aligns the whole block and fills it row by
 * row. Arrange takes its grid from CellCounts, so both agree for the same number of children.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Widget.h"

namespace engine::ui {

Vector2 GridLayoutGroup::CellCounts(const Widget& container, size_t childCount) const {
    if (childCount == 0) return {0, 0};
    const int n = static_cast<int>(childCount);
    const int fixed = std::max(1, constraintCount);
    int columns;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            break;
        case Constraint::FixedRowCount:
            // Rounds up: 5 children in 4 rows need 2 columns, which then fill only 3 rows.
            columns = (n + fixed - 1) / fixed;
            break;
        case Constraint::Flexible:
        default: {
            const float width = ContentSize(container).x;
            const float step = cellSize.x + spacing.x;
            // The last column needs no gap after it, hence the extra spacing: width 430 with cells
            // of 100 and gaps of 10 gives 440 / 110 = 4 columns.
            columns = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step)) : n;
            break;
        }
    }
    // One column remains even when a cell is wider than the container, and unused columns never
    // widen the block being aligned.
    columns = std::clamp(columns, 1, n);
    const int rows = (n + columns - 1) / columns;
    return {static_cast<float>(columns), static_cast<float>(rows)};
}

void GridLayoutGroup::Arrange(Widget& container) {
    const std::vector<Widget*> children = LayoutChildren(container);
    if (children.empty()) return;
    const Vector2 counts = CellCounts(container, children.size());
    const int columns = static_cast<int>(counts.x);
    const Vector2 block{counts.x * cellSize.x + (counts.x - 1) * spacing.x,
                        counts.y * cellSize.y + (counts.y - 1) * spacing.y};
    const Vector2 origin = AlignBlock(container, block);
    for (size_t i = 0; i < children.size(); ++i) {
        const int row = static_cast<int>(i) / columns;
        const int column = static_cast<int>(i) % columns;
        PlaceChild(*children[i],
                   {origin.x + column * (cellSize.x + spacing.x), origin.y + row * (cellSize.y + spacing.y)},
                   cellSize);
    }
}

}  // namespace engine::ui
