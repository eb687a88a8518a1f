/*
 * Shows one text at a time: a new notice takes over the label, the running fade and the pending
 * hide from the one before. Showing fades in, a timer starts the fade-out, and its completion
 * switches the label off.
 */
#include "game/widgets/HudNotice.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/Commons.h"

namespace game {

void HudNotice::Notice(const std::string& content, float duration) {
    engine::ui::Label* label = noticeText.Get();
    if (!label) return;
    label->SetText(content);
    label->SetActive(true);
    // An old fade-out left running would keep pulling the alpha to 0 and then hide the new text.
    if (noticeFade_) noticeFade_->Kill();
    noticeFade_ = FadeNotice(1);
    // Cancelled even for a notice that stays, or the previous one's timer would take it away.
    autoOffNotice.Cancel();
    if (duration < 0) return;
    // Real time throughout: a notice raised on the pause menu or an end
    // screen, where the world stands still, is read there.
    autoOffNotice = Commons::SetTimeoutUnscaledTime(
        this,
        [this] {
            // The timer starts 0.3 s early, the length of the fade: with a duration of 2 the
            // fade-out begins at 1.7 s and the label is off at about 2 s.
            noticeFade_ = FadeNotice(0);
            noticeFade_->OnComplete([this] {
                if (auto* notice = noticeText.Get()) notice->SetActive(false);
            });
        },
        duration - 0.3f);
}

// The fade starts from the label's present alpha, so a notice interrupting a half-finished fade
// goes on from there without a jump.
engine::TweenPtr HudNotice::FadeNotice(float alpha) {
    engine::TweenPtr fade = engine::Engine::Instance().tweens().To<float>(
        this,
        [this] {
            const engine::ui::Label* label = noticeText.Get();
            return label ? label->color().a : 0.f;
        },
        [this](float a) {
            if (auto* label = noticeText.Get()) label->SetAlpha(a);
        },
        alpha, 0.3f);
    fade->SetUpdate(true);
    return fade;
}

}  // namespace game
