/*
 * Lays out the colour quiz inside the panel made by SubjectPanelBuilder and hands Art its label,
 * grid, palette, shapes and colour families. No boxes are made here; Art adds them when a question
 * is set up.
 */
#include "game/quiz/ArtPanelBuilder.h"

#include "game/quiz/Art.h"
#include "game/quiz/QuizContent.h"
#include "game/quiz/QuizWidgets.h"
#include "game/quiz/ResponsiveGridLayout.h"
#include "game/quiz/SubjectPanelBuilder.h"

namespace game::ArtPanelBuilder {

using QuizWidgets::Pin;

engine::ui::Widget& Build(Art& art, engine::ui::Widget& board, const QuizContent& content) {
    auto& panel = SubjectPanelBuilder::Build(art, board, "Art", "Art");

    auto& question = QuizWidgets::AddText(panel, "Question", "", 64);
    Pin(question, {0, 1}, {60, -200}, {760, 400});
    QuizWidgets::PinUpright(question, {0, 1}, {60, -200}, {880, 300});
    art.txtQuestion = &question;

    auto& grid = panel.AddChild<engine::ui::Widget>("Grid");
    Pin(grid, {1, 1}, {-80, -190}, {560, 560});
    QuizWidgets::PinUpright(grid, {0.5f, 1}, {0, -540}, {700, 700});  // under the question
    // Art refuses to set up a question unless the grid carries this layout type. The column count
    // is left out because each question sets its own.
    auto& layout = grid.SetLayoutGroup<ResponsiveGridLayout>();
    layout.cellRatio = 1;
    layout.hSpacing = 24;
    layout.vSpacing = 24;
    art.responsiveGrid = &grid;

    art.colorDefine = content.colors;
    art.shapesDefine = content.shapes;
    art.advancedColorDefine = content.artFamilies;
    return panel;
}

}  // namespace game::ArtPanelBuilder
