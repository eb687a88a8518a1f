#pragma once
// The ad provider over the mediation SDK. It starts the SDK with the key from
// the ad configuration, keeps one interstitial and one rewarded advertisement
// loaded, retries failed loads with a back-off of 2, 4, 8, 16, 32 and then 64
// seconds of game time, and turns the SDK's per-format events into the
// callbacks ServiceManager gave it.
//
// The SDK is reached through the current engine on every call: the game may
// have installed it (the app, tests), else Init installs one configured by the
// content file. Without an SDK every call is a quiet no.
#include <functional>
#include <memory>
#include <string>

#include "engine/services/AdFormat.h"
#include "game/services/IAd.h"

namespace engine {
class AdMediationSdk;
}

namespace game {

class MediationAds final : public IAd {
  public:
    // Runs an action after a delay in seconds; ServiceManager sets it to its
    // DelayMethod (game time). Unset, nothing is retried.
    using DelayService = std::function<void(std::function<void()> action, float delay)>;
    static DelayService DelayExecuteMethod;

    MediationAds() = default;
    MediationAds(const MediationAds&) = delete;
    MediationAds& operator=(const MediationAds&) = delete;

    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string AppOpenAdUnitId;

    void Init(bool isremoveads, Callback onAppOpenAd, Callback onInter, Callback onRewardSuccess,
              Callback onRewardFail, RevenueCallback onRevenuePaid, Callback onCompleteInitAd) override;
    bool IsInterReady() override;
    void ShowInter() override;
    bool IsRewardReady() override;
    void ShowReward() override;
    bool IsAppOpenAdsReady() override;
    void ShowAppOpenAds() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsShowingAds() const override { return isShowingAds; }

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpenAd();

    void InitializeInterstitialAds(Callback onHiddentCallBack, RevenueCallback OnRevenuePaid);
    void InitializeRewardedAds(Callback OnSuccess, Callback OnFail, RevenueCallback OnRevenuePaid);
    void InitializeAppOpen(Callback OnHidden, RevenueCallback OnRevenuePaid);
    void InitializeBannerAds(RevenueCallback OnRevenuePaid);

  private:
    // Waits 2^min(6, ++attempt) seconds, then runs `load`.
    static void RetryLater(int& attempt, std::function<void()> load);
    // Wraps an SDK callback so it does nothing once this provider is gone.
    template <class F>
    auto Guarded(F callback) const;
    engine::AdMediationSdk* Sdk() const;

    bool isShowingAds = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int appopenRetryAttempt = 0;
    bool isRewardReceived = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
