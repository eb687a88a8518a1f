/*
 * Shows the splats when the gum signal arrives and hides them again through a timeout. Start
 * subscribes and OnDestroy unsubscribes, so the signal holds no listener to a destroyed overlay.
 */
#include "game/hud/GumOverlay.h"

#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"

namespace game {

void GumOverlay::Start() {
    SignalHub::OnPlayerGotGumed.AddListener(this, &GumOverlay::OnPlayerGotGumed);
    ShowAll(false);
}

void GumOverlay::OnDestroy() {
    SignalHub::OnPlayerGotGumed.RemoveListener(this, &GumOverlay::OnPlayerGotGumed);
}

bool GumOverlay::IsShowing() const {
    for (const auto& ref : gumOverlays)
        if (const engine::ui::Widget* splat = ref.Get(); splat && splat->activeSelf()) return true;
    return false;
}

void GumOverlay::OnPlayerGotGumed() {
    ShowAll(true);
    // Without this, a second hit at 2 s would be cleared by the first timeout at 3 s instead of
    // lasting until 5 s.
    removal.Cancel();
    removal = Commons::SetTimeout(
        this, [this] { ShowAll(false); }, kShowSeconds);
}

void GumOverlay::ShowAll(bool show) {
    for (const auto& ref : gumOverlays)
        if (engine::ui::Widget* splat = ref.Get()) splat->SetActive(show);
}

}  // namespace game
