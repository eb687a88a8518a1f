#include "game/quiz/Subject.h"

#include "engine/tween/TweenManager.h"
#include "game/foundation/Commons.h"
#include "game/quiz/YouCanThinkPad.h"
#include "game/run/GameplayCore.h"

namespace game {

using engine::ui::Image;
using engine::ui::WidgetRef;

namespace {
// The mark sprites are white shapes; the tint says right or wrong at a glance.
constexpr engine::Color kCorrectTint{0.15f, 0.7f, 0.25f, 1};
constexpr engine::Color kWrongTint{0.85f, 0.12f, 0.12f, 1};
}  // namespace

Subject::~Subject() {
    if (timer_) timer_->Kill();
    if (auto* shown = panel.Get()) shown->Destroy();
}

void Subject::Ready() {
    wrongCount = 0;
    currentQuestionIndex = 0;
    for (size_t i = 0; i < checks.size(); ++i) SetMark(i, nullptr);
    SetupNewQuestion();
    StartTimer();
}

void Subject::Answer() {
    // A timer that runs out after the third answer finds nothing left to answer.
    if (currentQuestionIndex >= kQuestionCount) return;
    const bool right = ValidateAnswer();
    SetMark(static_cast<size_t>(currentQuestionIndex), right ? &correct : &wrong);
    if (!right) {
        GameplayCore::DoWrong();
        ++wrongCount;
    }
    ++currentQuestionIndex;
    if (currentQuestionIndex == kQuestionCount) {
        // The last bar keeps running; it is ignored when it ends.
        YouCanThinkPad::PlayVerdict(wrongCount == 0);
        Commons::SetTimeoutUnscaledTime(
            this, [this] { Hide(); }, kCloseDelaySeconds);
        return;
    }
    SetupNewQuestion();
    StartTimer();
}

void Subject::OnEnable() {
    if (auto* shown = panel.Get()) shown->SetActive(true);
}

void Subject::OnDisable() {
    if (auto* shown = panel.Get()) shown->SetActive(false);
}

void Subject::Hide() {
    if (YouCanThinkPad* pad = YouCanThinkPad::Instance()) pad->Hide();
}

bool Subject::IsAdvancedQuestion() const {
    return currentQuestionIndex == 2 && GameplayCore::CollectedNotebookCount() != 0;
}

std::vector<std::string> Subject::WithConfirm(std::vector<std::string> steps) const {
    steps.push_back(PathOf(confirmButton.Get()));
    return steps;
}

std::string Subject::PathOf(const engine::ui::Widget* widget) {
    std::string path;
    for (const engine::ui::Widget* w = widget; w && w->parent(); w = w->parent())
        path = path.empty() ? w->name() : w->name() + "/" + path;
    return path;
}

void Subject::StartTimer() {
    // Killing the old bar first means a confirmed answer never also times out.
    if (timer_) timer_->Kill();
    if (Image* bar = timeBar.Get()) bar->SetFillAmount(1);
    const WidgetRef<Image> bar = timeBar;
    timer_ = engine::Tweens::Manager().To<float>(
        this, [] { return 1.f; },
        [bar](float amount) {
            if (Image* image = bar.Get()) image->SetFillAmount(amount);
        },
        0.f, kAnswerSeconds);
    // Real time: the world stands still while the pad is open, the bar does not.
    timer_->SetEase(engine::Ease::Linear).SetUpdate(true).OnComplete([this] { Answer(); });
}

void Subject::SetMark(size_t question, const engine::ui::Sprite* mark) {
    if (question >= checks.size()) return;
    Image* image = checks[question].Get();
    if (!image) return;
    // An image without a sprite draws a plain rectangle, so a cleared mark is also made see-through.
    if (mark) {
        image->SetSprite(*mark);
        image->SetColor(mark == &correct ? kCorrectTint : kWrongTint);
    } else {
        image->ClearSprite();
        image->SetAlpha(0);
    }
}

}  // namespace game
