// The quiz grid: cells from the width (or the height), fixed or relative
// gaps, centring, and the container fitted to its rows.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/quiz/ResponsiveGridLayout.h"

namespace {

using engine::ui::Rect;
using game::ResponsiveGridLayout;

// Checks the cell arithmetic of the grid layout on a bare canvas, without a think pad. The fixture
// hangs a 500 by 300 grid with two columns and gaps of 20 from the top-left corner; a test changes
// the settings it needs, adds cells and reads their places through Cell, which runs the layout
// first. Settings must therefore be made before the first call to Cell.
class QuizGridLayoutTest : public ::testing::Test {
  protected:
    QuizGridLayoutTest() {
        auto& r = grid.rectTransform();
        r.anchorMin = r.anchorMax = r.pivot = {0, 1};  // hangs from the canvas's top-left corner
        r.anchoredPosition = {0, 0};
        r.sizeDelta = {500, 300};
        layout.columns = 2;
        layout.hSpacing = layout.vSpacing = 20;
    }
    void AddCells(int count) {
        for (int i = 0; i < count; ++i) grid.AddChild<engine::ui::Image>("Cell" + std::to_string(i));
    }
    // A cell's place from the grid's top-left corner, y downwards.
    Rect Cell(size_t i) {
        canvas.UpdateLayout();
        // Canvas y grows upwards, so the distance down from the grid's top is the difference of
        // the two upper edges.
        const Rect area = grid.CanvasRect(), cell = grid.GetChild(i)->CanvasRect();
        return {cell.x - area.x, area.yMax() - cell.yMax(), cell.width, cell.height};
    }

    engine::ui::Canvas canvas;
    // Canvas, grid and layout must stay declared in this order, as each reference is initialised
    // from the member before it.
    engine::ui::Widget& grid = canvas.root().AddChild<engine::ui::Widget>("Grid");
    ResponsiveGridLayout& layout = grid.SetLayoutGroup<ResponsiveGridLayout>();
};

// (500 - 20) / 2 = 240 for a square cell, and two rows with one gap make 240 + 20 + 240 = 500,
// which replaces the height of 300.
TEST_F(QuizGridLayoutTest, TwoColumnsOfFiveHundredWithGapsOfTwentyGiveCellsOf240AndAHeightOf500) {
    AddCells(4);
    EXPECT_EQ(Cell(0), Rect(0, 0, 240, 240));
    EXPECT_EQ(Cell(1), Rect(260, 0, 240, 240));
    EXPECT_EQ(Cell(2), Rect(0, 260, 240, 240));
    EXPECT_EQ(Cell(3), Rect(260, 260, 240, 240));
    EXPECT_FLOAT_EQ(grid.Size().y, 500);
    EXPECT_TRUE(layout.drivesContainerHeight());
    EXPECT_FLOAT_EQ(layout.hS, 20);
}

// (500 - 50) / 2 = 225 wide, and half of that is 112.5 high. The vertical gap is a share of the
// width too, so the second row starts at 112.5 + 50 = 162.5.
TEST_F(QuizGridLayoutTest, RelativeGapsAreSharesOfTheWidthAndTheRatioShapesTheCells) {
    layout.isRelative = true;
    layout.hSpacing = layout.vSpacing = 0.1f;  // 50 units between the two columns
    layout.cellRatio = 0.5f;
    AddCells(3);
    EXPECT_EQ(Cell(0), Rect(0, 0, 225, 112.5f));
    EXPECT_EQ(Cell(1), Rect(275, 0, 225, 112.5f));
    EXPECT_EQ(Cell(2), Rect(0, 162.5f, 225, 112.5f));
    EXPECT_FLOAT_EQ(grid.Size().y, 275);
}

TEST_F(QuizGridLayoutTest, CellsFromTheHeightAreCentredAcrossTheWidth) {
    layout.dependHeight = true;
    layout.rows = 2;
    layout.autoCenter = true;
    layout.autoFitHeight = false;
    AddCells(4);
    // (300 - 20) / 2 = 140 high and wide; two columns take 300 of the 500.
    EXPECT_EQ(Cell(0), Rect(100, 0, 140, 140));
    EXPECT_EQ(Cell(3), Rect(260, 160, 140, 140));
    EXPECT_FLOAT_EQ(grid.Size().y, 300);
    EXPECT_FALSE(layout.drivesContainerHeight());
}

TEST_F(QuizGridLayoutTest, HiddenChildrenTakeNoCellAndNoColumnsMeansNoLayout) {
    AddCells(3);
    grid.GetChild(0)->SetActive(false);
    // Cell counts hidden children as well, so index 1 is the first shown cell and takes the
    // top-left place.
    EXPECT_EQ(Cell(1), Rect(0, 0, 240, 240));
    EXPECT_EQ(Cell(2), Rect(260, 0, 240, 240));
    EXPECT_FLOAT_EQ(grid.Size().y, 240);

    layout.columns = 0;
    grid.AddChild<engine::ui::Image>("Late");
    const Rect before = grid.GetChild(3)->CanvasRect();
    canvas.UpdateLayout();
    EXPECT_EQ(grid.GetChild(3)->CanvasRect(), before);
}

TEST_F(QuizGridLayoutTest, ASingleColumnWithRelativeGapsStaysOnTheScreen) {
    layout.columns = 1;
    layout.isRelative = true;
    layout.hSpacing = layout.vSpacing = 0.1f;
    AddCells(2);
    EXPECT_EQ(Cell(0), Rect(0, 0, 500, 500));
    // One column has no gap beside it and fills all 500 units; the next row starts at 500 + 50 =
    // 550.
    EXPECT_EQ(Cell(1), Rect(0, 550, 500, 500));
}

}  // namespace
