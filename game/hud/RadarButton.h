#pragma once
// The HUD's radar button. A press opens a small choice panel for 5 s of real
// time, not counting the time an advertisement covers the screen (the one
// shown on leaving the pause menu would otherwise take the offer with it):
// in the first minute of a run, before any use, the radar is free;
// otherwise it costs coins (50 for the first two paid uses, then 50 more
// each time) or a rewarded advertisement. The radar then stays on for
// `duration` seconds of game time with the button hidden, blinks out, and the
// button comes back. Prices start again with the next run.
//
// The button's widget shows while the button's object is active.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/hud/Radar.h"

namespace game {

class RadarButton : public engine::Component {
  public:
    int usedTime = 0;
    float duration = 30;
    engine::ui::WidgetRef<engine::ui::Widget> button;
    engine::ui::WidgetRef<engine::ui::Widget> freeBtn, coinBtn, adsBtn;
    engine::ui::WidgetRef<engine::ui::Widget> container;
    engine::ui::WidgetRef<engine::ui::Label> txtPrice;
    engine::Ref<Radar> radar;

    static constexpr float kFreeSeconds = 60;
    static constexpr float kCollapseSeconds = 5;

    // What the next paid use costs.
    int Price() const;

    void OnClick();
    void TurnOnRadar();
    void UseByCoin();
    void UseByAds();

    void OnEnable() override;
    void OnDisable() override;
    // Counts the open panel's real time down and closes it at zero.
    void Update() override;

  private:
    void SetupPrice();
    void ShowChoices(bool shown);

    float openLeft_ = 0;  // real seconds the choice panel still stays open
};

}  // namespace game
