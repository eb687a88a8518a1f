/*
 * Builds the copy-typing panel on the board and hands the subject references to its two labels,
 * its letter keys and its delete key. The labels start empty and the keys are created without
 * letters, so the text is left to the subject.
 */
#include "game/quiz/WritingPanelBuilder.h"

#include "engine/ui/GridLayoutGroup.h"
#include "game/foundation/ClickBinding.h"
#include "game/quiz/QuizWidgets.h"
#include "game/quiz/SubjectPanelBuilder.h"
#include "game/quiz/TextButton.h"
#include "game/quiz/Writing.h"

namespace game::WritingPanelBuilder {

using QuizWidgets::Pin;

namespace {

constexpr int kKeysPerRow = 5;
constexpr engine::Vector2 kKeySize{150, 130};
constexpr float kKeyGap = 20;

}  // namespace

engine::ui::Widget& Build(Writing& writing, engine::ui::Widget& board) {
    auto& panel = SubjectPanelBuilder::Build(writing, board, "Writing", "Writing");

    auto& question = QuizWidgets::AddText(panel, "Question", "", 60);
    QuizWidgets::PinAcross(question, 200, 180, 60);
    writing.txtQuestion = &question;

    auto& answer = QuizWidgets::AddText(panel, "Answer", "", 60);
    QuizWidgets::PinAcross(answer, 400, 100, 60);
    answer.SetRichText(false);  // typed letters show exactly as typed
    writing.txtAnswer = &answer;

    // Rounds up so that a part-filled last row still gets its height: (10 + 4) / 5 = 2 rows, where
    // 11 keys would take 3. The area comes to 5 * 150 + 4 * 20 = 830 by 2 * 130 + 20 = 280.
    const int rows = (kLetterKeys + kKeysPerRow - 1) / kKeysPerRow;
    auto& letters = panel.AddChild<engine::ui::Widget>("Letters");
    Pin(letters, {0.5f, 0}, {0, 160},
        {kKeysPerRow * kKeySize.x + (kKeysPerRow - 1) * kKeyGap, rows * kKeySize.y + (rows - 1) * kKeyGap});
    // Uses the same constants as the area's size, so a full set of keys fills it exactly.
    auto& grid = letters.SetLayoutGroup<engine::ui::GridLayoutGroup>();
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = kKeysPerRow;
    grid.cellSize = kKeySize;
    grid.spacing = {kKeyGap, kKeyGap};
    // The layout skips hidden keys, so a short word's keys close up into one row.
    for (int i = 0; i < kLetterKeys; ++i)
        writing.buttons.emplace_back(&letters.AddChild<TextButton>("Letter" + std::to_string(i)));

    auto& erase = QuizWidgets::AddButton(panel, "Delete", "DEL");
    Pin(erase, {1, 0}, {-400, 40}, {240, 120});
    OnClick(erase, writing, &Writing::Delete);
    writing.deleteButton = &erase;
    return panel;
}

}  // namespace game::WritingPanelBuilder
