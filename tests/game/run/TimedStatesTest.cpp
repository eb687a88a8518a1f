/*
 * Drives GameplayCore's timed states, detention and the jump rope game, by calling its methods and
 * letting game time pass with Run. Results are read in two ways: the current value from the static
 * getters, and the number of announcements from the SignalLog. Much of the state is static and
 * belongs to the run rather than to the component, so each test depends on the order of its own
 * calls and waits.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/run/GameplayCore.h"
#include "tests/game/support/RunFakes.h"
#include "tests/support/TestEngine.h"

using namespace game;
using testing_support::SignalLog;

namespace {

class TimedStatesTest : public testing_support::EngineTest {
  protected:
    // The log must have started before a test acts, since it subscribes in its Start. Clearing it
    // afterwards drops whatever was announced during start-up, so tests count from zero.
    TimedStatesTest() {
        log = Make("log")->AddComponent<SignalLog>();
        core = Make("GameplayCore")->AddComponent<GameplayCore>();
        Step(0.02f);  // starts: Instance is set
        log->heard.clear();
    }
    // Counts since the last clear, so successive expectations in a test are running totals, not
    // increments.
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(log->heard.begin(), log->heard.end(), name));
    }
    SignalLog* log;
    GameplayCore* core;
};

}  // namespace

TEST_F(TimedStatesTest, DetentionsGrowByTheAdditionalTimeUpToTheMaximum) {
    // Length of the n-th detention of a run with the default tuning.
    const std::pair<int, int> lengths[] = {{1, 15}, {2, 20}, {3, 25}, {17, 95}, {18, 99}, {30, 99}};
    // Carries over from row to row: getting from the 3rd detention to the 17th takes 14 more
    // calls. Each call adds 5 s to the length, so the 17th lasts 15 + 16 * 5 = 95, and the 18th
    // would be 100 but is held at 99.
    int started = 0;
    for (auto [nth, seconds] : lengths) {
        while (started < nth) {
            core->StarDetensionTime();
            ++started;
        }
        // No time passes between calls, so this is the full length of the newest detention; the
        // second reads 20, not 15 + 20, because a new start replaces what was left.
        EXPECT_EQ(GameplayCore::LeftDetentionTime(), seconds) << "detention " << nth;
    }
    GameplayCore::Clear();
    core->StarDetensionTime();
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 15) << "a new run starts counting again";
}

TEST_F(TimedStatesTest, DetentionCountsDownOnGameTimeAndEndsAJumpRopeGame) {
    GameplayCore::StartPlaytime();
    core->StarDetensionTime();
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0);
    EXPECT_TRUE(GameplayCore::IsInDetentionTime());
    EXPECT_EQ(Heard("DetentionTimeChange"), 2) << "the length and the cap are both announced";

    // The countdown moves in whole seconds: 0.9 s is short of the first tick, 1.1 s in total is
    // past it.
    Run(0.9f);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 15);
    Run(0.2f);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 14);

    engine::Time::SetTimeScale(0);
    Run(5.f);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 14) << "the countdown stands still with the game";
    engine::Time::SetTimeScale(1);
    // Together with the 1.1 s before the pause this makes 15.1 s of game time, just past the last
    // tick.
    Run(14.f);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 0);
    EXPECT_FALSE(GameplayCore::IsInDetentionTime());
    const int announced = Heard("DetentionTimeChange");
    Run(3.f);
    EXPECT_EQ(Heard("DetentionTimeChange"), announced) << "the countdown ended at 0";
}

TEST_F(TimedStatesTest, AnEscapeEndsDetentionAtOnceAndTheCountdownFinishesItsWait) {
    core->StarDetensionTime();
    Run(1.5f);
    ASSERT_EQ(GameplayCore::LeftDetentionTime(), 14);
    log->heard.clear();

    // Set at 1.5 s, between the ticks at 1 s and 2 s. The tick already waited for still comes, at
    // 2 s, and takes 0 to -1; that is the second announcement, and the countdown then stops. Code
    // that asks for detention must therefore treat negative values as over.
    GameplayCore::SetLeftDetentionTime(0);  // the key, the button or the escape advertisement
    EXPECT_FALSE(GameplayCore::IsInDetentionTime());
    EXPECT_EQ(Heard("DetentionTimeChange"), 1);
    Run(0.6f);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), -1);
    EXPECT_FALSE(GameplayCore::IsInDetentionTime());
    Run(3.f);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), -1);
    EXPECT_EQ(Heard("DetentionTimeChange"), 2);
}

TEST_F(TimedStatesTest, AJumpIsAcceptedOncePerDelayAndCountedJustBeforeItLands) {
    // The last jump time lives for the process; this engine's clock starts at
    // 0, so let a jump delay pass before the first press.
    Run(1.1f);
    GameplayCore::PlaytimeJump();
    EXPECT_EQ(Heard("PlaytimeJump"), 0) << "no jumps owed";

    GameplayCore::StartPlaytime();
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 5);
    GameplayCore::PlaytimeJump();
    Run(0.5f);
    GameplayCore::PlaytimeJump();  // still in the air
    EXPECT_EQ(Heard("PlaytimeJump"), 1);
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 5);
    // 0.85 s after the accepted press. The refused press at 0.5 s neither counted nor restarted
    // the wait.
    Run(0.35f);
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 4) << "0.8 s after the press";
    Run(0.2f);
    GameplayCore::PlaytimeJump();
    EXPECT_EQ(Heard("PlaytimeJump"), 2);

    GameplayCore::SetPlaytimeTimes(0);  // the rope is cut mid-jump
    // The second jump was already under way, so its landing subtracts one from the 0 just set.
    Run(1.f);
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), -1) << "the counted jump still lands";
    GameplayCore::PlaytimeJump();
    EXPECT_EQ(Heard("PlaytimeJump"), 2);
}

TEST_F(TimedStatesTest, EveryAssignmentIsAnnouncedEvenWithoutAChange) {
    GameplayCore::SetIsPhoneRinging(true);
    GameplayCore::SetIsPhoneRinging(false);
    GameplayCore::SetIsKabedoned(false);
    GameplayCore::SetPlaytimeTimes(0);
    EXPECT_FALSE(GameplayCore::IsPhoneRinging());
    // Comparing the whole list checks the order too, and that no further signal was sent along.
    EXPECT_EQ(log->heard,
              (std::vector<std::string>{"PhoneRing", "PhoneRing", "Kabedoned", "PlaytimeTimesChange"}));
}
