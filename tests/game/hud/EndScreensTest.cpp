/*
 * Plays losses, wins and departures for the menu through the real HUD, then reads back the panels,
 * the saved preferences and the analytics records. A loss passes through a lunge, a scare and a
 * lose panel with a countdown, so the tests run the clock to moments between those steps and check
 * what is visible there. Game time stands still meanwhile, yet the sequence moves on, because it
 * follows unscaled time. The figures passed to Run add up from the moment of the loss, so changing
 * one shifts each later check in the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/CatchTiming.h"
#include "game/hud/EndScreensBuilder.h"
#include "game/menu/LeaderBoard.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using engine::Time;
using testing_support::HudTest;

namespace {

// Holds shortcuts for reading widgets, preferences and analytics, and for putting the run into a
// given state before a loss or a win.
class EndScreensTest : public HudTest {
  protected:
    // A silent clip of known length stands in for the scream, so that isPlaying has something to
    // report during the scare.
    EndScreensTest() { sound->jumpScare = engine::AudioClip::Silence("scream", 1.6f); }

    engine::Prefs& prefs() { return eng().prefs(); }
    // Asks about the whole chain of parents: a widget that is switched on inside a hidden panel
    // counts as hidden.
    bool Shown(const char* path) { return Find(path)->activeInHierarchy(); }
    float Alpha(const char* path) { return Find(path)->canvasGroup()->alpha(); }
    std::string Count() { return Text(EndScreenPaths::kDeathCount); }
    // The run has been played for `seconds` of game time.
    void PlayedFor(float seconds) { GameplayCore::gameStartTime = Time::time() - seconds; }
    // The rewarded format loads 3 s of game time after the services start.
    void StartServicesWithARewardReady() {
        // Four seconds cover the three that the rewarded format needs to load. The assertion stops
        // a test here if no reward is ready, before a revive could fail for that reason.
        Start();
        WaitForAnalytics();
        Run(4.f);
        ASSERT_TRUE(ServiceManager::IsRewardReady());
    }
    // Collects the parameter names of the play_timer events in the order the records are returned,
    // skipping other events. The names tell which kind of ending was reported; the values are not
    // looked at.
    std::vector<std::string> PlayTimerKeys() {
        std::vector<std::string> keys;
        for (auto& record : AnalyticsRecords())
            if (record["event"] == "play_timer")
                for (auto& [key, value] : record["params"].items()) keys.push_back(key);
        return keys;
    }
};

}  // namespace

TEST_F(EndScreensTest, AFirstStoryLossScaresThenOffersARevivingCountdownAndCountsTheFailure) {
    // Starts from three earlier failures, so the count shown and saved at the end must be 4 and
    // cannot be mistaken for a default.
    prefs().SetInt(EndScreens::DeadCountKey, 3);
    // Remembered before the scare, so the test can check both that the picture is shaken and that
    // it returns to its exact place.
    const engine::Vector2 rest = Find(EndScreenPaths::kJumpScare)->rectTransform().anchoredPosition;
    GameplayCore::Lose();
    EXPECT_EQ(Time::timeScale(), 0);
    Run(kCatchLungeSeconds - 0.1f);
    EXPECT_FALSE(Shown(EndScreenPaths::kJumpScare)) << "his figure lunges at the player first";
    EXPECT_FALSE(sound->audioSource->isPlaying());
    Run(0.2f);
    EXPECT_TRUE(Shown(EndScreenPaths::kJumpScare)) << "then his painted face takes the screen";
    EXPECT_TRUE(sound->audioSource->isPlaying()) << "with its scream";
    EXPECT_FALSE(Shown(EndScreenPaths::kLosePanel));
    Run(0.3f);
    EXPECT_NE(Find(EndScreenPaths::kJumpScare)->rectTransform().anchoredPosition, rest) << "it shakes";
    Run(0.3f);
    EXPECT_FALSE(Shown(EndScreenPaths::kLosePanel));
    Run(0.2f);  // 1.6 s: the panel fades in over the scare
    EXPECT_TRUE(Shown(EndScreenPaths::kLosePanel));
    EXPECT_LT(Alpha(EndScreenPaths::kLosePanel), 0.3f);
    EXPECT_EQ(Text(EndScreenPaths::kLoseTitle), "REVIVE?");
    EXPECT_TRUE(Shown(EndScreenPaths::kFirstDead));
    EXPECT_FALSE(Shown(EndScreenPaths::kSecondDead));
    EXPECT_EQ(Count(), "5");

    // From the panel's start: 5 until 2 s, then 4 ... 0 at 2 ... 6 s, the failures at 7 s;
    // read half-way between the steps.
    const std::pair<float, const char*> readings[] = {{0.9f, "5"}, {1.5f, "4"}, {1, "3"},          {1, "2"},
                                                      {1, "1"},    {1, "0"},    {1, "Failures: 4"}};
    // The panel has been up for about 0.1 s here, so the readings fall at 1, 2.5, 3.5, 4.5, 5.5,
    // 6.5 and 7.5 s of its life. Each lies about half a second or more from a change of text,
    // which leaves room for frame rounding.
    for (auto [after, text] : readings) {
        Run(after);
        EXPECT_EQ(Count(), text) << "at " << Time::unscaledTime();
    }
    EXPECT_EQ(prefs().GetInt(EndScreens::DeadCountKey), 4);
    EXPECT_EQ(Find(EndScreenPaths::kJumpScare)->rectTransform().anchoredPosition, rest) << "still after 3 s";
    EXPECT_FLOAT_EQ(Alpha(EndScreenPaths::kLosePanel), 1);
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), 0) << "the scream faded out";
    EXPECT_TRUE(Shown(EndScreenPaths::kJumpScare)) << "until a revive or a new scene";
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(EndScreensTest, TheGiveUpControlComesAfterThreeSecondsAndOffersRetryAndTheMenu) {
    GameplayCore::Lose();
    Run(1.6f);
    EXPECT_FLOAT_EQ(Alpha(EndScreenPaths::kMainMenuText), 0);
    // The control is still fully transparent; a tap on its place must not open the confirmation.
    Tap(EndScreenPaths::kGiveUp);
    EXPECT_FALSE(Shown(EndScreenPaths::kConfirmLose)) << "not yet interactive";
    Run(3.f);
    // At 4.6 s the control is fading in but does not take presses yet; visible and usable are
    // separate states. By 6.1 s it is usable.
    EXPECT_GT(Alpha(EndScreenPaths::kMainMenuText), 0);
    EXPECT_FALSE(Find(EndScreenPaths::kMainMenuText)->canvasGroup()->interactable());
    Run(1.5f);
    EXPECT_TRUE(Find(EndScreenPaths::kMainMenuText)->canvasGroup()->interactable());
    Tap(EndScreenPaths::kGiveUp);
    EXPECT_TRUE(Shown(EndScreenPaths::kConfirmLose));

    // Retry loads a scene, so an empty one is registered under the index it asks for.
    eng().RegisterScene(1, {"Game", [](engine::Scene&) {}});
    // Gives the run some progress, so that the zero expected after Retry shows a real reset.
    GameplayCore::CollectNotebook();
    Tap(EndScreenPaths::kConfirmLoseRetry);
    EXPECT_FALSE(GameplayCore::IsLose()) << "the run starts afresh";
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 0);
    // The run's state is cleared within the tap itself, while the scene changes over the following
    // frames.
    Step(0.016f, 2);
    EXPECT_EQ(eng().activeScene().name(), "Game");
}

TEST_F(EndScreensTest, ReviveWithinTheCountdownThenASecondLossRecordsTwoFailuresAndIsFinal) {
    StartServicesWithARewardReady();
    GameplayCore::CollectNotebook();
    // Moves the start of the run back by 30 s, so the score can be checked without playing for
    // that long.
    PlayedFor(30);
    GameplayCore::Lose();
    Run(2.f);
    Tap(EndScreenPaths::kRevive);
    EXPECT_TRUE(sdk_->IsShowingAd());
    // Waits out the advertisement with a small margin; the revive is checked only after it has
    // closed.
    Run(kAdSeconds + 0.3f);
    EXPECT_TRUE(GameplayCore::IsRevived());
    EXPECT_FALSE(GameplayCore::IsLose());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Shown(EndScreenPaths::kLosePanel));
    EXPECT_FALSE(Shown(EndScreenPaths::kJumpScare));
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), 1);
    EXPECT_EQ(prefs().GetInt(EndScreens::DeadCountKey), 0) << "the countdown is still running";

    Run(0.2f);
    GameplayCore::Lose();  // caught again before the leftover countdown ends
    // Stops short of the second lose panel. The count of 1 seen here therefore comes from the
    // first loss, whose countdown went on through the revive.
    Run(1.3f);
    EXPECT_EQ(prefs().GetInt(EndScreens::DeadCountKey), 1) << "the leftover countdown counted at its end";
    Run(0.3f);
    EXPECT_EQ(Text(EndScreenPaths::kLoseTitle), "YOU LOSE");
    EXPECT_FALSE(Shown(EndScreenPaths::kFirstDead));
    EXPECT_TRUE(Shown(EndScreenPaths::kSecondDead));
    EXPECT_EQ(Count(), "Failures: 2");
    EXPECT_EQ(prefs().GetInt(EndScreens::DeadCountKey), 2);
    // Longer than a complete countdown, so a second one would have changed the text or the saved
    // count by now.
    Run(10.f);
    EXPECT_EQ(Count(), "Failures: 2") << "no countdown after a revive";
    EXPECT_EQ(PlayTimerKeys(), (std::vector<std::string>{"lose2", "lose1"}));
    EXPECT_EQ(prefs().GetInt(LeaderBoard::ModeKey(LeaderBoard::HIGH_SCORE_KEY, 0)),
              LeaderBoard::GenerateScore(1, 30))
        << "both losses handed one notebook in 30 s to the board";
}

TEST_F(EndScreensTest, ReviveWithoutAReadyAdvertisementLeavesTheLosePanelAsItIs) {
    // With a fill rate of 0 no advertisement is ever delivered. The services are started and given
    // the usual 4 s all the same, so the missing reward is the only difference from the revive
    // above.
    Format(engine::AdFormat::Rewarded).fillRate = 0;
    Start();
    Run(4.f);
    GameplayCore::Lose();
    Run(2.f);
    Tap(EndScreenPaths::kRevive);
    Run(1.f);
    EXPECT_TRUE(GameplayCore::IsLose());
    EXPECT_TRUE(Shown(EndScreenPaths::kLosePanel));
    EXPECT_EQ(Text(EndScreenPaths::kLoseTitle), "REVIVE?");
}

TEST_F(EndScreensTest, AnEndlessLossShowsTheNotebooksCollectedAndTheRecord) {
    GameplayCore::GameMode = 1;
    prefs().SetInt(EndScreens::HighestNoteKey, 10);
    // Twelve notebooks beat the stored record of 10. The new record is in place before the text is
    // built, so both figures read 12.
    for (int i = 0; i < 12; ++i) GameplayCore::CollectNotebook();
    GameplayCore::Lose();
    Run(8.6f);
    EXPECT_EQ(Count(), "<size=80><color=#AFF100>Collected: 12<br><color=#FF8C00>Best record :12");
    EXPECT_EQ(prefs().GetInt(EndScreens::HighestNoteKey), 12);
    EXPECT_EQ(prefs().GetInt(EndScreens::DeadCountKey), 0) << "failures are story-mode only";
}

TEST_F(EndScreensTest, WinsShowTheTimeAndTheBestWithABeatenRecordStruckThrough) {
    // The first win sets the record, a slower one leaves it alone, and a faster one replaces it
    // and shows the old time struck through. For 200 s the text reads 3 min 20 s.
    struct Win {
        float seconds;
        int best;
        const char* time;
        std::string bestText;
    } wins[] = {
        {200, 200, "Time:  0h 3m 20s", "Best  record:  0h 3m 20s"},
        {250, 200, "Time:  0h 4m 10s", "Best  record:  0h 3m 20s"},
        {150, 150, "Time:  0h 2m 30s",
         "Best  record:  0h 2m 30s\r\n" + std::string(44, ' ') + "<s><color=red>0h 3m 20s"},
    };
    Start();
    WaitForAnalytics();
    for (const Win& win : wins) {
        // Each win begins with a cleared run at normal speed. Only what was saved, such as the
        // best time, passes from one win to the next.
        GameplayCore::Clear();
        Time::SetTimeScale(1);
        PlayedFor(win.seconds);
        GameplayCore::Win();
        EXPECT_TRUE(Shown(EndScreenPaths::kWinPanel));
        EXPECT_EQ(prefs().GetInt(EndScreens::BestRecordKey), win.best);
        EXPECT_EQ(Text(EndScreenPaths::kPlayTime), win.time);
        EXPECT_EQ(Text(EndScreenPaths::kBestRecord), win.bestText);
    }
    EXPECT_EQ(prefs().GetInt(LeaderBoard::ModeKey(LeaderBoard::HIGH_SCORE_KEY, 0)), -151)
        << "the board keeps the best win";
    EXPECT_EQ(PlayTimerKeys(), (std::vector<std::string>{"win", "win", "win"}));
}

TEST_F(EndScreensTest, TheWinPanelsMenuButtonLeavesForTheMenuScene) {
    eng().RegisterScene(0, {"Menu", [](engine::Scene&) {}});
    PlayedFor(100);
    GameplayCore::Win();
    Tap(EndScreenPaths::kWinMenu);
    Step(0.016f, 2);
    EXPECT_EQ(eng().activeScene().name(), "Menu");
}

TEST_F(EndScreensTest, ThePauseMenuAsksBeforeLeavingForTheMenu) {
    eng().RegisterScene(0, {"Menu", [](engine::Scene&) {}});
    Tap(HudPaths::kPause);
    Tap(HudPaths::kPauseMenu);
    EXPECT_FALSE(Find(HudPaths::kPausePanel)->activeSelf());
    EXPECT_TRUE(Find(HudPaths::kConfirmMenuPanel)->activeSelf());
    // Staying must lead back to the pause panel; the second round then confirms and leaves.
    Tap(HudPaths::kConfirmMenuStay);
    EXPECT_TRUE(Find(HudPaths::kPausePanel)->activeSelf());
    EXPECT_FALSE(Find(HudPaths::kConfirmMenuPanel)->activeSelf());
    Tap(HudPaths::kPauseMenu);
    Tap(HudPaths::kConfirmMenu);
    // The scene is not switched inside the tap, so two frames pass before its name is read.
    Step(0.016f, 2);
    EXPECT_EQ(eng().activeScene().name(), "Menu");
}
