#pragma once
// The one way into advertisements and analytics. It lives on the persistent
// global object; GlobalData calls Init once at start-up. Everything else is
// static, so callers never hold a reference to it.
//
// Interstitials are paced on real time (interDelayTime apart). A rewarded
// request that returns true calls its callback once later: true when the reward
// was earned, false when the advertisement failed or was closed early; one that
// returns false never calls back and has raised OnAdsFailedToShown. Analytics
// events made before the analytics SDK is ready wait in order; after a failed
// start they are dropped.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/AnalyticsParameter.h"
#include "engine/services/AnalyticsSdk.h"
#include "game/services/AdImpressionInfo.h"
#include "game/services/IAd.h"

namespace game {

class ServiceManager final : public engine::Component {
  public:
    // Minimum real seconds between two interstitials.
    float interDelayTime = 46;
    // Test mode: no advertisement is shown; rewarded requests succeed after 1 s.
    bool isStaging = false;

    // What "ad_platform" reports for every impression.
    static constexpr const char* kAdPlatform = "SchoolMediation";

    static ServiceManager* Instance;
    static std::unique_ptr<IAd> adProvider;
    static std::optional<engine::AnalyticsApp> analyticsApp;
    static bool failedInitAnalytics;
    static std::function<void(bool)> OnRewardAction;
    static std::function<void()> OnInterAction;
    static std::function<void()> OnAppOpenAction;
    static float interReadyTime;
    static std::deque<std::function<void()>> waitingEvents;

    void Init();
    // Runs `action` after `delay` seconds of game time, owned by this component.
    void DelayMethod(std::function<void()> action, float delay);

    static bool IsInterReady();
    static bool IsRewardReady();
    // An advertisement covers the screen now.
    static bool IsShowingAds();
    static bool IsAnalyticsReady() { return analyticsApp.has_value(); }

    static void ShowInter(std::function<void()> onInterHide);
    static bool ShowReward(std::function<void(bool)> onReward);
    static void ShowAppOpen(std::function<void()> onAppOpen);

    static void TryLog(const std::string& eventName);
    static void TryLog(const std::string& eventName, const std::string& key, int value);
    static void TryLog(const std::string& eventName, const std::string& key, const std::string& value);
    static void TryLog(const std::string& eventName, std::vector<engine::AnalyticsParameter> parameters);

    // Provider callbacks.
    static void OnAppOpenAds();
    static void OnInterHide();
    static void OnRewardSuccess();
    static void OnRewardFail();
    static void OnReward(bool rewarded);
    static void OnRevenuePaid(const AdImpressionInfo& info);
    static void Analytics_SendEvent_ViewAds(const AdImpressionInfo& info);
    static void OnAnalyticsReady();

    void OnDestroy() override;

  private:
    void AdInit();
    void AnalyticsInit();
    static void ResetStatics();
    static void LogNow(const std::string& eventName,
                       const std::vector<engine::AnalyticsParameter>& parameters);
};

}  // namespace game
