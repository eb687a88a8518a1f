/*
 * Plays the ad SDK's cycle with scripted viewers and exact delays: start, load, show, reward or
 * close, and banners. The fixture registers callbacks for four formats that append to one list of
 * strings, so a test compares both which events came and in what order. Answers to loads arrive
 * while Step or Run moves the clock, so a test advances time before it reads the list. StartSdk
 * must come before LoadReady, and both empty the list so that a test sees just its own events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/ScriptedAdViewer.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Records every callback of every format as "<FORMAT> <event>".
class AdSdkTest : public testing_support::EngineTest {
  protected:
    AdSdkTest() {
        AdNetworkSettings settings;
        settings.networks = {"Net"};
        // Fill rate 1, both latency bounds 0.5 s, an ad length of 3 s and 0.02 paid per ad:
        // nothing is left to chance, and the waits in the tests are chosen around these numbers.
        for (AdFormatSettings& f : settings.formats) f = {1, 0.5f, 0.5f, 3, 0.02};
        sdk_ = &eng().AddSystem(std::make_unique<AdMediationSdk>(settings));
        for (AdFormat format :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
            const std::string label(AdFormatLabel(format));
            // label is copied into the lambda because the callbacks are called after this loop
            // iteration has ended.
            auto log = [this, label](std::string what) { events_.push_back(label + " " + what); };
            sdk_->SetCallbacks(
                format, {
                            .onLoaded = [log](const AdInfo&) { log("loaded"); },
                            .onLoadFailed =
                                [log](const std::string&, const AdError& e) {
                                    // Codes other than NoFill are recorded as not initialised, so
                                    // a further error code needs its own text here to be told
                                    // apart.
                                    log(e.code == AdErrorCode::NoFill ? "load failed: no fill"
                                                                      : "load failed: not initialised");
                                },
                            .onDisplayed = [log](const AdInfo&) { log("displayed"); },
                            .onDisplayFailed =
                                [log](const AdError& e, const AdInfo&) {
                                    log(e.code == AdErrorCode::NotReady ? "display failed: not ready"
                                                                        : "display failed: already showing");
                                },
                            .onClicked = [log](const AdInfo&) { log("clicked"); },
                            .onHidden = [log](const AdInfo&) { log("hidden"); },
                            .onRewardReceived = [log](const AdInfo&) { log("reward"); },
                            .onRevenuePaid =
                                [log, this](const AdInfo& info) {
                                    log("revenue");
                                    lastPaid_ = info;
                                },
                        });
        }
        sdk_->OnSdkInitialized([this] { events_.push_back("initialised"); });
    }
    // One step is enough for the start to be answered with the settings the fixture leaves in
    // place. Clearing the list also drops the "initialised" entry. A failed ASSERT returns from
    // this helper only, and the test itself goes on.
    void StartSdk() {
        sdk_->InitializeSdk("test-key");
        Step(0.016f);
        ASSERT_TRUE(sdk_->IsInitialized());
        events_.clear();
    }
    // Needs a started SDK. 0.6 s outlasts the 0.5 s latency, and the loaded event is dropped with
    // the rest of the list.
    void LoadReady(AdFormat format, const std::string& unit) {
        sdk_->LoadAd(format, unit);
        Run(0.6f);
        ASSERT_TRUE(sdk_->IsAdReady(unit));
        events_.clear();
    }

    AdMediationSdk* sdk_;
    std::vector<std::string> events_;
    AdInfo lastPaid_;
};

}  // namespace

TEST_F(AdSdkTest, LoadsAnswerAfterTheirLatencyOnTheMainThreadAndFollowTheFillRate) {
    StartSdk();
    // The zero rate has to go first: a loaded unit is not loaded again, so after a filled round
    // the next LoadAd would bring no answer to check.
    for (float fillRate : {0.f, 1.f}) {
        SCOPED_TRACE(fillRate);
        events_.clear();
        sdk_->settings().format(AdFormat::Interstitial).fillRate = fillRate;
        sdk_->LoadAd(AdFormat::Interstitial, "inter");
        EXPECT_TRUE(events_.empty()) << "nothing is delivered inside the call";
        Run(0.4f);
        EXPECT_TRUE(events_.empty()) << "the latency has not passed yet";
        Run(0.2f);
        const std::string expected = fillRate > 0 ? "INTER loaded" : "INTER load failed: no fill";
        EXPECT_EQ(events_, std::vector<std::string>{expected});
        EXPECT_EQ(sdk_->IsAdReady("inter"), fillRate > 0);
    }
    events_.clear();
    sdk_->LoadAd(AdFormat::Interstitial, "inter");
    Run(1.f);
    EXPECT_TRUE(events_.empty()) << "a loaded unit is not loaded again";
}

TEST_F(AdSdkTest, StartsOnlyWithAKeyAndRefusesLoadsUntilStarted) {
    Log::Capture log;
    sdk_->InitializeSdk("");
    sdk_->LoadAd(AdFormat::Rewarded, "reward");
    // The empty key leaves the SDK stopped, and the refused load still answers through
    // onLoadFailed, so a caller is not left waiting.
    Run(1.f);
    EXPECT_FALSE(sdk_->IsInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "key is missing"));
    EXPECT_EQ(events_, std::vector<std::string>{"REWARDED load failed: not initialised"});

    events_.clear();
    // Equal bounds put the start at 1 s: nothing at 0.9, done by 1.1. The failed attempt above
    // does not block this one.
    sdk_->settings().minInitLatency = sdk_->settings().maxInitLatency = 1;
    sdk_->InitializeSdk("key");
    Run(0.9f);
    EXPECT_TRUE(events_.empty());
    Run(0.2f);
    EXPECT_EQ(events_, std::vector<std::string>{"initialised"});
}

TEST_F(AdSdkTest, ARewardedAdWatchedToTheEndRewardsThenHidesOnRealTime) {
    StartSdk();
    sdk_->SetViewer(ScriptedAdViewer::WatchToEnd());
    LoadReady(AdFormat::Rewarded, "reward");
    Time::SetTimeScale(0);  // the game pauses behind a rewarded ad
    sdk_->ShowAd(AdFormat::Rewarded, "reward", "revive");
    EXPECT_FALSE(sdk_->IsAdReady("reward")) << "a shown ad is used up";
    ASSERT_NE(sdk_->Showing(), nullptr);
    const AdScreen& screen = sdk_->screen();
    EXPECT_TRUE(screen.isOpen());
    EXPECT_EQ(screen.headline(), "Advertisement");
    EXPECT_EQ(screen.countdown(), "Reward in 3 s");
    EXPECT_EQ(screen.closeText(), "Close (no reward)");
    Run(2.9f);
    EXPECT_EQ(events_, (std::vector<std::string>{"REWARDED displayed", "REWARDED revenue"}));
    EXPECT_NEAR(sdk_->Showing()->remaining(), 0.1f, 0.02f);
    // Seconds are rounded up: with 0.1 s left the text still reads 1.
    EXPECT_EQ(screen.countdown(), "Reward in 1 s") << "counts down on real time";
    Run(0.2f);
    EXPECT_FALSE(screen.isOpen());
    // At 3.1 s the ad is over. The reward comes before hidden, so a game can already know in
    // onHidden whether one was earned.
    EXPECT_EQ(events_, (std::vector<std::string>{"REWARDED displayed", "REWARDED revenue", "REWARDED reward",
                                                 "REWARDED hidden"}));
    EXPECT_FALSE(sdk_->IsShowingAd());
    EXPECT_EQ(lastPaid_.adUnitId, "reward");
    EXPECT_EQ(lastPaid_.adFormat, "REWARDED");
    EXPECT_EQ(lastPaid_.networkName, "Net");
    EXPECT_EQ(lastPaid_.placement, "revive");
    EXPECT_DOUBLE_EQ(lastPaid_.revenue, 0.02);
}

TEST_F(AdSdkTest, ClosingEarlyHidesWithoutRewardAndClicksAreReported) {
    StartSdk();
    // Both times count from the opening of the ad: the click at 0.5 s and the close at 1 s fall
    // within the 1.2 s run, and well before the 3 s that earn the reward.
    sdk_->SetViewer(std::make_unique<ScriptedAdViewer>(
        std::vector<ScriptedAdViewer::Step>{{0.5f, AdViewerAction::Click}, {1.f, AdViewerAction::Close}}));
    for (int round = 0; round < 2; ++round) {  // the plan replays for every new ad
        SCOPED_TRACE(round);
        LoadReady(AdFormat::Rewarded, "reward");
        sdk_->ShowAd(AdFormat::Rewarded, "reward");
        Run(1.2f);
        EXPECT_EQ(events_, (std::vector<std::string>{"REWARDED displayed", "REWARDED revenue",
                                                     "REWARDED clicked", "REWARDED hidden"}));
    }
}

TEST_F(AdSdkTest, ThePlayerClosesAnAdWithTheCloseButtonOfTheTopmostScreen) {
    StartSdk();
    LoadReady(AdFormat::Interstitial, "inter");
    auto hud = std::make_shared<ui::Canvas>();
    auto& hudButton = hud->root().AddChild<ui::Button>("Everywhere");
    // Stretched over the whole screen, so a press that got past the ad would be counted wherever
    // it lands.
    hudButton.rectTransform().Stretch();
    int hudPresses = 0;
    hudButton.onClick.AddListener([&] { ++hudPresses; });
    eng().canvases().Add(hud, 0);
    eng().canvases().SetScreenSize({2340, 1080});  // a phone's shape: the button hangs from the right edge

    sdk_->ShowAd(AdFormat::Interstitial, "inter");
    AdScreen& screen = sdk_->screen();
    EXPECT_EQ(screen.countdown(), "Ends in 3 s");
    EXPECT_EQ(screen.closeText(), "Close");
    ASSERT_EQ(eng().canvases().Ordered().back(), &screen.canvas());
    Run(1.f);
    const ui::Widget* close = screen.canvas().root().Find("AdScreen/Close");
    ASSERT_NE(close, nullptr);
    const Vector2 at = close->ScreenRect().center();
    eng().canvases().PointerDown(at, 0);
    eng().canvases().PointerUp(at, 0);
    EXPECT_FALSE(sdk_->IsShowingAd());
    EXPECT_EQ(hudPresses, 0) << "the ad screen covers the HUD";
    Step(0.016f);
    EXPECT_EQ(events_, (std::vector<std::string>{"INTER displayed", "INTER revenue", "INTER hidden"}));
    EXPECT_EQ(eng().canvases().Ordered().back(), hud.get()) << "the closed screen left the stack";
    // The same point as before now reaches the HUD button, which shows that the earlier 0 came
    // from the ad covering it and not from a press beside the button.
    eng().canvases().PointerDown(at, 0);
    eng().canvases().PointerUp(at, 0);
    EXPECT_EQ(hudPresses, 1);
}

TEST_F(AdSdkTest, ShowingWithNothingLoadedOrOverAnotherAdFailsToDisplay) {
    StartSdk();
    sdk_->ShowAd(AdFormat::Interstitial, "inter");
    Step(0.016f);
    EXPECT_EQ(events_, std::vector<std::string>{"INTER display failed: not ready"});

    // Both units are loaded before either is shown, since LoadReady empties the list and would
    // wipe the display events.
    LoadReady(AdFormat::Interstitial, "inter");
    LoadReady(AdFormat::Rewarded, "reward");
    sdk_->ShowAd(AdFormat::Interstitial, "inter");
    sdk_->ShowAd(AdFormat::Rewarded, "reward");
    Step(0.016f);
    EXPECT_EQ(events_, (std::vector<std::string>{"INTER displayed", "INTER revenue",
                                                 "REWARDED display failed: already showing"}));
    EXPECT_TRUE(sdk_->IsAdReady("reward")) << "the refused ad stays loaded";
    // The refused show is not queued: after this close the last event is the interstitial's
    // hidden, not a rewarded display.
    sdk_->CloseShowingAd();
    Step(0.016f);
    EXPECT_EQ(events_.back(), "INTER hidden");
}

// A unit nobody set up, or one shown as a format it was not loaded as, fails
// as what was asked for: no other format hears of it, and what is loaded
// stays loaded.
TEST_F(AdSdkTest, AnUnknownUnitOrAnotherFormatsUnitFailsAsTheFormatAskedFor) {
    StartSdk();
    LoadReady(AdFormat::Interstitial, "inter");
    sdk_->ShowAd(AdFormat::AppOpen, "appopen");
    // This unit is ready, so readiness alone would let it show; the format must also match the one
    // it was loaded as.
    sdk_->ShowAd(AdFormat::AppOpen, "inter");
    Step(0.016f);
    EXPECT_EQ(events_, (std::vector<std::string>{"APPOPEN display failed: not ready",
                                                 "APPOPEN display failed: not ready"}));
    EXPECT_FALSE(sdk_->IsShowingAd());
    EXPECT_TRUE(sdk_->IsAdReady("inter"));
}

TEST_F(AdSdkTest, ABannerIsDrawnOnceLoadedAndVisibleAndPaysOncePerLoad) {
    StartSdk();
    sdk_->CreateBanner("banner", BannerPosition::BottomCenter);
    sdk_->SetBannerBackgroundColor("banner", Color::black());
    sdk_->SetBannerExtraParameter("banner", "adaptive_banner", "true");
    // Showing before the load has arrived only marks the banner as wanted; it comes on screen by
    // itself once the load is in. No LoadAd is called here, as setting up the banner starts its
    // load.
    sdk_->ShowBanner("banner");
    const AdBanner* banner = sdk_->Banner("banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->onScreen()) << "not loaded yet";
    Run(0.6f);
    EXPECT_TRUE(banner->onScreen());
    EXPECT_EQ(events_, (std::vector<std::string>{"BANNER loaded", "BANNER revenue"}));
    EXPECT_EQ(banner->background, Color::black());
    EXPECT_EQ(banner->extraParameters.at("adaptive_banner"), "true");
    sdk_->HideBanner("banner");
    EXPECT_FALSE(banner->onScreen());
    sdk_->ShowBanner("banner");
    Step(0.016f);
    EXPECT_EQ(events_.size(), 2u) << "the same load is not paid twice";
}
