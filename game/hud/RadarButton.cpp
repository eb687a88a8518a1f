/*
 * Carries one radar use from the press to the button's return. A press sets the offer and opens
 * the panel; the paid paths end in TurnOnRadar, which swaps this object for the radar's and leaves
 * a timer on another object to swap them back. `usedTime` links the steps: it decides both the
 * free offer and the price.
 */
#include "game/hud/RadarButton.h"

#include <string>

#include "engine/core/Time.h"
#include "game/foundation/Commons.h"
#include "game/foundation/PlayerData.h"
#include "game/run/GameplayCore.h"
#include "game/services/ServiceManager.h"

namespace game {

namespace {
void SetShown(const engine::ui::WidgetRef<engine::ui::Widget>& widget, bool shown) {
    if (engine::ui::Widget* w = widget.Get()) w->SetActive(shown);
}
}  // namespace

// A `usedTime` of 0 or 1 gives 50, 2 gives 100, 3 gives 150. A free use counts too, since
// TurnOnRadar raises the number however the radar was got.
int RadarButton::Price() const {
    return (usedTime <= 1 ? 1 : usedTime) * 50;
}

void RadarButton::OnEnable() {
    SetShown(button, true);
}

void RadarButton::OnDisable() {
    SetShown(button, false);
    ShowChoices(false);
}

// `openLeft_` is above zero only while the panel is open, so another press restarts the full 5 s.
void RadarButton::ShowChoices(bool shown) {
    SetShown(container, shown);
    openLeft_ = shown ? kCollapseSeconds : 0;
}

void RadarButton::OnClick() {
    SetupPrice();
    ShowChoices(true);
}

void RadarButton::Update() {
    if (openLeft_ <= 0 || ServiceManager::IsShowingAds()) return;
    openLeft_ -= engine::Time::unscaledDeltaTime();
    if (openLeft_ <= 0) ShowChoices(false);
}

void RadarButton::SetupPrice() {
    // With no use yet, 59 s into the run is free and 60 s is not.
    const bool free = usedTime == 0 && engine::Time::time() - GameplayCore::gameStartTime < kFreeSeconds;
    SetShown(freeBtn, free);
    SetShown(coinBtn, !free);
    SetShown(adsBtn, !free);
    if (free) return;
    const int price = Price();
    // With a price of 50, 49 coins turn it red and 50 do not.
    if (engine::ui::Label* label = txtPrice.Get())
        label->SetText((PlayerData::Data().coin < price ? "<color=red>" : "") + std::to_string(price));
}

void RadarButton::UseByCoin() {
    if (PlayerData::SpendCoin(Price())) TurnOnRadar();
}

void RadarButton::UseByAds() {
    // The button may be gone when the advertisement closes, so the callback holds a Ref. Time runs
    // again even without a reward.
    engine::Ref<RadarButton> self(this);
    const bool showing = ServiceManager::ShowReward([self](bool rewarded) {
        engine::Time::SetTimeScale(1);
        if (RadarButton* b = self.Get(); b && rewarded) b->TurnOnRadar();
    });
    if (showing) engine::Time::SetTimeScale(0);
}

void RadarButton::TurnOnRadar() {
    ShowChoices(false);
    ++usedTime;
    Radar* shown = radar.Get();
    if (!shown) return;
    shown->gameObject().SetActive(true);
    // Runs OnDisable, which hides the button's widget.
    gameObject().SetActive(false);
    // This object is off while the radar runs, and its own timers with it.
    engine::Component* owner = GameplayCore::Instance()
                                   ? static_cast<engine::Component*>(GameplayCore::Instance())
                                   : static_cast<engine::Component*>(shown);
    engine::Ref<RadarButton> self(this);
    engine::Ref<Radar> on(shown);
    Commons::SetTimeout(
        owner,
        [self, on] {
            if (Radar* r = on.Get())
                r->BlinkThenDie([self] {
                    if (RadarButton* b = self.Get()) b->gameObject().SetActive(true);
                });
        },
        duration);
}

}  // namespace game
