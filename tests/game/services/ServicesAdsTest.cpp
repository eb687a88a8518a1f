#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Time.h"
#include "game/services/MediationAds.h"
#include "game/services/RewardAdsFailedListener.h"
#include "tests/game/services/ServicesTestBed.h"

using namespace game;
using engine::AdFormat;
using engine::Time;

namespace {

// Counts how often a scene's "no advertisement" reaction ran.
class FailedCounter : public engine::Component {
  public:
    void Count() { ++count; }
    int count = 0;
};

class ServicesAdsTest : public testing_support::ServicesTestBed {};

}  // namespace

TEST_F(ServicesAdsTest, InterstitialsAreSpacedBy46SecondsOfRealTime) {
    Start();
    Run(1.f);
    ASSERT_TRUE(ServiceManager::IsInterReady());
    int hidden = 0;
    ServiceManager::ShowInter([&] { ++hidden; });
    EXPECT_TRUE(sdk_->IsShowingAd());
    EXPECT_EQ(hidden, 0) << "the continuation waits for the ad";
    Run(kAdSeconds + 0.5f);
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(ServiceManager::IsInterReady()) << "a new one was loaded after the hide";

    Time::SetTimeScale(0);  // pacing is on real time: a paused game changes nothing
    Run(10.f - kAdSeconds - 0.5f);
    int second = 0;
    ServiceManager::ShowInter([&] { ++second; });
    EXPECT_EQ(second, 1) << "10 s later: continues at once";
    EXPECT_FALSE(sdk_->IsShowingAd());
    ServiceManager::ShowInter(nullptr);  // nothing to call: nothing happens

    Run(35.8f);  // 45.8 s after the first
    ServiceManager::ShowInter([&] { ++second; });
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(sdk_->IsShowingAd());
    Run(0.3f);  // 46.1 s
    ServiceManager::ShowInter([&] { ++second; });
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(sdk_->IsShowingAd()) << "46 s later one shows again";
}

// The game never sets up app-open advertisements, so asking for one finds an
// unknown unit: it must not pass for the interstitial and run its continuation
// a second time, nor the app-open continuation for an ad never shown.
TEST_F(ServicesAdsTest, AnAppOpenRequestOnAUnitNeverSetUpRunsNoContinuation) {
    Start();
    Run(1.f);
    int afterInter = 0, afterAppOpen = 0;
    ServiceManager::ShowInter([&] { ++afterInter; });
    Run(kAdSeconds + 0.5f);
    ASSERT_EQ(afterInter, 1);
    ServiceManager::ShowAppOpen([&] { ++afterAppOpen; });
    Run(1.f);
    EXPECT_EQ(afterInter, 1);
    EXPECT_EQ(afterAppOpen, 0);
    EXPECT_FALSE(sdk_->IsShowingAd());
    EXPECT_FALSE(ServiceManager::adProvider->IsShowingAds())
        << "a request that showed nothing leaves no ad on screen for the next run start";
}

// Set up, an app-open ad whose display fails ends like one hidden: the flag
// clears and its continuation runs once.
TEST_F(ServicesAdsTest, AnAppOpenAdThatFailsToShowClearsTheShowingFlag) {
    Start();
    Run(1.f);  // the SDK is up
    auto& ads = static_cast<MediationAds&>(*ServiceManager::adProvider);
    int hidden = 0;
    ads.InitializeAppOpen([&] { ++hidden; }, nullptr);
    Run(1.f);
    ASSERT_TRUE(ads.IsAppOpenAdsReady());
    // Something the game did not ask for holds the screen, so the SDK refuses.
    sdk_->ShowAd(AdFormat::Interstitial, ads.InterstitialAdUnitId);
    ASSERT_TRUE(sdk_->IsShowingAd());
    ads.ShowAppOpenAds();
    EXPECT_TRUE(ads.IsShowingAds());
    Run(0.5f);
    EXPECT_FALSE(ads.IsShowingAds());
    EXPECT_EQ(hidden, 1);
}

struct RewardCase {
    const char* name;
    float fillRate;
    std::optional<float> closeAfter;  // none: watched to the end
    bool shown;
    std::vector<bool> callbacks;
    int failedSignals;
};

