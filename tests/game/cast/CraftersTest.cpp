/*
 * Puts the crafters in the walkers' hallway with a real player and checks when they flee, which
 * way they run, where they hide, and how the last notebook of a story run sets off their panic. A
 * test adds the nodes it needs, calls Build with the player's yaw, then lets time run or ends a
 * route by hand through OnPathReached. The game mode and the notebook count belong to GameplayCore
 * and outlive a test, so the fixture resets them both before and after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/cast/CrafterClone.h"
#include "game/cast/Crafters.h"
#include "game/player/PlayerBuilder.h"
#include "game/run/GameplayCore.h"
#include "game/scenes/SchoolLayers.h"
#include "tests/game/cast/NpcPatrolTestBed.h"
#include "tests/game/player/PlayerTestWorld.h"

using namespace game;
using engine::Vector3;

namespace {

// Lets the tests end a route where they want it to end.
class WatchedCrafters : public Crafters {
  public:
    using Crafters::OnPathReached;
};

// The walkers' hallway with the crafters standing on B, their way on being C
// (they came from A), and the player at A's end of the hallway.
class CraftersTest : public testing_support::WalkerTestBed {
  protected:
    static constexpr Vector3 kPlayerAt{3, 0, 3};
    static constexpr float kLookingAtThem = 90;  // yaw: down the hallway, +x

    CraftersTest() {
        GlobalData* config = testing_support::MakeGlobalData();
        config->npcVisionObstacleLayer = static_cast<int>(SchoolLayers::kNpcVisionObstacleMask);
        config->obstacleLayer = static_cast<int>(SchoolLayers::kObstacleMask);
        GameplayCore::GameMode = 0;
        GameplayCore::Clear();
    }
    ~CraftersTest() override {
        GameplayCore::GameMode = 0;
        GameplayCore::Clear();
    }

    // Extra nodes and the game mode have to be set before this call: the frame stepped at its end
    // starts the crafters, and they have picked their next node by the time it returns.
    void Build(float playerYaw) {
        player = PlayerBuilder::Build(kPlayerAt, playerYaw, SchoolLayers::kPlayer);
        engine::GameObject* go = Make("Crafters");
        go->AddComponent<engine::PathFinder>();
        crafters = go->AddComponent<WatchedCrafters>();
        crafters->SetStartNode(b, a);
        crafters->SetSpeed(8);
        crafters->clone = engine::Prefab{"CrafterClone", [](engine::GameObject& copy) {
                                             // The audio source goes on first, so it is already
                                             // there when CrafterClone is added.
                                             copy.AddComponent<engine::AudioSource>();
                                             copy.AddComponent<CrafterClone>();
                                         }};
        Step(1.f / 60.f);
    }
    engine::GameObject* Wall(Vector3 centre, Vector3 size) {
        engine::GameObject* go = Make("wall");
        go->SetLayer(SchoolLayers::kWall);
        go->transform().SetPosition(centre);
        go->AddComponent<engine::BoxCollider>(size);
        return go;
    }
    std::vector<CrafterClone*> Clones() { return eng().FindObjectsOfType<CrafterClone>(); }
    void CollectEveryNotebook() {
        for (int i = 0; i < 7; ++i) GameplayCore::CollectNotebook();
    }

    PlayerParts player;
    WatchedCrafters* crafters = nullptr;
};

// One view of the crafters. They stand in the +x direction from the player, which is yaw 90, so
// the angle off the view is the difference from 90: yaw 15 is 75 degrees off and they flee, yaw 10
// is 80 degrees off and they do not.
struct LookCase {
    const char* name;
    float yaw;
    bool wall;
    bool flees;
};

class CraftersLookTest : public CraftersTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(CraftersLookTest, SeenStraightOnTheyRunToTheNeighbourFarthestFromThePlayerWithinACheck) {
    const LookCase& c = GetParam();
    // Stands at x = 7, between the player at 3 and the crafters at 12, and goes up before Build so
    // that the first look already meets it.
    if (c.wall) Wall({7, 1.5f, 3}, {0.4f, 3, 6});
    Build(c.yaw);
    // The local `c` is the test case and hides the fixture's node C, which is why the node is
    // written this->c.
    ASSERT_EQ(crafters->CurrentNode(), this->c) << "coming from A, their way on from B is C";
    const Vector3 start = crafters->Position();

    // One full interval and a little more, so at least one sight check has run whatever the moment
    // it falls on.
    Run(Crafters::kSightCheckInterval + 0.02f);
    EXPECT_EQ(crafters->IsFleeing(), c.flees);
    if (c.flees) {
        // Of C's neighbours B, D and E, D is the farthest from the player.
        EXPECT_EQ(crafters->CurrentNode(), d);
        // At speed 8 this is time for 12 units, far more than the 3 asked for below.
        Run(1.5f);
        EXPECT_GT(crafters->Position().x, start.x + 3) << "on the way towards D";
    } else {
        Run(1.5f);
        EXPECT_TRUE(testing_support::Near(crafters->Position(), start)) << "they wait where they stand";
        EXPECT_EQ(crafters->CurrentNode(), this->c);
    }
}

// The first and the last row share yaw 90, so only the wall makes the difference between them. The
// row's name becomes part of the test's name and must not contain spaces.
INSTANTIATE_TEST_SUITE_P(Views, CraftersLookTest,
                         ::testing::Values(LookCase{"StraightAtThem", 90, false, true},
                                           LookCase{"SeventyFiveDegreesOff", 15, false, true},
                                           LookCase{"EightyDegreesOff", 10, false, false},
                                           LookCase{"AcrossTheHall", 0, false, false},
                                           LookCase{"Behind", 270, false, false},
                                           LookCase{"StraightAtAWall", 90, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CraftersTest, OnTheRunTheyKeepTakingTheWayAwayFromThePlayerNodeByNode) {
    Build(kLookingAtThem);
    ASSERT_TRUE(RunUntil(1, [&] { return crafters->CurrentNode() == d; }));
    // D is a dead end: from it the only way on is back to C.
    EXPECT_TRUE(RunUntil(5, [&] { return crafters->CurrentNode() == c; })) << "at D they run on";
    EXPECT_TRUE(crafters->IsFleeing());
    // The next node turns back to C only on arrival, so being within a unit of D at that moment
    // shows they did not turn round halfway.
    EXPECT_LT(Vector3::Distance(crafters->Position(), d->Position()), 1.f) << "they got there first";
}

TEST_F(CraftersTest, OutOfSightAtARouteEndTheyHideFourNodesAwayAndWaitThere) {
    // A chain beyond D, each node farther from the player, forking at the end:
    // D -> F -> G -> H -> {I, J}. Links are one-way here, so the hiding walk
    // cannot turn back.
    PatrolNode* f = Node("F", {36, 0, 3});
    PatrolNode* g = Node("G", {38, 0, 1});
    PatrolNode* h = Node("H", {38, 0, 5});
    PatrolNode* i = Node("I", {39, 0, 2});
    PatrolNode* j = Node("J", {39, 0, 4});
    // Each link is added on one side only, unlike a two-way hallway link.
    d->nearbyNode.emplace_back(f);
    f->nearbyNode.emplace_back(g);
    g->nearbyNode.emplace_back(h);
    h->nearbyNode.emplace_back(i);
    h->nearbyNode.emplace_back(j);
    Build(kLookingAtThem);
    Run(Crafters::kSightCheckInterval + 0.02f);
    ASSERT_EQ(crafters->CurrentNode(), d);

    // Ends the route by hand while the player still looks straight at them.
    crafters->OnPathReached();
    EXPECT_TRUE(crafters->IsFleeing()) << "still in sight: a route end changes nothing";
    EXPECT_EQ(crafters->CurrentNode(), d);

    // No frame runs between putting up the wall and the call below, so the route end has to look
    // for the player afresh and not rely on the last timed check.
    Wall({7, 1.5f, 3}, {0.4f, 3, 6});
    crafters->OnPathReached();
    EXPECT_FALSE(crafters->IsFleeing());
    ASSERT_TRUE(crafters->CurrentNode() == i || crafters->CurrentNode() == j);
    const Vector3 hidden = crafters->CurrentNode()->Position();
    // No time has passed since the call, so they are put at the hiding place at once and do not
    // walk there.
    EXPECT_TRUE(testing_support::Near(crafters->Position(), hidden));
    Run(3);
    EXPECT_TRUE(testing_support::Near(crafters->Position(), hidden)) << "they wait to be seen again";
}

TEST_F(CraftersTest, TheLastNotebookOfAStoryRunSetsOffSixCopiesInFrontOfTheViewAndAllIsGoneTenSecondsLater) {
    Build(0);  // looking across the hallway: nothing to flee from yet
    for (int n = 0; n < 6; ++n) GameplayCore::CollectNotebook();
    Run(Crafters::kPanicDelay + 0.5f);
    EXPECT_TRUE(Clones().empty()) << "six notebooks are not all of them";

    GameplayCore::CollectNotebook();
    // This wait and the 0.2 s below lie on either side of the delay, 0.1 s before and 0.1 s after,
    // which pins the moment of the panic.
    Run(Crafters::kPanicDelay - 0.1f);
    EXPECT_TRUE(Clones().empty());
    EXPECT_FALSE(crafters->IsPanicking());
    Run(0.2f);
    EXPECT_TRUE(crafters->IsPanicking());
    // Read up to about 0.1 s after the panic began, since the run above went past its start. The
    // margins at the end of the test allow for that.
    const float panicAt = engine::Time::time();
    EXPECT_FLOAT_EQ(crafters->Speed(), Crafters::kPanicSpeed);
    ASSERT_EQ(Clones().size(), 6u);

    // Let every copy finish its first dart from the crafters, then watch them
    // over a few more.
    const Vector3 forward = player.pivot->transform().forward();
    const Vector3 right = player.pivot->transform().right();
    Run(CrafterClone::kLongestDart + 0.05f);
    // Twenty samples 0.2 s apart take 4 s, so with the first dart the watching still fits into the
    // panic's ten seconds.
    for (int sample = 0; sample < 20; ++sample) {
        for (CrafterClone* copy : Clones()) {
            const Vector3 offset = copy->transform().position() - kPlayerAt;
            // Splits the offset from the player into a part along the view and a part across it.
            // Measuring from kPlayerAt works because the player is not moved in this test.
            const float ahead = Vector3::Dot(offset, forward), aside = Vector3::Dot(offset, right);
            // Darts are straight lines between aim points, all inside this box.
            EXPECT_GE(ahead, CrafterClone::kNearest - 1e-3f);
            EXPECT_LE(ahead, CrafterClone::kFarthest + 1e-3f);
            EXPECT_LE(std::abs(aside), CrafterClone::kSideways + 1e-3f);
        }
        Run(0.2f);
    }

    // Waits for what is left of the panic, however long the sampling took, and stops 0.2 s short
    // of its end as counted from panicAt. The 0.4 s further down then goes past it.
    Run(panicAt + Crafters::kPanicSeconds - 0.2f - engine::Time::time());
    EXPECT_TRUE(crafters->gameObject().activeSelf());
    EXPECT_EQ(Clones().size(), 6u);
    Run(0.4f);
    EXPECT_FALSE(crafters->gameObject().activeSelf()) << "switched off for the rest of the run";
    EXPECT_TRUE(Clones().empty());
}

// The same seven notebooks that set off the panic in a story run, with only the mode changed.
TEST_F(CraftersTest, InEndlessModeSevenNotebooksAreNothingToPanicAbout) {
    GameplayCore::GameMode = 1;
    Build(0);
    CollectEveryNotebook();
    // A second longer than the delay after which a story run would panic, so a late start would
    // show as well.
    Run(Crafters::kPanicDelay + 1);
    EXPECT_FALSE(crafters->IsPanicking());
    EXPECT_TRUE(Clones().empty());
    EXPECT_TRUE(crafters->gameObject().activeSelf());
}

}  // namespace
