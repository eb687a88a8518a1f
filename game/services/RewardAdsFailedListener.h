#pragma once
// Lets a scene react when a rewarded advertisement was asked for and none was
// ready (for example by showing "no advertisement available"). It listens only
// while enabled.
#include "engine/core/Component.h"
#include "game/foundation/Signal.h"

namespace game {

class RewardAdsFailedListener final : public engine::Component {
  public:
    // What the scene wants done; raised each time no advertisement could be shown.
    Signal<> onAdsFailToShow;

    void OnEnable() override;
    void OnDisable() override;
    void OnAdsFailShow();
};

}  // namespace game