TEST_F(ServicesAdsTest, TheRewardCallbackRunsOnceWithWhetherTheRewardWasEarned) {
    auto* counter = Make("NoAdsPanel")->AddComponent<FailedCounter>();
    auto* listener = counter->gameObject().AddComponent<RewardAdsFailedListener>();
    listener->onAdsFailToShow.AddListener(counter, &FailedCounter::Count);
    Start();
    Run(1.f);  // nothing rewarded is loaded before 3 s
    listener->SetEnabled(false);
    EXPECT_FALSE(ServiceManager::ShowReward([](bool) {}));
    EXPECT_EQ(counter->count, 0) << "a disabled listener does not react";
    listener->SetEnabled(true);

    const RewardCase cases[] = {
        {"none loaded", 0, std::nullopt, false, {}, 1},
        {"watched to the end", 1, std::nullopt, true, {true}, 0},
        {"closed early", 1, 2.f, true, {false}, 0},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        Format(AdFormat::Rewarded).fillRate = c.fillRate;
        SetViewer(c.closeAfter ? engine::ScriptedAdViewer::CloseAfter(*c.closeAfter)
                               : engine::ScriptedAdViewer::WatchToEnd());
        Run(3.f);
        // A filled load may wait for the next retry of the back-off.
        for (int i = 0; c.fillRate > 0 && !ServiceManager::IsRewardReady() && i < 60; ++i) Run(1.f);
        counter->count = 0;
        std::vector<bool> got;
        EXPECT_EQ(ServiceManager::ShowReward([&](bool rewarded) { got.push_back(rewarded); }), c.shown);
        Run(kAdSeconds + 1);
        EXPECT_EQ(got, c.callbacks);
        EXPECT_EQ(counter->count, c.failedSignals);
    }
}

TEST_F(ServicesAdsTest, StagingShowsNothingAndRewardsAfterOneSecondOfRealTime) {
    ServiceManager& manager = Start();
    manager.isStaging = true;
    Run(4.f);
    Time::SetTimeScale(0);
    std::vector<bool> got;
    EXPECT_TRUE(ServiceManager::ShowReward([&](bool rewarded) { got.push_back(rewarded); }));
    Run(0.9f);
    EXPECT_TRUE(got.empty());
    Run(0.2f);
    EXPECT_EQ(got, std::vector<bool>{true});
    int continued = 0;
    ServiceManager::ShowInter([&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(sdk_->IsShowingAd());
}

TEST_F(ServicesAdsTest, TheRewardedFormatStartsThreeSecondsOfGameTimeAfterTheSdkIsUp) {
    Start();
    Step(0.01f);  // the SDK reports itself initialised
    Time::SetTimeScale(0);
    Run(10.f);
    EXPECT_FALSE(ServiceManager::IsRewardReady()) << "game time stood still";
    EXPECT_TRUE(ServiceManager::IsInterReady()) << "interstitials start at once";
    Time::SetTimeScale(1);
    Run(2.9f);
    EXPECT_FALSE(ServiceManager::IsRewardReady());
    Run(0.1f + kLatency + 0.05f);
    EXPECT_TRUE(ServiceManager::IsRewardReady());
}

TEST_F(ServicesAdsTest, FailedLoadsRetryAfterDoublingWaitsCappedAt64AndResetAfterASuccess) {
    Format(AdFormat::Interstitial).fillRate = 0;
    Format(AdFormat::Interstitial).minLatency = Format(AdFormat::Interstitial).maxLatency = 0;
    Start();
    // Watch what the provider asks the delay service for, and when.
    struct Wait {
        float at, delay;
    };
    std::vector<Wait> waits;
    auto service = MediationAds::DelayExecuteMethod;
    MediationAds::DelayExecuteMethod = [&](std::function<void()> action, float delay) {
        waits.push_back({Time::time(), delay});
        service(std::move(action), delay);
    };
    Run(1.f);
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(waits[0].delay, 3) << "the rewarded start, not a retry";
    waits.erase(waits.begin());
    Run(188.f, 0.05f);  // the eighth wait would start at 190 s
    const std::vector<float> expected = {2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(waits.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(waits[i].delay, expected[i]) << i;
        if (i > 0) {
            EXPECT_NEAR(waits[i].at - waits[i - 1].at, expected[i - 1], 0.06f) << "retried after the wait";
        }
    }

    Format(AdFormat::Interstitial).fillRate = 1;
    Run(64.f, 0.05f);
    ASSERT_TRUE(ServiceManager::IsInterReady());
    waits.clear();
    Format(AdFormat::Interstitial).fillRate = 0;
    ServiceManager::ShowInter(nullptr);  // the load after the hide fails
    Run(kAdSeconds + 0.5f);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(waits[0].delay, 2) << "a success started the back-off over";
}
