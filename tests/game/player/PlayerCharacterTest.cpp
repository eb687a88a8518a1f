/*
 * Moves a player body by a scripted wanted direction and checks what is made of it: a free
 * velocity, a slide along a wall, a stop, a push away from a wall, or being carried by a holder.
 * Walls and doors are set up around the body, the wanted vector is set, and a few frames are
 * stepped. Results are read from the rigid body's velocity, the character's move vector and the
 * body's position. The wanted vector stays in force until it is changed, so one assignment drives
 * the frames after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "tests/game/player/PlayerTestWorld.h"

using namespace game;
using engine::Vector3;
using testing_support::Near;
using testing_support::PlayerRig;

namespace {

class PlayerCharacterTest : public testing_support::PlayerWorldTest {
  protected:
    Vector3 Velocity(const PlayerRig& rig) const { return rig.rb->velocity(); }
};

// Velocity is the wanted vector times the speed, 3 * 2 = 6, so half a second covers about 3 units.
// The slack of 0.15 allows for the extra first step, which adds up to 6 * 0.02 = 0.12.
TEST_F(PlayerCharacterTest, WalksFreelyAndStandsStillWithoutInput) {
    PlayerRig rig = MakePlayer({0, 0.1f, 0});
    rig.character->SetSpeed(2);
    rig.scripted->wanted = {3, 0, 0};
    Step(0.02f);
    EXPECT_EQ(rig.scripted->binded, 1);
    EXPECT_TRUE(Near(Velocity(rig), {6, 0, 0}));
    Run(0.5f, 0.02f);
    EXPECT_NEAR(rig.body->transform().position().x, 3, 0.15f) << "the body's velocity carries it";

    rig.scripted->wanted = Vector3::zero();
    Step(0.02f);
    const Vector3 stopped = rig.body->transform().position();
    EXPECT_TRUE(Near(Velocity(rig), Vector3::zero()));
    Run(0.5f, 0.02f);
    EXPECT_TRUE(Near(rig.body->transform().position(), stopped)) << "no drift";
}

// A slide keeps the length of the wanted vector and changes only its direction. For (5, 0, 5) that
// is 5 * sqrt(2), about 7.07 along x, where a plain projection onto the wall would leave 5.
TEST_F(PlayerCharacterTest, WalkingIntoAWallAtAnySlantSlidesAlongItAtFullSpeed) {
    struct Case {
        const char* name;
        Vector3 wanted;
        Vector3 slide;
    };
    const float diagonal = 5 * std::sqrt(2.f);
    const Case cases[] = {
        {"slanting right", {5, 0, 5}, {diagonal, 0, 0}},
        {"slanting left", {-5, 0, 5}, {-diagonal, 0, 0}},
        // Head on, the tangent test is exactly 0 and the tangent is turned round.
        {"head on", {0, 0, 5}, {5, 0, 0}},
    };
    WallAtZ(0.7f);  // 0.6 in front of the body: the slanted rays reach it too
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig = MakePlayer({0, 0.1f, 0.1f});
        rig.scripted->wanted = c.wanted;
        Step(0.016f);
        EXPECT_TRUE(Near(Velocity(rig), c.slide));
        EXPECT_TRUE(Near(rig.character->moveVector(), c.slide));
        // Each case gets its own body at the same spot, so the last one is destroyed and a frame
        // passed before the next is made.
        engine::Destroy(rig.body);
        Step(0.016f);
    }
}

// Sliding runs at 3 * sqrt(2), about 4.2 a second, so two seconds leave a wide margin over the 4
// units asked for. The body starts a full reach of 1 from the wall, and the z limit allows 0.1 of
// drift towards it.
TEST_F(PlayerCharacterTest, SlidingNeverTakesTheBodyThroughTheWall) {
    WallAtZ(1);
    PlayerRig rig = MakePlayer({0, 0.1f, 0});
    rig.scripted->wanted = {3, 0, 3};
    Run(2, 0.016f);
    const Vector3 p = rig.body->transform().position();
    EXPECT_GT(p.x, 4) << "it ran along the wall";
    EXPECT_LE(p.z, 1 - 0.9f) << "and stayed a body's reach from it";
    EXPECT_NEAR(p.y, 0.1f, 1e-4);
}

// The body stands 0.6 from both walls. The direction of a slide has to be tested for obstacles
// too: turning along the first wall would otherwise drive the body into the second. When that way
// is blocked as well, the result is zero and not another turn.
TEST_F(PlayerCharacterTest, ACornerStopsTheBody) {
    WallAtZ(1.9f);
    WallAtX(1.9f);
    PlayerRig rig = MakePlayer({1.3f, 0.1f, 1.3f});
    rig.scripted->wanted = {4, 0, 3};  // meets the x wall first, slides along +z into the other
    Step(0.016f);
    EXPECT_TRUE(Near(Velocity(rig), Vector3::zero()));
    EXPECT_TRUE(Near(rig.character->moveVector(), Vector3::zero()));
}

TEST_F(PlayerCharacterTest, WalkingIntoADoorStopsShortAndOpensItWithoutSliding) {
    testing_support::DoorRig door = MakeDoor(2, false);
    PlayerRig rig = MakePlayer({0, 0.1f, 0});
    // The first frame passes with the body away from the door and no movement wanted. It is then
    // put close to the door, so the next frame is the one that meets it.
    Step(0.016f);
    rig.scripted->wanted = {2, 0, 5};  // slanting, so a wall would slide it
    rig.body->transform().SetPosition({0, 0.1f, 1.2f});
    Step(0.016f);
    EXPECT_TRUE(Near(Velocity(rig), Vector3::zero()));
    EXPECT_TRUE(Near(rig.character->moveVector(), Vector3::zero()));
    EXPECT_TRUE(door.door->IsOpening());
    // The opener recorded is the body itself, not its pivot or camera.
    EXPECT_EQ(door.door->lastOpenBy.Get(), rig.body);
}

// The push aims for a distance of 1, so a wall at 0.6 sends the body to -0.4. It changes the
// position directly and leaves the velocity at zero, and a further step must not move it again.
TEST_F(PlayerCharacterTest, PushOutLeavesTheBodyAReachFromTheWallHorizontally) {
    WallAtZ(0.6f);  // 0.6 in front of the body
    PlayerRig rig = MakePlayer({0, 0.1f, 0});
    rig.scripted->wanted = Vector3::zero();
    Step(0.016f);  // the first push comes after the next physics step
    Step(0.02f);
    EXPECT_TRUE(Near(rig.body->transform().position(), {0, 0.1f, -0.4f}, 1e-4f));
    EXPECT_TRUE(Near(Velocity(rig), Vector3::zero()));
    Step(0.02f);
    EXPECT_TRUE(Near(rig.body->transform().position(), {0, 0.1f, -0.4f}, 1e-4f))
        << "a reach away, nothing more to push";
}

// Each wall gives its own axis: 0.5 - 1 = -0.5 in x and 0.7 - 1 = -0.3 in z. With its own capsule
// on the wall layer the body would also find itself when looking for obstacles, so a result off
// these numbers means it was not skipped.
TEST_F(PlayerCharacterTest, PushesFromTwoWallsAddUpAndTheBodysOwnColliderIsNoObstacle) {
    WallAtZ(0.7f);
    WallAtX(0.5f);
    PlayerRig rig = MakePlayer({0, 0.1f, 0});
    rig.body->SetLayer(SchoolLayers::kWall);  // its own capsule now answers the obstacle mask
    Run(0.1f, 0.02f);
    EXPECT_TRUE(Near(rig.body->transform().position(), {-0.5f, 0.1f, -0.3f}, 1e-4f));
}

// The spot held to is 2 units in front of the holder, x = 8, and each step covers 80% of what is
// left: 8 * 0.8 = 6.4, then 6.4 + 1.6 * 0.8 = 7.68. The wanted vector set beforehand must have no
// effect, which the unchanged count of questions to the controller confirms.
TEST_F(PlayerCharacterTest, AHeldBodyFollowsItsHolderAndLooksTheWayItIsTakenOnce) {
    engine::GameObject* holder = Make("sweeper");
    holder->transform().SetPosition({10, 0.1f, 0});
    holder->transform().SetEulerAngles({0, -90, 0});  // faces -x, towards the player
    PlayerRig rig = MakePlayer({0, 0.1f, 0});
    Step(0.016f);
    rig.scripted->wanted = {0, 0, 5};
    const int askedBefore = rig.scripted->asked;

    rig.character->Lock(&holder->transform());
    Step(0.016f);
    EXPECT_TRUE(Near(rig.body->transform().position(), {6.4f, 0.1f, 0}, 1e-3f))
        << "80% of the way to 2 units in front";
    Step(0.016f);
    EXPECT_TRUE(Near(rig.body->transform().position(), {7.68f, 0.1f, 0}, 1e-3f));
    EXPECT_EQ(rig.scripted->asked, askedBefore) << "input is not read while held";

    engine::Time::SetTimeScale(0);  // the turn to the holder runs on real time
    Run(0.6f);
    EXPECT_GT(engine::Vector3::Dot(rig.pivot->transform().forward(), holder->transform().forward()), 0.9999f)
        << "the view looks where the holder takes it, not into the holder";
    engine::Time::SetTimeScale(1);

    // The release names the same transform that took the hold. One frame later the controller has
    // been asked exactly once more.
    rig.character->TryUnLock(&holder->transform());
    Step(0.016f);
    EXPECT_EQ(rig.scripted->asked, askedBefore + 1) << "free again, the controller is asked";
}

}  // namespace
