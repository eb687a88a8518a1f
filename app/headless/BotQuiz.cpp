/*
 * Play follows the pad's current subject and question index, and a change in either opens a new
 * question. BeginQuestion decides at random whether to answer rightly; NextTap then picks one key
 * at a time, and PauseAfterTap sets the wait before the next. EndQuestion writes the result once
 * the index has moved on. Times are unscaled, and the plan is asked for again at every tap.
 */
#include "app/headless/BotQuiz.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"

namespace app {

namespace {
// Left on the bar for the confirm press when planning the taps before it.
constexpr float kBarReserveSeconds = 0.3f;
// Where only the next key is known (the letters are dealt anew after each
// press), each pause takes at most this share of the bar that is left.
constexpr float kUnknownLengthShare = 0.08f;

engine::ui::Widget* FindOnScreen(const game::Subject& subject, const std::string& path) {
    // Paths start at the root of the canvas that holds the subject's panel, not at the panel
    // itself.
    const engine::ui::Widget* panel = subject.panel.Get();
    engine::ui::Canvas* canvas = panel ? panel->canvas() : nullptr;
    return canvas ? canvas->root().Find(path) : nullptr;
}

bool IsConfirm(const game::Subject& subject, const engine::ui::Widget* widget) {
    return widget && widget == subject.confirmButton.Get();
}

void CollectKeys(engine::ui::Widget& widget, const game::Subject& subject,
                 std::vector<engine::ui::Widget*>& out) {
    for (size_t i = 0; i < widget.childCount(); ++i) {
        engine::ui::Widget* child = widget.GetChild(i);
        auto* key = dynamic_cast<engine::ui::Selectable*>(child);
        // Confirm is left out because pressing it would submit the answer; a key that is not
        // interactable is skipped, but its children are still searched.
        if (key && key->IsInteractable() && !IsConfirm(subject, key)) out.push_back(key);
        CollectKeys(*child, subject, out);
    }
}
}  // namespace

void BotQuiz::Reset() {
    subject_ = nullptr;
    question_ = -1;
}

void BotQuiz::Play(game::YouCanThinkPad& pad) {
    game::Subject* subject = pad.currentSubject.Get();
    if (!subject) return;
    const float now = engine::Time::unscaledTime();
    const int index = subject->CurrentQuestionIndex();
    if (subject != subject_ || index != question_) {
        // Only a step forward within the same subject is reported; a change of subject drops the
        // old question without a note.
        if (subject == subject_ && question_ >= 0 && index > question_) EndQuestion(*subject, now);
        subject_ = subject;
        question_ = index;
        // An index equal to the count means the subject is finished: its last question has just
        // been reported and no new one begins.
        if (index < game::Subject::kQuestionCount) BeginQuestion(*subject, now);
    }
    if (index >= game::Subject::kQuestionCount || now < nextTapAt_) return;

    engine::ui::Widget* key = NextTap(*subject);
    if (!key) return;
    const bool confirming = IsConfirm(*subject, key);
    screen_.Tap(kFinger, BotTouchScreen::CentreOf(*key));
    ++taps_;
    confirmed_ = confirmed_ || confirming;
    // A confirm moves the pad on to the next question, read afresh next frame.
    if (!confirming) nextTapAt_ = now + PauseAfterTap(*subject);
}

void BotQuiz::BeginQuestion(const game::Subject& subject, float now) {
    // With an accuracy of 0.8, about four questions in five are meant to be right.
    meansRight_ = std::uniform_real_distribution<float>(0, 1)(random_) < accuracy_;
    wrongBefore_ = subject.wrongCount;
    taps_ = 0;
    confirmed_ = false;
    askedAt_ = now;
    nextTapAt_ = now + HumanPause();  // reading the question
}

void BotQuiz::EndQuestion(const game::Subject& subject, float now) {
    // Judged by the subject's own count of wrong answers, not by the bot's intention, so a
    // question lost to the time bar can show as wrong too.
    const bool right = subject.wrongCount == wrongBefore_;
    char line[160];
    std::snprintf(line, sizeof line, "%s question %d: answered %s%s after %.1f s and %d taps",
                  subject.gameObject().name().c_str(), question_ + 1, right ? "right" : "wrong",
                  !confirmed_   ? " (the bar ran out)"
                  : meansRight_ ? ""
                                : " on purpose",
                  now - askedAt_, taps_);
    timeline_.Note(line);
}

engine::ui::Widget* BotQuiz::NextTap(game::Subject& subject) {
    if (!meansRight_) return WrongTap(subject);
    const std::vector<std::string> plan = subject.AnswerPlan();
    // Only the first step is used, because the keys may be dealt anew after the press.
    return plan.empty() ? nullptr : FindOnScreen(subject, plan.front());
}

engine::ui::Widget* BotQuiz::WrongTap(game::Subject& subject) {
    // An input that is already wrong can be confirmed at once.
    if (!subject.ValidateAnswer()) return subject.confirmButton.Get();
    // The input answers the question as it stands: press some other key first.
    std::vector<engine::ui::Widget*> keys;
    if (engine::ui::Widget* panel = subject.panel.Get()) CollectKeys(*panel, subject, keys);
    if (keys.empty()) return subject.confirmButton.Get();
    // A random key may leave the input right; the next call then validates again and presses
    // another.
    return keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(random_)];
}

float BotQuiz::PauseAfterTap(game::Subject& subject) {
    const float pause = HumanPause();
    // A wrong answer is not hurried, whatever is left on the bar.
    if (!meansRight_) return pause;
    const std::vector<std::string> plan = subject.AnswerPlan();
    if (plan.empty()) return pause;
    const float left = SecondsLeft(subject);
    // A lone step that is not the confirm key means more steps will follow that cannot be counted
    // yet.
    const bool wholePlanKnown = plan.size() > 1 || IsConfirm(subject, FindOnScreen(subject, plan.front()));
    // With 6.3 s left and five known steps, each gets (6.3 - 0.3) / 5 = 1.2 s; with 10 s left and
    // an unknown length, the next gets 0.8 s.
    const float budget =
        wholePlanKnown ? (left - kBarReserveSeconds) / float(plan.size()) : left * kUnknownLengthShare;
    // The budget can only shorten the human pause; below the reserve it turns negative and the
    // clamp makes it zero.
    return std::clamp(budget, 0.f, pause);
}

float BotQuiz::SecondsLeft(const game::Subject& subject) const {
    const engine::ui::Image* bar = subject.timeBar.Get();
    // Without a bar the full answer time is assumed, so the pauses are not cut to nothing.
    return bar ? bar->fillAmount() * game::Subject::kAnswerSeconds : game::Subject::kAnswerSeconds;
}

float BotQuiz::HumanPause() {
    return std::uniform_real_distribution<float>(kMinTapSeconds, kMaxTapSeconds)(random_);
}

}  // namespace app
