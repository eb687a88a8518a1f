#pragma once
// The HUD's coin balance: every change floats up from it as a bubble ("+5",
// "-50") that fades away after animDuration seconds of game time.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class CoinStreamIngame final : public engine::Component {
  public:
    // Makes one bubble reading `text` under `parent`, where the template bubble sits.
    using BubbleTemplate =
        std::function<engine::ui::Widget&(engine::ui::Widget& parent, const std::string& text)>;

    engine::ui::WidgetRef<engine::ui::Widget> canvasGroup;  // the widget's panel; bubbles rise in it
    BubbleTemplate templateBubble;
    engine::ui::WidgetRef<engine::ui::Label> txtMainText;
    float animDuration = 1;

    // How far a bubble rises, in canvas units.
    static constexpr float kRise = 50;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnCoinChanged(int delta);
    void ShowBalance();
};

}  // namespace game
