#include <gtest/gtest.h>

#include "engine/nav/PathFinder.h"
#include "game/cast/FirstPrize.h"
#include "game/player/Scissors.h"
#include "tests/game/cast/ClassmateTestBed.h"

using namespace game;
using engine::Vector3;
using testing_support::Near;

namespace {

// Lets the tests read where he is heading and whether he walks, and keeps
// him facing where the test turned him.
class WatchedFirstPrize : public FirstPrize {
  public:
    using NpcPatrol::CurrentTargetPos;
    bool AutoMoving() const { return isAutoMoving; }
    void Stand() {
        isAutoLookat = false;
        transform().SetForward(Vector3::right());
    }
};

// FirstPrize on node B of the hallway, walled on both long sides (z 0 and
// z 6, open where the side corridor leaves at x 19..25), with the side
// corridor a room, not the hall. He is given no speed and stands on B facing
// down the hallway (+x), so the tests put the player where they want him.
class FirstPrizeTest : public testing_support::ClassmateTestBed {
  protected:
    FirstPrizeTest() {
        walls = {Wall("south wall", {20, 1.4f, -0.05f}, {40, 3, 0.1f}),
                 Wall("north wall west", {9.5f, 1.4f, 6.05f}, {19, 3, 0.1f}),
                 Wall("north wall east", {32.5f, 1.4f, 6.05f}, {15, 3, 0.1f})};
        Wall("side room", {22, 1.4f, 13}, {6, 3, 14}, SchoolLayers::kNotTheHall);
        engine::GameObject* go = Make("FirstPrize");
        go->AddComponent<engine::PathFinder>();
        voice = go->AddComponent<engine::AudioSource>();
        firstPrize = go->AddComponent<WatchedFirstPrize>();
        firstPrize->SetStartNode(b, a);
        firstPrize->SetSpeed(0);
        firstPrize->audioSource = voice;
        firstPrize->see = clips.Get("firstprize_see");
        firstPrize->cum = clips.Get("firstprize_come");
        firstPrize->hug = clips.Get("firstprize_hug");
        Run(1.f);  // he has his route
        firstPrize->Stand();
    }

    // The player `distance` units straight ahead of him.
    void PutPlayerAhead(float distance) {
        Vector3 f = firstPrize->transform().forward();
        f.y = 0;
        PutPlayer(firstPrize->Position() + f.Normalized() * distance);
    }
    bool Chasing() const { return firstPrize->CurrentTargetPos() == PlayerAt(); }
    void Push() {
        PutPlayerAhead(1);
        Run(0.25f);
        ASSERT_TRUE(firstPrize->IsKabedon());
    }
    void UseScissorsOnThePlayer() {
        Scissors scissors;
        scissors.Init(ItemIdentity::Scissors);
        scissors.player.Set(player.controller);
        scissors.firstPrize.Set(firstPrize);
        scissors.Interact(nullptr);
    }

