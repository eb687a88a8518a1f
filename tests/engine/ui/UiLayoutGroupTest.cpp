// Layout groups: rows, columns and grids of children, nested or not.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Vector2;
using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::Rect;
using engine::ui::TextAnchor;
using engine::ui::VerticalLayoutGroup;
using engine::ui::Widget;

// Runs row, column, grid and custom layout groups over one shared container and compares where the
// children land. A test adds children, attaches a group with SetLayoutGroup, sets its fields and
// calls canvas.UpdateLayout(), because the rectangles are read from the last layout pass.
// ExpectPlaced then reads them through Placed, which turns canvas coordinates with y up into
// offsets from the container's top-left corner with y down. The container is created as a member
// before the constructor body places it, so its numbers 100, 800, 500 and 300 underlie the
// expected values.
class UiLayoutGroup : public ui_test::CanvasTest {
  protected:
    // A 500 by 300 container with its top-left corner at (100, 800).
    UiLayoutGroup() { ui_test::Place(container, 100, 500, 500, 300); }

    void AddChildren(int count, Vector2 size) {
        for (int i = 0; i < count; ++i)
            container.AddChild<Widget>(std::to_string(i)).rectTransform().sizeDelta = size;
    }
    // Child i's rectangle as offsets from the container's top-left corner, y down.
    Rect Placed(size_t i) {
        // The hard-coded 100 and 800 are the container's left and top edges, so they must change
        // together with the constructor. A child at canvas (105, 743) sized 100 by 50 has its top
        // at 793 and comes back as {5, 7, 100, 50}.
        const Rect r = container.GetChild(i)->CanvasRect();
        return {r.xMin() - 100, 800 - r.yMax(), r.width, r.height};
    }
    void ExpectPlaced(size_t i, Rect expected) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Placed(i), expected);
    }
    Widget& container = root().AddChild<Widget>("Container");
};

TEST_F(UiLayoutGroup, HorizontalRowAlignsAndExpands) {
    AddChildren(3, {100, 50});
    auto& row = container.SetLayoutGroup<HorizontalLayoutGroup>();
    row.spacing = 10;
    row.padding.left = 5;
    row.padding.top = 7;
    canvas.UpdateLayout();
    // Each step along the row is width plus spacing: 5, then 5 + 100 + 10 = 115, then 225.
    ExpectPlaced(0, {5, 7, 100, 50});
    ExpectPlaced(1, {115, 7, 100, 50});
    ExpectPlaced(2, {225, 7, 100, 50});

    // Spacing stays at 10, so the row is 3 * 100 + 2 * 10 = 320 wide. Centring leaves (500 - 320)
    // / 2 = 90 on the left and (300 - 50) / 2 = 125 above.
    row.padding = {};
    row.childAlignment = TextAnchor::MiddleCenter;  // the 320-wide row centred
    canvas.UpdateLayout();
    ExpectPlaced(0, {90, 125, 100, 50});
    ExpectPlaced(2, {310, 125, 100, 50});

    // The 180 units left over are shared equally, 60 to each child, giving widths of 160. The
    // third child starts at 2 * (160 + 10) = 340 and ends exactly at 500. Alignment no longer
    // shows, since no space is left in either direction.
    row.childForceExpandWidth = true;
    row.childForceExpandHeight = true;
    canvas.UpdateLayout();
    ExpectPlaced(0, {0, 0, 160, 300});
    ExpectPlaced(2, {340, 0, 160, 300});
}

TEST_F(UiLayoutGroup, VerticalColumnSkipsInactiveChildren) {
    AddChildren(3, {80, 40});
    // An inactive child takes neither a slot nor a gap: child 2 lands at 40 + 5 = 45, where child
    // 1 would have been.
    container.GetChild(1)->SetActive(false);
    auto& column = container.SetLayoutGroup<VerticalLayoutGroup>();
    column.spacing = 5;
    column.childAlignment = TextAnchor::UpperRight;
    canvas.UpdateLayout();
    ExpectPlaced(0, {420, 0, 80, 40});
    ExpectPlaced(2, {420, 45, 80, 40});
}

