/*
 * Builds the arithmetic panel and stores its labels and keys in Math. Clear and delete are bound
 * to Math's methods here, while the digit keys are only stored by value for Math to wire.
 */
#include "game/quiz/MathPanelBuilder.h"

#include <array>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/ClickBinding.h"
#include "game/quiz/Math.h"
#include "game/quiz/QuizWidgets.h"
#include "game/quiz/SubjectPanelBuilder.h"

namespace game::MathPanelBuilder {

using QuizWidgets::Pin;

namespace {

// The keypad's size is computed from these two, so changing either resizes the whole block along
// with its keys.
constexpr engine::Vector2 kKeySize{150, 110};
constexpr float kKeyGap = 16;
// Keys in reading order; -1 and -2 are clear and delete.
constexpr std::array<int, 12> kKeyOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, -1, 0, -2};

}  // namespace

engine::ui::Widget& Build(Math& math, engine::ui::Widget& board) {
    auto& panel = SubjectPanelBuilder::Build(math, board, "Math", "Math");

    auto& question = QuizWidgets::AddText(panel, "Question", "", 72);
    Pin(question, {0, 1}, {60, -200}, {780, 300});  // clear of the keypad
    math.txtQuestion = &question;

    auto& entry = panel.AddChild<engine::ui::Image>("AnswerBox");
    Pin(entry, {0, 1}, {60, -540}, {600, 140});
    entry.SetColor({0.05f, 0.07f, 0.06f, 1});
    entry.SetRaycastTarget(false);
    auto& answer = QuizWidgets::AddText(entry, "Answer", "", 96, engine::ui::TextAnchor::MiddleCenter);
    answer.rectTransform().Stretch();
    answer.SetRichText(false);
    math.txtAnswer = &answer;

    auto& keypad = panel.AddChild<engine::ui::Widget>("Keypad");
    // Three columns and four rows with gaps only between keys: 3 * 150 + 2 * 16 = 482 wide and 4 *
    // 110 + 3 * 16 = 488 high.
    const engine::Vector2 keypadSize{3 * kKeySize.x + 2 * kKeyGap, 4 * kKeySize.y + 3 * kKeyGap};
    Pin(keypad, {1, 1}, {-400, -200}, keypadSize);
    QuizWidgets::PinUpright(keypad, {0.5f, 0}, {0, 200}, keypadSize);  // under the answer
    auto& grid = keypad.SetLayoutGroup<engine::ui::GridLayoutGroup>();
    grid.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.cellSize = kKeySize;
    grid.spacing = {kKeyGap, kKeyGap};

    // Sized before the loop because digits are stored at their own value rather than appended: 1
    // comes first and goes to index 1, while 0 comes eleventh and goes to index 0.
    math.inputDigits.resize(10);
    // The keys are added in the order they should appear, three to a row, which puts clear, 0 and
    // delete in the bottom row.
    for (int key : kKeyOrder) {
        if (key == -1) {
            auto& clear = QuizWidgets::AddButton(keypad, "Clear", "C");
            OnClick(clear, math, &Math::ClearAll);
            math.clearButton = &clear;
        } else if (key == -2) {
            auto& erase = QuizWidgets::AddButton(keypad, "Delete", "DEL");
            OnClick(erase, math, &Math::Del);
            math.deleteButton = &erase;
        } else {
            // The keypad's own clicks are wired by Math when it wakes.
            auto& digit = QuizWidgets::AddButton(keypad, "Digit" + std::to_string(key), std::to_string(key));
            // The index has to equal the digit, as Math takes the position in this list for the
            // digit entered.
            math.inputDigits[static_cast<size_t>(key)] = &digit;
        }
    }
    return panel;
}

}  // namespace game::MathPanelBuilder