    std::vector<engine::GameObject*> walls;
    engine::AudioSource* voice = nullptr;
    WatchedFirstPrize* firstPrize = nullptr;
};

TEST_F(FirstPrizeTest, APlayerBehindHimOrInARoomOffTheHallIsNeitherChasedNorPushed) {
    for (Vector3 at : {Vector3{11, 0, 3}, Vector3{22, 0, 10}}) {
        PutPlayer(at);
        Run(1.f);
        EXPECT_FALSE(Chasing()) << at.x << ", " << at.z;
        EXPECT_FALSE(firstPrize->IsKabedon());
    }
    Heard({});
}

TEST_F(FirstPrizeTest, HeGreetsOnSightOnceIn10sAndNotAgainWhileThePlayerStandsStill) {
    PutPlayerAhead(8);
    Run(0.5f);
    EXPECT_TRUE(Chasing());
    Heard({"firstprize_see"});
    Run(1.f);
    Heard({"firstprize_see", "firstprize_come"});

    Run(15.f);  // seen all along, standing still
    Heard({"firstprize_see", "firstprize_come"});
    PutPlayerAhead(7);  // a step
    Run(0.5f);
    Heard({"firstprize_see", "firstprize_come", "firstprize_see"});

    // Moving all the time, the player is greeted again only 10 s after the
    // last greeting: once in the next 12 s.
    heard->clear();
    for (int i = 0; i < 60; ++i) {
        PutPlayerAhead(i % 2 ? 6.5f : 7.5f);
        Run(0.2f);
    }
    EXPECT_EQ(std::count(heard->begin(), heard->end(), "firstprize_see"), 1);
}

TEST_F(FirstPrizeTest, APushWithinASecondOfTheGreetingLeavesTheFollowUpLineUnsaid) {
    PutPlayerAhead(3);
    Run(0.3f);
    Heard({"firstprize_see"});
    PutPlayerAhead(1);
    Run(3.f);
    EXPECT_TRUE(firstPrize->IsKabedon());
    Heard({"firstprize_see", "firstprize_hug"});
}

TEST_F(FirstPrizeTest, TheWallSearchSkipsWallsNearerThanAUnitAndKeepsTheEarlierDirectionOnTies) {
    // The player's body faces +z: ahead is the north wall, behind the south one.
    const struct {
        const char* where;
        Vector3 player;
        float wallToTheRight;  // a short wall this far to the player's right, or none
        size_t direction;
        float distance;
    } cases[] = {
        {"the north wall 3 ahead", {30, 0, 3}, 0, 0, 3},
        {"a wall 0.5 to the right is too near", {30, 0, 3}, 0.5f, 0, 3},
        {"a wall 2 to the right is nearest", {30, 0, 3}, 2, 1, 2},
        {"both back diagonals at 2.83: the first", {30, 0, 2}, 0, 5, 2.828f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        engine::GameObject* extra = nullptr;
        if (c.wallToTheRight > 0)
            extra =
                Wall("short wall", c.player + Vector3{c.wallToTheRight + 0.05f, 1.4f, 0}, {0.1f, 3, 0.6f});
        auto wall =
            FirstPrize::FindWall(c.player, FirstPrize::WallSearchDirections(player.body->transform()));
        ASSERT_TRUE(wall);
        EXPECT_EQ(wall->index, c.direction);
        EXPECT_NEAR(wall->distance, c.distance, 0.01f);
        if (extra) {
            engine::Destroy(extra);
            Step(1.f / 60.f);
        }
    }
}

TEST_F(FirstPrizeTest, APushPinsThePlayerBetweenHimAndTheWallFor5sAndEndsARopeGame) {
    GameplayCore::StartPlaytime();
    ASSERT_EQ(WalkWanted(), Vector3::zero());
    PutPlayer({13, 0, 3});  // 1 ahead of him on B; the nearest wall is 3 ahead of the player's body (+z)
    ASSERT_TRUE(RunUntil(0.5f, [&] { return firstPrize->IsKabedon(); }));
    const float pushedAt = engine::Time::time();
    EXPECT_EQ(GameplayCore::PlaytimeTimes(), 0) << "the rope game is over";
    EXPECT_TRUE(GameplayCore::IsKabedoned());
    EXPECT_FLOAT_EQ(firstPrize->LastKabedonTime(), pushedAt + 60);

    // 0.7 s later he stands 4 off the wall point (13, 0, 6), on his side of
    // it, facing the wall, and holds the player 2 in front of him.
    Run(1.f);
    const Vector3 wallPoint{13, 0, 6};
    const Vector3 stand = wallPoint + (Vector3{12, 0, 3} - wallPoint).Normalized() * 4;
    EXPECT_TRUE(Near(firstPrize->Position(), stand, 0.01f));
    EXPECT_TRUE(Near(firstPrize->transform().forward(), Vector3::forward()));
    EXPECT_TRUE(Near(PlayerAt(), stand + Vector3::forward() * 2, 0.01f));
    EXPECT_TRUE(Near(ViewForward(), Vector3::back(), 0.01f)) << "the player faces him, away from the wall";
    EXPECT_EQ(WalkWanted(), Vector3::zero()) << "the joystick does nothing";

    Run(pushedAt + 4.9f - engine::Time::time());
    EXPECT_TRUE(player.controller->IsLocking());
    Run(0.2f);  // 5 s from the push
    EXPECT_FALSE(player.controller->IsLocking());
    EXPECT_FALSE(GameplayCore::IsKabedoned());
    EXPECT_NE(WalkWanted(), Vector3::zero()) << "the player walks again";
    EXPECT_TRUE(firstPrize->AutoMoving());
    EXPECT_EQ(firstPrize->CurrentNode(), GameplayCore::Instance()->GetNearestNode(firstPrize->Position()))
        << "he heads for the nearest node";
}

TEST_F(FirstPrizeTest, ScissorsFreeThePlayerAtOnceSpinHimFor30sAndKeepHimOffFor60s) {
    Push();
    Run(1.f);
    const float cutAt = engine::Time::time();
    UseScissorsOnThePlayer();
    EXPECT_FALSE(player.controller->IsLocking());
    EXPECT_FALSE(firstPrize->IsKabedon());
    EXPECT_FLOAT_EQ(firstPrize->LastKabedonTime(), cutAt + 60);
    const engine::Quaternion before = firstPrize->transform().rotation();
    Run(10.f);
    EXPECT_TRUE(firstPrize->IsSpinning());
    EXPECT_FALSE(firstPrize->AutoMoving());
    EXPECT_GT(engine::Quaternion::Angle(before, firstPrize->transform().rotation()), 1.f);
    EXPECT_FALSE(player.controller->IsLocking()) << "the 5 s timeout does not pin again";
    Run(20.1f);
    EXPECT_FALSE(firstPrize->IsSpinning());
    EXPECT_TRUE(firstPrize->AutoMoving()) << "back to patrolling after 30 s";

    Run(29.f);  // 59 s after the scissors, the player right in front of him
    PutPlayerAhead(1);
    Run(0.5f);
    EXPECT_FALSE(firstPrize->IsKabedon());
    Run(0.6f);
    PutPlayerAhead(1);
    Run(0.3f);
    EXPECT_TRUE(firstPrize->IsKabedon()) << "60 s after the scissors";
}

TEST_F(FirstPrizeTest, NoPushInDetentionNorWithoutAWallInReach) {
    GameplayCore::SetLeftDetentionTime(10);
    PutPlayerAhead(1);
    Run(1.f);
    EXPECT_FALSE(firstPrize->IsKabedon());
    EXPECT_FALSE(player.controller->IsLocking());
    GameplayCore::SetLeftDetentionTime(0);

    // Out in the open: nothing to pin the player against, so nothing happens.
    PutPlayer({38, 0, 3});
    for (engine::GameObject* wall : walls) engine::Destroy(wall);
    Step(1.f / 60.f);
    const Vector3 standing = firstPrize->Position();
    PutPlayerAhead(1);
    Run(1.f);
    EXPECT_FALSE(firstPrize->IsKabedon());
    EXPECT_FALSE(player.controller->IsLocking());
    EXPECT_EQ(firstPrize->LastKabedonTime(), 0) << "no cooldown";
    EXPECT_TRUE(Near(firstPrize->Position(), standing));
    EXPECT_TRUE(std::isfinite(PlayerAt().x) && std::isfinite(PlayerAt().z));
    EXPECT_EQ(std::count(heard->begin(), heard->end(), "firstprize_hug"), 0);
}

TEST_F(FirstPrizeTest, SweptAwayDuringAPushHeLetsGo) {
    Push();
    engine::GameObject* sweeper = Make("Sweeper");
    sweeper->transform().SetPosition({20, 0, 3});
    firstPrize->Lock(&sweeper->transform());
    EXPECT_FALSE(player.controller->IsLocking());
    EXPECT_FALSE(firstPrize->IsKabedon());
    Run(1.f);
    EXPECT_FALSE(player.controller->IsLocking());
}

}  // namespace
