/*
 * Relays the hub's failed-ad signal to the component's own signal; OnDisable must name the same
 * object and method that OnEnable added.
 */
#include "game/services/RewardAdsFailedListener.h"

#include "game/foundation/SignalHub.h"

namespace game {

void RewardAdsFailedListener::OnEnable() {
    SignalHub::OnAdsFailedToShown.AddListener(this, &RewardAdsFailedListener::OnAdsFailShow);
}

void RewardAdsFailedListener::OnDisable() {
    SignalHub::OnAdsFailedToShown.RemoveListener(this, &RewardAdsFailedListener::OnAdsFailShow);
}

void RewardAdsFailedListener::OnAdsFailShow() {
    onAdsFailToShow.Invoke();
}

}  // namespace game
