/*
 * Drives tweens by stepping the engine with fixed time steps and checks the values they write
 * back. Each tween reads its start through a getter lambda and writes through a setter lambda,
 * both bound to locals of the test, so those locals must outlive the steps. Several steps run past
 * a tween's end on purpose, to show that it lands exactly there.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
class TweenTest : public testing_support::EngineTest {
  protected:
    TweenManager& tw() { return eng().tweens(); }
};
}  // namespace

TEST_F(TweenTest, EasesMatchTheirCurves) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    // At 0.5, InQuad is 0.5 squared and OutQuad is 1 - 0.5 squared. InOutQuad at 0.25 is 2 * 0.25
    // squared = 0.125.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 1.f), 1.f);
}

TEST_F(TweenTest, ValueTweenReachesItsEndAndCompletesOnce) {
    float value = 0;
    int completed = 0;
    tw().To<float>(
            nullptr, [&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
        ->SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    Step(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    // These steps bring the total to 1.25 s for a 1 s tween. The value must stop at 10, and the
    // spare time must not complete it a second time.
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tw().ActiveCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    Vector3 scaled, unscaled;
    tw().To<Vector3>(
        nullptr, [&] { return scaled; }, [&](Vector3 v) { scaled = v; }, {1, 0, 0}, 0.5f);
    tw().To<Vector3>(
            nullptr, [&] { return unscaled; }, [&](Vector3 v) { unscaled = v; }, {1, 0, 0}, 0.5f)
        ->SetUpdate(true);
    Time::SetTimeScale(0);
    // Six steps make 0.6 s of real time, enough for the 0.5 s unscaled tween to finish while
    // scaled time stands still.
    Step(0.1f, 6);
    EXPECT_EQ(scaled, Vector3::zero());
    EXPECT_EQ(unscaled, Vector3(1, 0, 0));
}

TEST_F(TweenTest, KillByTargetAndDeathWithTheTarget) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    float va = 0, vb = 0;
    bool aCompleted = false;
    tw().To<float>(
            a, [&] { return va; }, [&](float v) { va = v; }, 1.f, 1.f)
        ->OnComplete([&] { aCompleted = true; });
    tw().To<float>(
        b, [&] { return vb; }, [&](float v) { vb = v; }, 1.f, 1.f);
    // With true, the kill first carries the tween to its end, so va jumps to 1 and the callback
    // runs; the result is the number of tweens killed.
    EXPECT_EQ(tw().Kill(a, true), 1);
    EXPECT_TRUE(aCompleted);
    EXPECT_FLOAT_EQ(va, 1.f);
    Destroy(b);
    Step(0.1f);  // b goes at the end of this frame
    // Taken after the frame in which b dies, since its tween may still move during that frame.
    float frozen = vb;
    Step(0.1f, 3);
    EXPECT_FLOAT_EQ(vb, frozen);
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrderWithCallbacks) {
    float x = 0, y = 0;
    std::vector<std::string> events;
    auto seq = tw().NewSequence();
    seq->Append(tw().To<float>(
                    nullptr, [&] { return x; }, [&](float v) { x = v; }, 1.f, 0.5f))
        .AppendCallback([&] { events.push_back("mid"); })
        .Append(tw().To<float>(
            nullptr, [&] { return y; }, [&](float v) { y = v; }, 1.f, 0.5f))
        .OnComplete([&] { events.push_back("done"); });
    Step(0.25f);
    EXPECT_GT(x, 0.f);
    EXPECT_FLOAT_EQ(y, 0.f);
    // At 0.55 s the first part (0.5 s) is over and the callback behind it has run, but the
    // sequence ends at 1 s, so "done" must not be there yet.
    Step(0.3f);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_EQ(events, std::vector<std::string>{"mid"});
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(y, 1.f);
    EXPECT_EQ(events, (std::vector<std::string>{"mid", "done"}));
}

TEST_F(TweenTest, RotationTweensTakeTheShortestWay) {
    // From 350 to 10 degrees the short way is 20 degrees through 0, so halfway lies 0. The long
    // way round would be at 180.
    Quaternion r = Quaternion::Euler(0, 350, 0);
    tw().To<Quaternion>(
            nullptr, [&] { return r; }, [&](Quaternion q) { r = q; }, Quaternion::Euler(0, 10, 0), 1.f)
        ->SetEase(Ease::Linear);
    Step(0.25f, 2);
    EXPECT_NEAR(r.EulerAngles().y, 0.f, 0.05f);
}
