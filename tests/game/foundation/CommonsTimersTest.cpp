/*
 * Exercises the timers that Commons attaches to an owner component: timeouts, intervals,
 * conditions, fixed-step loops and the polled internet check. Nothing fires by itself; each Step
 * or Run advances the clocks and gives due timers their turn. A timer ends when its owner is
 * switched off or its handle is cancelled, and the unscaled variants keep counting while the time
 * scale is 0. The time scale is global, so tests that need scaled time again set it back to 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/Commons.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

class Body : public engine::Component {
  public:
    // Marks each physics step in the same list the test's callback writes to, so the list shows
    // how the two interleave.
    void FixedUpdate() override { order.push_back('F'); }
    std::vector<char> order;
};

class CommonsTimersTest : public testing_support::EngineTest {
  protected:
    CommonsTimersTest() { owner = Make("owner")->AddComponent<engine::Component>(); }
    engine::Component* owner;
};

}  // namespace

TEST_F(CommonsTimersTest, ScaledTimersWaitOutTimeScaleZeroWhileUnscaledOnesRunOnTime) {
    int scaled = 0, unscaled = 0;
    Commons::SetTimeout(
        owner, [&] { ++scaled; }, 0.5f);
    Commons::SetTimeoutUnscaledTime(
        owner, [&] { ++unscaled; }, 0.5f);
    engine::Time::SetTimeScale(0);
    // A full second is twice the delay, yet the scaled clock has not moved. The scaled timer
    // therefore still needs its whole 0.5 s, which the later 0.6 s run provides.
    Run(1.f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    engine::Time::SetTimeScale(1);
    Run(0.6f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(CommonsTimersTest, TimersOfAnOwnerThatIsOffNeverRun) {
    int calls = 0;
    TimerHandle pending = Commons::SetTimeout(
        owner, [&] { ++calls; }, 0.1f);
    Commons::SetInterval(
        owner, [&] { ++calls; }, 0.1f);
    // Switching the owner off ends its timers at once, so the handle below reports that nothing is
    // running.
    owner->gameObject().SetActive(false);
    owner->gameObject().SetActive(true);  // switching back on resumes nothing
    Run(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(pending.IsRunning());
    pending.Cancel();  // already over: harmless

    owner->gameObject().SetActive(false);
    // With the owner off no timer is created, and the caller gets an empty handle, on which Cancel
    // does nothing.
    EXPECT_TRUE(Commons::SetTimeout(
                    owner, [&] { ++calls; }, 0.1f)
                    .IsEmpty());
    EXPECT_TRUE(Commons::SetIntervalCallFirst(
                    owner, [&] { ++calls; }, 0.1f)
                    .IsEmpty());
    EXPECT_EQ(calls, 0) << "an owner that is off gets no first call either";
    TimerHandle().Cancel();
}

TEST_F(CommonsTimersTest, AHandleCancelsItsTimerFromAnyComponent) {
    int calls = 0;
    TimerHandle handle = Commons::SetTimeout(
        owner, [&] { ++calls; }, 0.1f);
    engine::Component* other = Make("other")->AddComponent<engine::Component>();
    // Fires at 0.05 s, before the 0.1 s timer is due. The handle works although the cancelling
    // component does not own that timer.
    Commons::SetTimeout(
        other, [&] { handle.Cancel(); }, 0.05f);
    Run(0.3f);
    EXPECT_EQ(calls, 0);

    Commons::SetInterval(
        owner, [&] { ++calls; }, 0.05f);
    Commons::CancelAllTimers(owner);
    Run(0.3f);
    EXPECT_EQ(calls, 0);
}

TEST_F(CommonsTimersTest, IntervalsNeverCatchUpAndCallFirstCallsBeforeReturning) {
    std::vector<float> plain, first;
    Commons::SetInterval(
        owner, [&] { plain.push_back(engine::Time::time()); }, 0.1f);
    Commons::SetIntervalCallFirst(
        owner, [&] { first.push_back(engine::Time::time()); }, 0.1f);
    EXPECT_TRUE(plain.empty());
    ASSERT_EQ(first.size(), 1u);

    // 0.25 s covers two intervals of 0.1 s, but each timer runs once and counts its next interval
    // from this frame. The next call is due at 0.35 s, so the step to 0.30 s brings none and the
    // step to 0.35 s does.
    Step(0.25f);  // one late frame: one call each, not two
    EXPECT_EQ(plain.size(), 1u);
    EXPECT_EQ(first.size(), 2u);
    Step(0.05f);
    EXPECT_EQ(plain.size(), 1u) << "the next call is due 0.1 s after the late one";
    Step(0.05f);
    EXPECT_EQ(plain.size(), 2u);
    EXPECT_NEAR(plain[1] - plain[0], 0.1f, 1e-4f);

    int unscaled = 0;
    Commons::SetIntervalUnscaledTime(
        owner, [&] { ++unscaled; }, 1.f);
    engine::Time::SetTimeScale(0);
    // Three whole intervals fit; the extra 0.05 s keeps the third from hanging on rounding.
    Run(3.05f, 0.05f);
    EXPECT_EQ(unscaled, 3);
}

TEST_F(CommonsTimersTest, WaitUntilRunsOnceAtTheFirstTrueCheck) {
    int checks = 0, calls = 0;
    bool ready = false;
    Commons::WaitUntil(
        owner,
        [&] {
            ++checks;
            return ready;
        },
        [&] { ++calls; });
    Step(0.016f, 3);
    // The condition is evaluated once a frame while false. The fourth check finds it true, runs
    // the callback and ends the wait, so the two frames after that add no checks.
    EXPECT_EQ(checks, 3) << "one check a frame";
    ready = true;
    Step(0.016f, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(checks, 4);

    int already = 0;
    Commons::WaitUntil(
        owner, [] { return true; }, [&] { ++already; });
    Step(0.016f);
    EXPECT_EQ(already, 1);

    int next = 0;
    Commons::WaitNextFrame(owner, [&] { ++next; });
    Step(0.016f, 2);
    EXPECT_EQ(next, 1);
}

TEST_F(CommonsTimersTest, LateFixedUpdateFollowsEveryPhysicsStepFromTheNextOne) {
    Body* body = Make("body")->AddComponent<Body>();
    Step(0.02f);  // the body starts; its first fixed step comes next frame
    body->order.clear();
    TimerHandle loop = Commons::LateFixedUpdate(owner, [&] { body->order.push_back('L'); });
    // 0.04 s holds two fixed steps of 0.02 s, and the callback follows each one, not just the last
    // of the frame.
    Step(0.04f);
    EXPECT_EQ(body->order, (std::vector<char>{'F', 'L', 'F', 'L'}));

    body->order.clear();
    engine::Time::SetTimeScale(0);
    Step(0.04f);
    EXPECT_TRUE(body->order.empty()) << "no physics steps while time stands still";
    engine::Time::SetTimeScale(1);
    // After the cancel only the body's own mark is left for the next fixed step.
    loop.Cancel();
    Step(0.02f);
    EXPECT_EQ(body->order, (std::vector<char>{'F'}));
}

TEST_F(CommonsTimersTest, InternetCheckReportsTheRouteToTheConfiguredAddressAfterAPoll) {
    std::vector<bool> results;
    // The address to probe comes from the stored preferences, so it is set before each check is
    // started.
    eng().prefs().SetString(Commons::kReachabilityAddressKey, "127.0.0.1");
    Commons::CheckInternetConnection(owner, [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(results.empty()) << "the answer comes from a poll, never from inside the call";
    engine::Time::SetTimeScale(0);  // polls run on real time
    Run(1.f, 0.05f);
    EXPECT_EQ(results, (std::vector<bool>{true}));

    results.clear();
    eng().prefs().SetString(Commons::kReachabilityAddressKey, "not-an-address");
    Commons::CheckInternetConnection(owner, [&](bool ok) { results.push_back(ok); });
    Run(1.f, 0.05f);
    EXPECT_EQ(results, (std::vector<bool>{false})) << "host names are refused rather than looked up";
}
