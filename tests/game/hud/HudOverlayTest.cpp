/*
 * Checks the HUD's texts and buttons that follow the state of the run: detention, the rope game,
 * the notebook counter and the opening goal. Most tests set that state through GameplayCore's
 * static methods and read the widgets straight after, with no frame between, so the HUD has to
 * react to the change itself. The two escape tests also start the services and script the
 * advertisement viewer, as the way out of detention depends on a rewarded advertisement watched to
 * its end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/services/ScriptedAdViewer.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using engine::Time;
using testing_support::HudTest;

namespace {

using HudOverlayTest = HudTest;

}  // namespace

TEST_F(HudOverlayTest, DetentionShowsItsSecondsAndTheEscapeButtonUntilItEnds) {
    GameplayCore::SetLeftDetentionTime(5);
    EXPECT_TRUE(Shown(HudPaths::kOverlay));
    EXPECT_TRUE(Shown(HudPaths::kEscape));
    EXPECT_EQ(
        Text(HudPaths::kOverlay),
        "You are fined cleaning the toilet! <br> 5 seconds demand!<br><br>Watch an ads to exit here right "
        "now!<br><br><br><br>");
    GameplayCore::SetLeftDetentionTime(4);
    // The leading space is part of the match, so a text reading 14 seconds would not pass for 4.
    EXPECT_NE(Text(HudPaths::kOverlay).find(" 4 seconds demand!"), std::string::npos);

    GameplayCore::SetLeftDetentionTime(0);
    EXPECT_FALSE(Shown(HudPaths::kOverlay));
    EXPECT_FALSE(Shown(HudPaths::kEscape));
    GameplayCore::SetLeftDetentionTime(-1);  // the countdown's last step after an early way out
    EXPECT_FALSE(Shown(HudPaths::kOverlay));
}

TEST_F(HudOverlayTest, TheJumpRopeGameCountsJumpsDoneAndItsButtonJumps) {
    Make("Run")->AddComponent<GameplayCore>();  // the jump's counting runs on the run core
    Step(0.016f);
    GameplayCore::StartPlaytime();
    EXPECT_TRUE(Shown(HudPaths::kJump));
    EXPECT_TRUE(Shown(HudPaths::kOverlay));
    EXPECT_EQ(Text(HudPaths::kOverlay), "Time to jump! <br> 0/5 <br><br><br><br>");

    Tap(HudPaths::kJump);
    Run(1.f);
    // PlaytimeTimes counts the jumps still to do while the overlay shows those done: 5 - 4 gives
    // 1/5.
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 4);
    EXPECT_EQ(Text(HudPaths::kOverlay), "Time to jump! <br> 1/5 <br><br><br><br>");

    GameplayCore::SetPlaytimeTimes(0);  // the rope was cut
    EXPECT_FALSE(Shown(HudPaths::kJump));
    EXPECT_FALSE(Shown(HudPaths::kOverlay));
}

TEST_F(HudOverlayTest, EscapingDetentionTakesAWatchedAdvertisement) {
    Start();
    WaitForAnalytics();
    Run(1.f);  // the rewarded format loads 3 s of game time after start
    Run(3.f);
    ASSERT_TRUE(ServiceManager::IsRewardReady());
    GameplayCore::SetLeftDetentionTime(15);

    SetViewer(engine::ScriptedAdViewer::CloseAfter(1));
    Tap(HudPaths::kEscape);
    EXPECT_EQ(Time::timeScale(), 0) << "the game waits behind the advertisement";
    // The viewer closes after 1 s, so two seconds cover the advertisement and the return to play.
    Run(2.f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 15) << "closed early: no way out";
    EXPECT_TRUE(Shown(HudPaths::kEscape));

    SetViewer(engine::ScriptedAdViewer::WatchToEnd());
    Run(1.f);  // the next one loads
    ASSERT_TRUE(ServiceManager::IsRewardReady());
    Tap(HudPaths::kEscape);
    EXPECT_EQ(Time::timeScale(), 0);
    Run(kAdSeconds + 0.5f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 0);
    EXPECT_FALSE(Shown(HudPaths::kOverlay));
    EXPECT_FALSE(Shown(HudPaths::kEscape));
    const auto names = AnalyticsEventNames();
    // Two taps but one event: the advertisement closed early is not logged as an escape.
    EXPECT_EQ(std::count(names.begin(), names.end(), "escape_button_used"), 1);
}

TEST_F(HudOverlayTest, EscapingWithNoAdvertisementLoadedChangesNothing) {
    // Set before Start, so that no load is filled from the beginning. The four seconds that follow
    // are as long as the test above waits for its advertisement, so timing is not the reason for
    // having none.
    Format(engine::AdFormat::Rewarded).fillRate = 0;
    Start();
    Run(4.f);
    GameplayCore::SetLeftDetentionTime(15);
    Tap(HudPaths::kEscape);
    EXPECT_EQ(Time::timeScale(), 1);
    Run(1.f);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 15);
    EXPECT_TRUE(Shown(HudPaths::kEscape));
}

TEST_F(HudOverlayTest, TheNotebookCounterShowsCollectedOfTheModesTotal) {
    EXPECT_EQ(Text(HudPaths::kNotebookCounter), "0/7");
    for (int i = 0; i < 7; ++i) GameplayCore::CollectNotebook();
    EXPECT_EQ(Text(HudPaths::kNotebookCounter), "7/7");

    GameplayCore::GameMode = 1;
    // Clear drops the seven collected in mode 0, so three more read 3 and not 10, and the counter
    // takes up the new mode's total.
    GameplayCore::Clear();
    for (int i = 0; i < 3; ++i) GameplayCore::CollectNotebook();
    EXPECT_EQ(Text(HudPaths::kNotebookCounter), "3/999");
}

TEST_F(HudOverlayTest, AfterAWinTheCounterBehindTheWinPanelStillReadsEveryNotebook) {
    for (int i = 0; i < 7; ++i) GameplayCore::CollectNotebook();
    GameplayCore::Win();
    // The counter has to keep its last text here: following the cleared count would show 0/7
    // behind the win panel.
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 0) << "the run core clears its count on a win";
    EXPECT_EQ(Text(HudPaths::kNotebookCounter), "7/7");
}

TEST_F(HudOverlayTest, TheRunOpensWithTheModesGoalForAFewSecondsOfPlay) {
    struct Case {
        int mode;
        const char* goal;
    };
    for (const Case& c : {Case{0, "Find 7 notebooks, then an exit"},
                          Case{1, "Collect as many notebooks as you can: they come back"}}) {
        GameplayCore::GameMode = c.mode;
        // The goal appears when a HUD opens, so each case builds a new one after setting the mode.
        // The member is replaced because Shown and Text look through it.
        hud = HudBuilder::Build(nullptr);
        Step(0.016f);
        EXPECT_TRUE(Shown(HudPaths::kGoal)) << c.mode;
        EXPECT_EQ(Text(HudPaths::kGoal), c.goal);
        Time::SetTimeScale(0);  // the opening advertisement
        Run(10.f);
        EXPECT_TRUE(Shown(HudPaths::kGoal)) << "counted in play";
        Time::SetTimeScale(1);
        Run(HudRunOverlays::kGoalSeconds + 0.1f);
        EXPECT_FALSE(Shown(HudPaths::kGoal));
    }
    // Detention starts while a fresh goal is still up, so it is the overlay that removes it and
    // not the goal's own time.
    hud = HudBuilder::Build(nullptr);
    Step(0.016f);
    GameplayCore::SetLeftDetentionTime(10);
    EXPECT_FALSE(Shown(HudPaths::kGoal)) << "the detention's overlay takes its place";
}
