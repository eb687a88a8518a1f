#pragma once
// The HUD's full-screen fade: a black layer over everything on the HUD's
// canvas. The scene opens behind it and it fades out once game time runs, so
// the first frames of a load (and the interstitial that pauses it) stay
// hidden; later it fades to black and back on real time around a change the
// player should not see happen (the principal's catch). It sits on the HUD's
// object; the layer is set by HudScreenBuilder before the object wakes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/TimerHandle.h"
#include "game/ports/IScreenFade.h"

namespace game {

class ScreenFade final : public engine::Component, public IScreenFade {
  public:
    engine::ui::WidgetRef<engine::ui::Widget> loadFX;  // carries its canvas group

    // Fades to black and back on real time; either callback may be empty.
    void FadeThen(std::function<void()> callbackMid, std::function<void()> callbackEnd);
    void FadeThen(std::function<void()> callbackMid) override { FadeThen(std::move(callbackMid), nullptr); }

    void Start() override;

  private:
    void SetFadeAlpha(float alpha);
    float FadeAlpha() const;
    engine::TweenPtr FadeTo(float alpha, float seconds, bool unscaled);

    TimerHandle startFadeTimer_;
    engine::TweenPtr startFade_;
};

}  // namespace game
