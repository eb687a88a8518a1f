/*
 * Fades one layer by tweening its canvas group's alpha. Start and FadeThen share that layer, so
 * FadeThen first stops whatever is left of the opening fade.
 */
#include "game/hud/ScreenFade.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/Commons.h"

namespace game {

// Holds full black for 0.3 s, then clears it in 0.2 s. Both run on game time, so the layer stays
// black while the time scale is 0.
void ScreenFade::Start() {
    engine::ui::Widget* layer = loadFX.Get();
    if (!layer) return;
    layer->SetActive(true);
    SetFadeAlpha(1);
    startFadeTimer_ = Commons::SetTimeoutScaledTime(
        this,
        [this] {
            startFade_ = FadeTo(0, 0.2f, false);
            startFade_->OnComplete([this] {
                if (auto* fx = loadFX.Get()) fx->SetActive(false);
            });
        },
        0.3f);
}

void ScreenFade::FadeThen(std::function<void()> callbackMid, std::function<void()> callbackEnd) {
    // Takes the layer over from the opening fade, if that is still due.
    startFadeTimer_.Cancel();
    // Left alive, the opening fade would pull the alpha towards 0 against this one, and its
    // completion would switch the layer off midway.
    if (startFade_) startFade_->Kill();
    if (engine::ui::Widget* layer = loadFX.Get()) layer->SetActive(true);
    // `mid` runs at full black, and the fade back starts only after it returns.
    FadeTo(1, 0.5f, true)->OnComplete([this, mid = std::move(callbackMid), end = std::move(callbackEnd)] {
        if (mid) mid();
        FadeTo(0, 0.5f, true)->OnComplete([this, end] {
            if (end) end();
            if (engine::ui::Widget* layer = loadFX.Get()) layer->SetActive(false);
        });
    });
}

float ScreenFade::FadeAlpha() const {
    const engine::ui::Widget* layer = loadFX.Get();
    return layer && layer->canvasGroup() ? layer->canvasGroup()->alpha() : 0;
}

void ScreenFade::SetFadeAlpha(float alpha) {
    if (engine::ui::Widget* layer = loadFX.Get()) layer->AddCanvasGroup().SetAlpha(alpha);
}

// Starts from the alpha the layer has now, so a fade taken over midway does not jump.
engine::TweenPtr ScreenFade::FadeTo(float alpha, float seconds, bool unscaled) {
    auto tween = engine::Engine::Instance().tweens().To<float>(
        this, [this] { return FadeAlpha(); }, [this](float a) { SetFadeAlpha(a); }, alpha, seconds);
    tween->SetUpdate(unscaled);
    return tween;
}

}  // namespace game
