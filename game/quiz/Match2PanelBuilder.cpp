/*
 * Lays out the pair-matching quiz: a fixed instruction, a grid whose cells are sized from its
 * height, and the colours and box sprite that Match2 deals from. Match2 itself switches the grid
 * between two and four columns.
 */
#include "game/quiz/Match2PanelBuilder.h"

#include "game/quiz/Match2.h"
#include "game/quiz/QuizContent.h"
#include "game/quiz/QuizWidgets.h"
#include "game/quiz/ResponsiveGridLayout.h"
#include "game/quiz/SubjectPanelBuilder.h"

namespace game::Match2PanelBuilder {

using QuizWidgets::Pin;

engine::ui::Widget& Build(Match2& match2, engine::ui::Widget& board, const QuizContent& content) {
    auto& panel = SubjectPanelBuilder::Build(match2, board, "Match2", "Match");

    auto& instruction =
        QuizWidgets::AddText(panel, "Instruction", "Tap two boxes of the same colour to clear them.", 56);
    QuizWidgets::PinAcross(instruction, 190, 90, 60);
    QuizWidgets::PinAcrossUpright(instruction, 190, 180, 60);  // on two lines

    // Two rows whatever the question, so the cells keep their size and the
    // four-column grid only grows sideways.
    auto& grid = panel.AddChild<engine::ui::Widget>("Grid");
    // Two rows and a 24 gap leave (480 - 24) / 2 = 228 per square cell, so four columns take 4 *
    // 228 + 3 * 24 = 984 of the 1200 width. Upright, cells of 208 take 904 of 940.
    Pin(grid, {0.5f, 1}, {0, -300}, {1200, 480});
    QuizWidgets::PinUpright(grid, {0.5f, 1}, {0, -420}, {940, 440});
    auto& layout = grid.SetLayoutGroup<ResponsiveGridLayout>();
    layout.cellRatio = 1;
    layout.hSpacing = 24;
    layout.vSpacing = 24;
    layout.dependHeight = true;
    layout.rows = 2;
    layout.autoCenter = true;
    layout.autoFitHeight = false;
    match2.responsiveGrid = &grid;

    match2.advancedColorDefine = content.match2Families;
    // CreatePair sets only the colour of a box's image, so its sprite has to come from the
    // template.
    match2.selectableBoxTemplate.sprite = content.match2BoxSprite;
    return panel;
}

}  // namespace game::Match2PanelBuilder
