/*
 * Drives the scheduler frame by frame and counts how often callbacks fire, to fix its rules on
 * clocks, owners and handles. Each timer belongs to a component: it goes away when that
 * component's object is deactivated or destroyed, but outlasts the component being disabled. The
 * fixture supplies two owners on separate objects, so a test can destroy one and keep the other.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
class SchedulerTest : public testing_support::EngineTest {
  protected:
    SchedulerTest() {
        owner_ = Make("owner")->AddComponent<Component>();
        other_ = Make("other")->AddComponent<Component>();
    }
    Scheduler& s() { return eng().scheduler(); }
    Component* owner_;
    Component* other_;
};
}  // namespace

TEST_F(SchedulerTest, ScaledTimersStopAtTimeScaleZeroWhileUnscaledOnesRun) {
    int scaled = 0, unscaled = 0;
    s().Timeout(*owner_, Clock::Scaled, 0.5f, [&] { ++scaled; });
    s().Timeout(*owner_, Clock::Unscaled, 0.5f, [&] { ++unscaled; });
    Time::SetTimeScale(0);
    Run(1.0f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    Time::SetTimeScale(1);
    // Scaled time stood still during the first run, so the whole 0.5 s was left and 0.6 s covers
    // it.
    Run(0.6f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(SchedulerTest, TimerFiresInTheFirstFrameAtWhichItsDelayHasPassed) {
    int calls = 0;
    s().Timeout(*owner_, Clock::Scaled, 0.1f, [&] { ++calls; });
    Step(0.05f);
    EXPECT_EQ(calls, 0);
    Step(0.05f);
    EXPECT_EQ(calls, 1);
    Step(0.05f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, IntervalRestartsFromEachCallAndNeverCatchesUp) {
    std::vector<float> at;
    s().Interval(*owner_, Clock::Scaled, 0.1f, [&] { at.push_back(Time::time()); });
    Step(0.25f);  // one late frame: a single call, not two
    EXPECT_EQ(at.size(), 1u);
    // The late call came at 0.25, so the next is due at 0.35: nothing at 0.30, a call at 0.35.
    Step(0.05f);
    EXPECT_EQ(at.size(), 1u) << "next call is 0.1 s after the late one";
    Step(0.05f);
    EXPECT_EQ(at.size(), 2u);
    // Shorter than a frame: once per frame.
    int fast = 0;
    s().Interval(*owner_, Clock::Scaled, 0.001f, [&] { ++fast; });
    Step(0.016f, 3);
    EXPECT_EQ(fast, 3);
}

TEST_F(SchedulerTest, DeactivatingOrDestroyingTheOwnerStopsItsTimersForGood) {
    int calls = 0;
    s().Timeout(*owner_, Clock::Scaled, 0.1f, [&] { ++calls; });
    owner_->gameObject().SetActive(false);
    // Off and on again with no frame in between is enough to lose the timer; reactivation does not
    // bring it back.
    owner_->gameObject().SetActive(true);
    Run(0.5f);
    EXPECT_EQ(calls, 0);
    owner_->gameObject().SetActive(false);
    EXPECT_EQ(s().Timeout(*owner_, Clock::Scaled, 0.1f, [&] { ++calls; }), 0u)
        << "inactive owner: empty handle";
    owner_->gameObject().SetActive(true);

    s().Interval(*other_, Clock::Scaled, 0.05f, [&] { ++calls; });
    Destroy(&other_->gameObject());
    Run(0.5f);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, DisablingOnlyTheComponentKeepsItsTimers) {
    int calls = 0;
    s().Timeout(*owner_, Clock::Scaled, 0.1f, [&] { ++calls; });
    owner_->SetEnabled(false);
    Run(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, HandlesCancelFromAnyoneAndCancellingTwiceIsHarmless) {
    int calls = 0;
    ScheduleId id = s().Timeout(*owner_, Clock::Scaled, 0.1f, [&] { ++calls; });
    EXPECT_TRUE(s().IsPending(id));
    s().Cancel(id);
    s().Cancel(id);
    s().Cancel(0);
    Run(0.3f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(s().IsPending(id));
}

TEST_F(SchedulerTest, WaitUntilAndNextFrameAndRoutines) {
    bool flag = false;
    int waited = 0, next = 0, steps = 0;
    s().WaitUntil(
        *owner_, [&] { return flag; }, [&] { ++waited; });
    s().NextFrame(*owner_, [&] { ++next; });
    // A routine runs again while it returns true: 1 < 3 and 2 < 3 go on, the third call returns
    // false and ends it, though five frames run.
    s().Routine(*owner_, [&] { return ++steps < 3; });
    Step(0.01f, 2);
    EXPECT_EQ(waited, 0);
    EXPECT_EQ(next, 1);
    flag = true;
    Step(0.01f, 3);
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(steps, 3);
}

TEST_F(SchedulerTest, AfterPhysicsRunsAtTheEndOfEveryFixedStepFromTheNextOne) {
    int calls = 0;
    s().AfterPhysics(*owner_, [&] { ++calls; });
    Step(0.1f);
    // 0.1 s holds five fixed steps of 0.02.
    EXPECT_EQ(calls, 5);
    Time::SetTimeScale(0);
    Step(0.1f);
    EXPECT_EQ(calls, 5);
}

TEST_F(SchedulerTest, ACallbackThatSchedulesMoreWorkIsSafe) {
    int chain = 0;
    // Captured by reference so the function can pass itself on; it must therefore outlive the
    // timers that run it. The fiftieth call schedules nothing, which ends the chain within the 60
    // frames.
    std::function<void()> again = [&] {
        if (++chain < 50) s().Timeout(*owner_, Clock::Scaled, 0, again);
    };
    s().Timeout(*owner_, Clock::Scaled, 0, again);
    Step(0.01f, 60);
    EXPECT_EQ(chain, 50);
}