TEST_F(UiLayoutGroup, GridFillsRowsByConstraint) {
    // The 1 by 1 size is there to be overridden, as a grid gives its children the cell size.
    AddChildren(5, {1, 1});
    auto& grid = container.SetLayoutGroup<GridLayoutGroup>();
    grid.cellSize = {240, 240};
    grid.spacing = {20, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    canvas.UpdateLayout();
    ExpectPlaced(0, {0, 0, 240, 240});
    ExpectPlaced(1, {260, 0, 240, 240});
    // Child 4 opens the third row at 2 * (240 + 20) = 520. That is below the 300-tall container,
    // so a fixed column count lets rows overflow rather than shrink the cells.
    ExpectPlaced(4, {0, 520, 240, 240});

    grid.cellSize = {100, 100};
    grid.constraint = GridLayoutGroup::Constraint::Flexible;  // (500 + 20) / 120: four fit
    // CellCounts answers straight from the current fields, without a layout pass. Five children in
    // four columns need two rows.
    EXPECT_EQ(grid.CellCounts(container, 5), Vector2(4, 2));
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 2;
    // With two rows fixed, the columns follow from the child count: 5 / 2 rounded up is 3.
    EXPECT_EQ(grid.CellCounts(container, 5), Vector2(3, 2));
    grid.childAlignment = TextAnchor::UpperCenter;  // 340 wide, centred
    canvas.UpdateLayout();
    ExpectPlaced(0, {80, 0, 100, 100});
    ExpectPlaced(3, {80, 120, 100, 100});
}

// Parents have to be arranged before their children. The column first widens the header from 10 to
// 500, and the header's own row then splits that into two halves of 250, so Right starts at 100 +
// 250 = 350. A row arranged first would have divided the old width of 10.
TEST_F(UiLayoutGroup, NestedGroupsSeeTheSizeTheirParentGave) {
    auto& column = container.SetLayoutGroup<VerticalLayoutGroup>();
    column.childForceExpandWidth = true;
    auto& header = container.AddChild<Widget>("Header");
    header.rectTransform().sizeDelta = {10, 100};
    auto& row = header.SetLayoutGroup<HorizontalLayoutGroup>();
    row.childForceExpandWidth = true;
    header.AddChild<Widget>("Left");
    header.AddChild<Widget>("Right");
    canvas.UpdateLayout();
    EXPECT_EQ(header.Size(), Vector2(500, 100));
    EXPECT_FLOAT_EQ(header.Find("Right")->CanvasRect().xMin(), 350);
    EXPECT_FLOAT_EQ(header.Find("Right")->CanvasRect().width, 250);
}

// Game code builds its own layouts on PlaceChild; the child's pivot must not
// move where the rectangle lands.
struct DiagonalLayout : engine::ui::LayoutGroup {
    // Steps each child 50 right and 50 down, then makes the container as tall as the distance
    // covered, which is 100 for two children. The height changes after the children are placed,
    // yet they must keep their offsets from the top edge.
    void Arrange(Widget& container) override {
        float at = 0;
        for (Widget* child : LayoutChildren(container)) {
            PlaceChild(*child, {at, at}, {40, 30});
            at += 50;
        }
        container.SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, at);
    }
};

TEST_F(UiLayoutGroup, CustomLayoutsPlaceChildrenWhateverTheirPivot) {
    AddChildren(2, {1, 1});
    container.GetChild(1)->rectTransform().pivot = {0.5f, 0.5f};
    // An unusual anchor joins the unusual pivot, so PlaceChild has to cope with both and still
    // land child 1 at (50, 50).
    container.GetChild(1)->rectTransform().anchorMin = {1, 0};
    container.rectTransform().pivot = {0, 1};  // grows downwards from its top edge
    container.rectTransform().anchoredPosition = {100, 800};
    container.SetLayoutGroup<DiagonalLayout>();
    canvas.UpdateLayout();
    ExpectPlaced(0, {0, 0, 40, 30});
    ExpectPlaced(1, {50, 50, 40, 30});
    EXPECT_FLOAT_EQ(container.Size().y, 100);
}

}  // namespace
