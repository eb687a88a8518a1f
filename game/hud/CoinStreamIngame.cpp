/*
 * Keeps a label equal to the player's coin balance and lets a short-lived bubble rise for each
 * change. The signal brings only the difference, which becomes the bubble's text; the balance is
 * read afresh from PlayerData. Listening lasts from Start to OnDestroy, so changes are handled
 * even while the component is disabled.
 */
#include "game/hud/CoinStreamIngame.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/Commons.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/SignalHub.h"

namespace game {

void CoinStreamIngame::OnEnable() {
    ShowBalance();
}

void CoinStreamIngame::Start() {
    SignalHub::OnCoinChanged.AddListener(this, &CoinStreamIngame::OnCoinChanged);
}

void CoinStreamIngame::OnDestroy() {
    SignalHub::OnCoinChanged.RemoveListener(this, &CoinStreamIngame::OnCoinChanged);
}

void CoinStreamIngame::ShowBalance() {
    if (auto* label = txtMainText.Get()) label->SetText(std::to_string(PlayerData::Data().coin));
}

void CoinStreamIngame::OnCoinChanged(int delta) {
    engine::ui::Widget* panel = canvasGroup.Get();
    if (panel && templateBubble) {
        // Held by reference, since the bubble may be gone before its tween ends.
        engine::ui::WidgetRef<engine::ui::Widget> bubble =
            &templateBubble(*panel, Commons::ToObviousSignNumber(delta));
        const engine::Vector2 from = bubble->rectTransform().anchoredPosition;
        engine::Engine::Instance()
            .tweens()
            .To<engine::Vector2>(
                this, [from] { return from; },
                [bubble](engine::Vector2 at) {
                    if (engine::ui::Widget* b = bubble.Get()) b->rectTransform().anchoredPosition = at;
                },
                from + engine::Vector2(0, kRise), animDuration)
            ->OnComplete([bubble] {
                if (engine::ui::Widget* b = bubble.Get()) b->Destroy();
            });
    }
    // Outside the branch: the number must be right even when no bubble can be made.
    ShowBalance();
}

}  // namespace game
