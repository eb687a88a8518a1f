#pragma once
// The bot at the open think pad: it reads the question, then taps the pad's
// keys one after another with a person's pause between taps, and confirms.
// Whether it means to get a question right is drawn once per question from
// the accuracy; a wrong answer is given through the keys too (a wrong key, or
// confirming an input that does not answer the question). Taps keep to the
// answer bar: when a long answer would not fit in the time left, the taps
// come faster.
#include <random>
#include <string>

#include "app/headless/BotTouchScreen.h"
#include "app/headless/RunTimeline.h"
#include "engine/ui/Widget.h"
#include "game/quiz/Subject.h"
#include "game/quiz/YouCanThinkPad.h"

namespace app {

class BotQuiz {
  public:
    static constexpr int kFinger = 2;
    static constexpr float kMinTapSeconds = 0.3f;
    static constexpr float kMaxTapSeconds = 0.6f;

    BotQuiz(BotTouchScreen& screen, RunTimeline& timeline, std::mt19937& random, float accuracy)
        : screen_(screen), timeline_(timeline), random_(random), accuracy_(accuracy) {}

    // A notebook has just been opened: its first question comes next.
    void Reset();
    // One frame at the open pad.
    void Play(game::YouCanThinkPad& pad);

  private:
    void BeginQuestion(const game::Subject& subject, float now);
    void EndQuestion(const game::Subject& subject, float now);
    // The widget to tap now, or null when there is nothing to tap.
    engine::ui::Widget* NextTap(game::Subject& subject);
    engine::ui::Widget* WrongTap(game::Subject& subject);
    // The pause before the next tap, kept within the answer bar's time.
    float PauseAfterTap(game::Subject& subject);
    float SecondsLeft(const game::Subject& subject) const;
    float HumanPause();

    BotTouchScreen& screen_;
    RunTimeline& timeline_;
    std::mt19937& random_;
    float accuracy_;

    const game::Subject* subject_ = nullptr;
    int question_ = -1;
    bool meansRight_ = true;
    int wrongBefore_ = 0;
    int taps_ = 0;
    bool confirmed_ = false;
    float askedAt_ = 0;
    float nextTapAt_ = 0;
};

}  // namespace app
