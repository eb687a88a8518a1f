/*
 * Follows an Animator through playing, looping, fading and refusing states, with times worked out
 * from known state lengths. The fixture's Step runs the engine's frames, which move the animator
 * on; Play and CrossFade choose what those frames advance.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using engine::Animator;

namespace {

class AnimatorTest : public testing_support::EngineTest {
  protected:
    // One looping state of 2 seconds and one of 0.5 seconds that plays once; the figures in the
    // tests rest on these lengths.
    Animator* MakeAnimator() {
        Animator* a = Make("teacher")->AddComponent<Animator>();
        a->AddState({"standing", 2.f, true});
        a->AddState({"move", 0.5f, false});
        return a;
    }
};

TEST_F(AnimatorTest, PlayReportsTheStateAndHowFarIntoItOnGameTime) {
    Animator* a = MakeAnimator();
    EXPECT_EQ(a->currentState(), "");
    Step(0.1f);  // nothing to advance yet

    ASSERT_TRUE(a->Play("standing"));
    Step(0.25f, 2);
    EXPECT_EQ(a->currentState(), "standing");
    // Two steps of 0.25 s are 0.5 s of a 2 s state. Ten more make 3 s, or 1.5 rounds.
    EXPECT_NEAR(a->normalizedTime(), 0.25f, 1e-4f);
    // A looping state keeps counting its rounds; the fraction is the place in the loop.
    Step(0.25f, 10);
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-3f);

    // Frozen with the game unless it runs on real time.
    engine::Time::SetTimeScale(0);
    Step(0.25f);
    EXPECT_NEAR(a->normalizedTime(), 1.5f, 1e-3f);
    a->unscaledTime = true;
    Step(0.25f);
    // The scale is still 0, so this 0.25 s comes from real time and adds 0.25 / 2 = 0.125.
    EXPECT_NEAR(a->normalizedTime(), 1.625f, 1e-3f);
}

TEST_F(AnimatorTest, AOneShotStateHoldsItsEndAndPlayRestartsIt) {
    Animator* a = MakeAnimator();
    a->Play("move");
    Step(0.3f, 3);
    // 0.9 s have passed in a 0.5 s state, and the time is held at the end instead of running to
    // 1.8.
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.f);
    a->Play("move");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.f);
    a->Play("standing", 0.5f);
    // The second argument is a fraction of the state, so 0.5 of 2 s starts at 1 s.
    EXPECT_FLOAT_EQ(a->time(), 1.f);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldStateUntilTheFadeIsOver) {
    Animator* a = MakeAnimator();
    a->Play("standing");
    Step(0.2f);
    ASSERT_TRUE(a->CrossFade("move", 0.4f));
    EXPECT_EQ(a->currentState(), "move");
    EXPECT_EQ(a->fadingFromState(), "standing");
    EXPECT_FLOAT_EQ(a->transitionWeight(), 0.f);

    Step(0.2f);
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_NEAR(a->transitionWeight(), 0.5f, 1e-4f);
    Step(0.2f);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_EQ(a->fadingFromState(), "");
    EXPECT_FLOAT_EQ(a->transitionWeight(), 1.f);
    // The new state has been running since the fade began, so its time is the whole 0.4 s.
    EXPECT_NEAR(a->time(), 0.4f, 1e-4f);

    // With nothing playing yet there is nothing to blend from.
    Animator* fresh = MakeAnimator();
    fresh->CrossFade("standing", 1.f);
    EXPECT_FALSE(fresh->IsInTransition());
}

TEST_F(AnimatorTest, UnknownStatesAndBadLengthsAreRefusedWithoutChangingWhatPlays) {
    Animator* a = MakeAnimator();
    a->Play("standing");
    engine::Log::Capture log;
    EXPECT_FALSE(a->Play("dance"));
    EXPECT_FALSE(a->CrossFade("dance", 0.5f));
    EXPECT_EQ(a->currentState(), "standing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dance"));

    // A length of zero would leave normalizedTime with nothing to divide by, and an empty name is
    // what currentState gives when nothing plays.
    EXPECT_FALSE(a->AddState({"broken", 0.f, true}));
    EXPECT_FALSE(a->AddState({"", 1.f, true}));
    EXPECT_FALSE(a->HasState("broken"));
    // Re-adding a state replaces its length.
    EXPECT_TRUE(a->AddState({"standing", 4.f, true}));
    Step(0.25f, 4);
    // One second of the new 4 s length is 0.25; with the old 2 s it would read 0.5.
    EXPECT_NEAR(a->normalizedTime(), 0.25f, 1e-4f);
}

}  // namespace
