/*
 * Drives the fixture's HUD through notices, fades, pausing, scene changes and the end of a run,
 * then reads the outcome from its widgets. A test calls the HUD or taps a button, lets time pass
 * with Run or Step, and checks text, alpha and active state. Time::timeScale is the state these
 * tests share with the HUD: a scale of 0 separates what runs on real time from what waits for game
 * time. Each Run adds to the ones before it, so the order of the steps is part of every
 * expectation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using engine::Time;
using testing_support::HudTest;

namespace {

class HudScreenFlowTest : public HudTest {
  protected:
    // The widget is looked up again on each call, so the helpers follow whatever HUD is there
    // after a test rebuilds it. The path has to resolve, since the result is dereferenced.
    engine::ui::Label& NoticeLabel() { return *Find<engine::ui::Label>(HudPaths::kNotice); }
    float NoticeAlpha() { return NoticeLabel().color().a; }
    // Tells a notice that is gone from one that is only faint: the label counts as shown until it,
    // or a parent, is deactivated, whatever its alpha.
    bool NoticeShown() { return NoticeLabel().activeInHierarchy(); }
    engine::ui::Widget& Fade() { return *Find(HudPaths::kLoadFX); }
    float FadeAlpha() { return Fade().canvasGroup()->alpha(); }
};

// A component, so that it can sit on a game object, and an IEndScreens, so that the HUD's
// endScreens accepts it. Both calls go into one list, which keeps their order as well as their
// number.
class RecordingEndScreens : public engine::Component, public IEndScreens {
  public:
    void OnLose() override { heard.push_back("lose"); }
    void OnWin() override { heard.push_back("win"); }
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(HudScreenFlowTest, ANoticeStaysOrFadesOutOnRealTimeAfterItsDuration) {
    hud->Notice("Go to exit point", -1);
    EXPECT_TRUE(NoticeShown());
    Run(0.35f);
    EXPECT_FLOAT_EQ(NoticeAlpha(), 1) << "faded in over 0.3 s";
    Run(10.f);
    EXPECT_TRUE(NoticeShown()) << "a negative duration stays";

    // Replaces a notice that would have stayed for good. The 2 s include the closing fade, which
    // therefore begins at 2 - 0.3 = 1.7 s; the checks at 1.65, 1.8 and 2.05 s lie on either side
    // of its two ends.
    hud->Notice("No ads available now!", 2);
    EXPECT_EQ(NoticeLabel().text(), "No ads available now!");
    Run(1.65f);
    EXPECT_FLOAT_EQ(NoticeAlpha(), 1);
    Run(0.15f);  // 1.8 s
    EXPECT_LT(NoticeAlpha(), 1) << "fading from 1.7 s";
    EXPECT_TRUE(NoticeShown());
    Run(0.25f);  // 2.05 s
    EXPECT_FALSE(NoticeShown()) << "gone once the 0.3 s fade is over";

    hud->Notice("Someone has been expelled!", 2);
    Run(1.f);
    hud->Notice("Go to exit point", 1.5f);  // replaces the pending hide
    // This is 2 s after the expulsion notice, when its own hide would have finished, but only 1 s
    // into the new one, whose fade starts at 1.5 - 0.3 = 1.2 s. Full alpha here can only mean that
    // the older timer no longer acts.
    Run(1.f);
    EXPECT_FLOAT_EQ(NoticeAlpha(), 1) << "the first notice's hide was cancelled";
    Run(0.55f);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(HudScreenFlowTest, ANoticeRaisedWhileTimeStandsStillIsReadOverThePauseMenu) {
    hud->PauseGame();
    ASSERT_EQ(Time::timeScale(), 0);
    hud->Notice("No ads available now!", 2);
    Run(0.35f);
    EXPECT_FLOAT_EQ(NoticeAlpha(), 1) << "faded in on real time";
    EXPECT_GT(NoticeLabel().GetSiblingIndex(), Find(HudPaths::kPausePanel)->GetSiblingIndex())
        << "drawn over the pause menu";
    Run(1.8f);
    EXPECT_FALSE(NoticeShown()) << "and faded out on real time";
}

TEST_F(HudScreenFlowTest, TheSceneOpensBehindBlackUntilGameTimeRuns) {
    EXPECT_FALSE(Fade().activeSelf()) << "the fixture's HUD has opened";
    // Assigning hud makes the later steps act on a HUD that has just been built, with its opening
    // fade still to come.
    hud = HudBuilder::Build(nullptr);  // the next scene's
    Step(0.016f);
    EXPECT_TRUE(Fade().activeSelf());
    EXPECT_FLOAT_EQ(FadeAlpha(), 1);
    Time::SetTimeScale(0);  // a loading interstitial is up
    Run(2.f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1);
    Time::SetTimeScale(1);
    // With the first 0.016 s step this makes about 0.27 s of game time, just under the 0.3 s hold;
    // the 2 s at scale 0 count for nothing. The next 0.3 s reach about 0.57 s, past the end at 0.3
    // + 0.2 = 0.5 s.
    Run(0.25f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1);
    Run(0.3f);
    EXPECT_FALSE(Fade().activeSelf()) << "faded out 0.2 s after 0.3 s of game time";
}

TEST_F(HudScreenFlowTest, FadeThenRunsOnRealTimeAndCallsBackAtBlackAndAtTheEnd) {
    Time::SetTimeScale(0);
    int mid = 0, end = 0;
    hud->FadeThen([&] { ++mid; }, [&] { ++end; });
    EXPECT_TRUE(Fade().activeSelf());
    // Halfway through the 0.5 s fade to black, so the alpha is near 0.5; the wide bounds leave
    // room for frame steps and the curve of the fade. The later checks fall at 0.55 s and 1.1 s,
    // just after black and after the end.
    Run(0.25f);
    EXPECT_GT(FadeAlpha(), 0.2f);
    EXPECT_LT(FadeAlpha(), 0.8f);
    EXPECT_EQ(mid, 0);
    Run(0.3f);
    EXPECT_EQ(mid, 1) << "at black, 0.5 s in";
    EXPECT_EQ(end, 0);
    Run(0.55f);
    EXPECT_EQ(end, 1);
    EXPECT_FALSE(Fade().activeSelf());

    hud->FadeThen(nullptr, nullptr);  // either callback may be missing
    Run(1.1f);
    EXPECT_FALSE(Fade().activeSelf());
}

TEST_F(HudScreenFlowTest, PauseStopsTimeAndBlocksTheHudUntilResumeAndItsInterstitial) {
    Start();
    Run(1.f);
    // The resume below is expected to keep time stopped behind an interstitial, which needs one to
    // be ready, so that is settled first.
    ASSERT_TRUE(ServiceManager::IsInterReady());
    Tap(HudPaths::kPause);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Find(HudPaths::kPausePanel)->activeSelf());
    Tap(HudPaths::kRun);
    EXPECT_FALSE(hud->IsRunning()) << "the panel covers the controls";

    Tap(HudPaths::kResume);
    EXPECT_FALSE(Find(HudPaths::kPausePanel)->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0) << "behind the interstitial";
    Run(kAdSeconds + 0.5f);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HudScreenFlowTest, ASceneChangeWaitsForItsInterstitial) {
    // The object from Start() is kept across the load, so the scene change does not destroy it
    // along with the HUD.
    eng().DontDestroyOnLoad(Start().gameObject());
    eng().RegisterScene(0, {"Menu", [](engine::Scene&) {}});
    Run(1.f);
    ASSERT_TRUE(ServiceManager::IsInterReady());

    // Kept only to compare addresses. The canvas is gone after the load, so this pointer must not
    // be dereferenced from then on.
    const engine::ui::Canvas* hudCanvas = &hud->canvas();
    hud->LoadScene(0);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(sdk_->IsShowingAd());
    // The new scene becomes active within two frames although the time scale is 0: the load itself
    // does not wait, only the return of game time does.
    Step(0.016f, 2);
    EXPECT_EQ(eng().activeScene().name(), "Menu");
    EXPECT_EQ(UIManager::Instance(), nullptr) << "the HUD went with its scene";
    const auto screens = eng().canvases().Ordered();
    EXPECT_EQ(std::count(screens.begin(), screens.end(), hudCanvas), 0) << "and so did its screen";
    Run(kAdSeconds - 1);
    EXPECT_EQ(Time::timeScale(), 0) << "still waiting for the advertisement";
    Run(1.5f);
    EXPECT_FALSE(sdk_->IsShowingAd());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HudScreenFlowTest, ASceneChangeWithNoInterstitialGoesOnAtOnce) {
    eng().RegisterScene(1, {"Game", [](engine::Scene&) {}});
    // Unlike the test above, neither Start() nor a second of running comes first, and the time
    // scale is 1 straight after the call.
    hud->LoadScene(1);
    EXPECT_EQ(Time::timeScale(), 1);
    Step(0.016f, 2);
    EXPECT_EQ(eng().activeScene().name(), "Game");
}

TEST_F(HudScreenFlowTest, LossAndWinGoToTheEndScreensOnceTheyArePluggedIn) {
    engine::Log::Capture log;
    hud->endScreens.Clear();  // the HUD's own
    GameplayCore::Lose();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no lose screen"));
    GameplayCore::Clear();

    auto* screens = Make("EndScreens")->AddComponent<RecordingEndScreens>();
    hud->endScreens.Set(screens);
    // Set takes effect on a HUD already in use, and a loss followed directly by a win reaches the
    // screens as two calls in that order.
    GameplayCore::Lose();
    GameplayCore::Win();
    EXPECT_EQ(screens->heard, (std::vector<std::string>{"lose", "win"}));
}
