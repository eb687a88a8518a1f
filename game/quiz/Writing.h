#pragma once
// The copy-typing subject: a word (or, as the third question from the second
// notebook on, a sentence) typed letter by letter on a row of letter keys.
// The keys never show the whole alphabet: they hold the letters still needed
// plus random ones, and are dealt again after every press so that the next
// letters stay within reach.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/quiz/Subject.h"
#include "game/quiz/TextButton.h"

namespace game {

class Writing : public Subject {
  public:
    // Answers shorter than this are dealt as exactly their letters.
    static constexpr size_t kShortAnswerLength = 6;
    static constexpr size_t kWindowLength = 4;  // the next letters a re-deal leaves alone

    static const std::vector<char> allChar;
    static const std::vector<std::string> libraryWord;
    static const std::vector<std::string> libraryQuote;

    engine::ui::WidgetRef<engine::ui::Label> txtQuestion;
    engine::ui::WidgetRef<engine::ui::Label> txtAnswer;
    engine::ui::WidgetRef<engine::ui::Button> deleteButton;
    std::string currentAnswer;   // as typed, no spaces
    std::string requiredAnswer;  // lower case, with its spaces
    // The keys; their order is reshuffled after every press and stays so.
    std::vector<engine::ui::WidgetRef<TextButton>> buttons;
    // The key pressed for each typed letter, the last one at the back.
    std::vector<engine::ui::WidgetRef<TextButton>> textButtons;

    void SetupNewQuestion() override;
    bool ValidateAnswer() const override;
    void OnResetState() override {}
    std::vector<std::string> AnswerPlan() const override;

    // Takes back the last typed letter and gives it back to its key.
    void Delete();

    void Awake() override;

  private:
    void GenerateButtons(const std::string& answer);
    void GenerateButtonEasy(const std::string& letters);
    void Input(TextButton& textButton);
    void DisplayAnswer();
    // The letters still to type, in order: the answer without white space.
    std::string NeededLetters() const;
    static char RandomLetter();
};

}  // namespace game
