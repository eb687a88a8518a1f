#pragma once
// The game's side of an advertisement provider. ServiceManager owns the one
// provider and is its only caller.
#include <functional>

#include "game/services/AdImpressionInfo.h"

namespace game {

class IAd {
  public:
    using Callback = std::function<void()>;
    using RevenueCallback = std::function<void(const AdImpressionInfo&)>;

    virtual ~IAd() = default;

    virtual void Init(bool isremoveads, Callback onAppOpenAd, Callback onInter, Callback onRewardSuccess,
                      Callback onRewardFail, RevenueCallback onRevenuePaid, Callback onCompleteInitAd) = 0;
    virtual bool IsRewardReady() = 0;
    virtual bool IsInterReady() = 0;
    virtual void ShowInter() = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowReward() = 0;
    virtual void ShowAppOpenAds() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsAppOpenAdsReady() = 0;
    virtual bool IsShowingAds() const = 0;
};

}  // namespace game
