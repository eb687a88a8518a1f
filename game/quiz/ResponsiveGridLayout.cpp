/*
 * Places a container's children row by row in cells of one size. A pass works out the gaps first,
 * then the cell size from the width or the height, then the positions, and last the container's
 * own height.
 */
#include "game/quiz/ResponsiveGridLayout.h"

#include <algorithm>

#include "engine/ui/Widget.h"

namespace game {

ResponsiveGridLayout* ResponsiveGridLayout::Of(const engine::ui::Widget* container) {
    return container ? dynamic_cast<ResponsiveGridLayout*>(container->layoutGroup()) : nullptr;
}

void ResponsiveGridLayout::Arrange(engine::ui::Widget& container) {
    if (columns <= 0) return;
    const std::vector<engine::ui::Widget*> children = LayoutChildren(container);
    const engine::Vector2 size = container.Size();
    const float width = size.x;

    // With one column there is no gap between columns to share the relative
    // spacing out over; dividing by zero would put every cell at infinity.
    const float gapsAcross = static_cast<float>(std::max(1, columns - 1));
    // Relative spacing is the total for a row: width 1000, four columns and hSpacing 0.1 give gaps
    // of 100 / 3. The vertical gap follows the width and column count too.
    if (isRelative) {
        hS = width * hSpacing / gapsAcross;
        vS = width * vSpacing / gapsAcross;
    } else {
        hS = hSpacing;
        vS = vSpacing;
    }

    float cellWidth, cellHeight, x0 = 0;
    if (dependHeight) {
        cellHeight = (size.y - vS * static_cast<float>(rows - 1)) / static_cast<float>(std::max(1, rows));
        cellWidth = cellHeight / cellRatio;
        // The added hS cancels the gap counted after the last column: four cells of 100 with gaps
        // of 20 in 1000 give (20 + 1000 - 480) / 2 = 270 on both sides.
        if (autoCenter) x0 = (hS + width - (cellWidth + hS) * static_cast<float>(columns)) * 0.5f;
    } else {
        cellWidth = (width - hS * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        cellHeight = cellRatio * cellWidth;
    }

    float lastY = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        const int row = index / columns;
        const int column = index - row * columns;
        lastY = (cellHeight + vS) * static_cast<float>(row);
        PlaceChild(*children[i], {x0 + (cellWidth + hS) * static_cast<float>(column), lastY},
                   {cellWidth, cellHeight});
    }

    drivesHeight_ = autoFitHeight;
    // lastY is the top of the last row, so one more cell gives the full height; with no children
    // it stays 0 and one row's height remains.
    if (autoFitHeight) container.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, cellHeight + lastY);
}

}  // namespace game
