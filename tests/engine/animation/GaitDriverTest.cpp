#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/GaitDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class GaitDriverTest : public testing_support::EngineTest {
  protected:
    GaitDriverTest() {
        body = Make("walker");
        animator = body->AddComponent<Animator>();
        for (AnimationState s : {AnimationState{"idle", 2, true}, AnimationState{"walk", 1, true},
                                 AnimationState{"run", 0.6f, true}, AnimationState{"slap", 0.5f, false},
                                 AnimationState{"sit", 1, true}})
            animator->AddState(s);
        gait = body->AddComponent<GaitDriver>();
        Step(dt);
    }
    // Moves the body at `speed` units a second for `seconds`.
    void Move(float speed, float seconds) {
        for (float t = 0; t < seconds; t += dt) {
            body->transform().SetPosition(body->transform().position() + Vector3{speed * dt, 0, 0});
            Step(dt);
        }
    }
    static constexpr float dt = 1.f / 60.f;
    GameObject* body = nullptr;
    Animator* animator = nullptr;
    GaitDriver* gait = nullptr;
};

TEST_F(GaitDriverTest, TheGaitFollowsHowFastTheBodyMoves) {
    Move(0, 0.5f);
    EXPECT_EQ(animator->currentState(), "idle");
    Move(2, 0.5f);
    EXPECT_EQ(animator->currentState(), "walk");
    Move(7, 0.5f);
    EXPECT_EQ(animator->currentState(), "run");
    Move(0, 0.8f);
    EXPECT_EQ(animator->currentState(), "idle");
    // Paused, the figure keeps its pose whatever the body's transform does.
    Time::SetTimeScale(0);
    Move(3, 0.5f);
    EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(GaitDriverTest, AnActionPlaysOutAndAHeldOneHolds) {
    Move(2, 0.5f);
    animator->Play("slap");
    Move(2, 0.3f);
    EXPECT_EQ(animator->currentState(), "slap");  // still under way
    Move(2, 0.4f);
    EXPECT_EQ(animator->currentState(), "walk");  // over: back to the gait
    animator->Play("sit");
    Move(2, 2);
    EXPECT_EQ(animator->currentState(), "sit");  // a looping action holds until the game ends it
}

}  // namespace
