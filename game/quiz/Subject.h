#pragma once
// One quiz subject on the think pad: three timed questions per notebook. Each
// question gets five seconds of real time on the bar; a confirm (or the bar
// running out) takes whatever the player has entered as the answer. A wrong
// answer counts against the run at once. Two seconds after the third answer
// the pad closes and the notebook counts as collected, whatever the score.
//
// The panel is shared by every notebook that carries the subject; Ready starts
// it over for each one.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class Subject : public engine::Component {
  public:
    static constexpr int kQuestionCount = 3;
    static constexpr float kAnswerSeconds = 5;
    static constexpr float kCloseDelaySeconds = 2;

    ~Subject() override;

    // One result mark per question, in question order.
    std::vector<engine::ui::WidgetRef<engine::ui::Image>> checks;
    engine::ui::Sprite wrong;
    engine::ui::Sprite correct;
    engine::ui::WidgetRef<engine::ui::Image> timeBar;  // filled; runs from 1 to 0
    int wrongCount = 0;
    // The subject's panel on the pad, shown while the subject's object is
    // active, and the button that confirms an answer.
    engine::ui::WidgetRef<engine::ui::Widget> panel;
    engine::ui::WidgetRef<engine::ui::Button> confirmButton;

    // Starts a notebook: marks cleared, first question, timer running.
    void Ready();
    // Takes the current input as the answer to the shown question.
    void Answer();
    int CurrentQuestionIndex() const { return currentQuestionIndex; }

    // Builds and shows the next question and resets the input.
    virtual void SetupNewQuestion() = 0;
    virtual void OnResetState() = 0;
    // Whether the current input answers the shown question.
    virtual bool ValidateAnswer() const = 0;

    // For the autoplay bot, which answers through the screen like a player:
    // the widgets to tap, in order, to answer the shown question right from the
    // input as it stands, as paths from the canvas root ("ThinkPad/Board/Math/
    // Keypad/Digit7"). Ends with the confirm button; empty once the third answer
    // is in. Where keys change after every press (the letter keys) only the
    // next tap is certain, so tap the first entry and ask again.
    virtual std::vector<std::string> AnswerPlan() const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // 0, 1, 2 for the question asked; 3 once the third answer is in.
    int currentQuestionIndex = 0;

    // Closes the pad as at the end of a notebook.
    void Hide();
    // The third question of every notebook after the first is the hard one.
    bool IsAdvancedQuestion() const;
    // The confirm press that ends every plan.
    std::vector<std::string> WithConfirm(std::vector<std::string> steps) const;
    // "ThinkPad/Board/Math/Confirm": the names from below the canvas root down to the widget.
    static std::string PathOf(const engine::ui::Widget* widget);

  private:
    void StartTimer();
    void SetMark(size_t question, const engine::ui::Sprite* mark);

    engine::TweenPtr timer_;
};

}  // namespace game
