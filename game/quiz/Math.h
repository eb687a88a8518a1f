#pragma once
// The arithmetic subject: single-digit sums and differences typed on a
// keypad, and from the second notebook on a series sum with a three-digit n
// as the third question. No question has 0 for its answer, so an empty entry
// (which reads as 0) is always wrong.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/quiz/Subject.h"

namespace game {

class Math : public Subject {
  public:
    // No right answer has more than five digits; a sixth is allowed so a
    // slip still shows, and anything after it is ignored.
    static constexpr int kMaxDigits = 6;

    // The keypad: the button at index i enters the digit i.
    std::vector<engine::ui::WidgetRef<engine::ui::Button>> inputDigits;
    engine::ui::WidgetRef<engine::ui::Button> deleteButton;
    engine::ui::WidgetRef<engine::ui::Button> clearButton;
    engine::ui::WidgetRef<engine::ui::Label> txtQuestion;
    engine::ui::WidgetRef<engine::ui::Label> txtAnswer;
    // Extra question lines; only ever blanked.
    std::vector<engine::ui::WidgetRef<engine::ui::Label>> txtQuestionSub;
    int currentAnswer = 0;  // 0 means nothing entered
    int requiredAnswer = 0;

    void SetupNewQuestion() override;
    bool ValidateAnswer() const override { return currentAnswer == requiredAnswer; }
    void OnResetState() override;
    std::vector<std::string> AnswerPlan() const override;

    void Input(int digit);
    void Del();
    void ClearAll();

    void Awake() override;

  private:
    void DisplayAnswer(bool isClear);
    void GenerateAdvancedQuest();
    void SetQuestion(const std::string& text);
};

}  // namespace game
