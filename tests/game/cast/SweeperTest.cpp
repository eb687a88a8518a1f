#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics/BoxCollider.h"
#include "game/cast/NpcPatrol.h"
#include "game/cast/Sweeper.h"
#include "game/foundation/CarriedBy.h"
#include "game/run/GameDesign.h"
#include "game/run/GlobalData.h"
#include "tests/game/cast/NpcPatrolTestBed.h"
#include "tests/game/support/RunFakes.h"

using namespace game;
using engine::Vector3;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kRoomLayer = 15;

// Stands where it is put and counts being taken.
class Bystander : public MovingObject {
  public:
    int locked = 0, unlocked = 0;
    Vector3 Position() const override { return transform().position(); }

  protected:
    void OnLocked() override { ++locked; }
    void OnUnlocked() override { ++unlocked; }
};

class Wanderer : public NpcPatrol {
  protected:
    void OnLocked() override {}
};

// The walkers' hallway (A - B - C - D along +x, E off C) and whatever small
// graph a test adds, with tuning of the test's choosing.
class SweeperTest : public testing_support::WalkerTestBed {
  protected:
    SweeperTest() {
        design = std::make_shared<GameDesign>();
        testing_support::MakeGlobalData(design)->notTheHallLayer = 1 << kRoomLayer;
    }

    Sweeper* MakeSweeper(PatrolNode* start, PatrolNode* cameFrom = nullptr,
                         engine::Ease ease = engine::Ease::InOutQuad) {
        Sweeper* s = Make("sweeper")->AddComponent<Sweeper>();
        s->currentNode = start;
        s->lastNode = cameFrom;
        s->ease = ease;
        return s;
    }
    Bystander* MakeBystander(Vector3 at) {
        engine::GameObject* go = Make("bystander");
        go->transform().SetPosition(at);
        return go->AddComponent<Bystander>();
    }
    // A point `distance` from the sweeper, `degrees` off the way it faces.
    static Vector3 Around(const Sweeper& s, float distance, float degrees) {
        const float r = degrees * 3.14159265f / 180;
        const Vector3 f = s.transform().forward(), side = s.transform().right();
        return s.transform().position() + (f * std::cos(r) + side * std::sin(r)) * distance;
    }

    std::shared_ptr<GameDesign> design;
};

TEST_F(SweeperTest, PicksUpCloseAheadAndFartherAtTheSidesButNeverBehindAndNotInTheFirstMoment) {
    // It creeps along A - D so slowly that it stands where it is for the test.
    design->SweeperBaseMoveSpeed = 0.001f;
    Sweeper* s = MakeSweeper(a);
    Step(kFrame, 6);  // faces down the hallway
    ASSERT_FALSE(s->IsSweeping());
    struct Case {
        float distance, degrees;
        bool taken;
    };
    const Case cases[] = {{1.2f, 0, true},   {1.6f, 0, false}, {2.5f, 70, true},
                          {2.5f, -70, true}, {3, 70, false},   {0.5f, 180, false}};
    std::vector<Bystander*> people;
    for (const Case& c : cases) people.push_back(MakeBystander(Around(*s, c.distance, c.degrees)));
    Step(kFrame, 3);  // 0.15 s into the segment
    for (Bystander* p : people) EXPECT_EQ(p->locked, 0) << "nothing in the first 0.2 s";

    Step(kFrame, 6);
    ASSERT_TRUE(s->IsSweeping());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(people[i]->IsLocked(), cases[i].taken)
            << cases[i].distance << " units at " << cases[i].degrees << " degrees";
}

TEST_F(SweeperTest, AWallBetweenItAndSomeoneInAClassroomKeepsThemWhereTheyAre) {
    design->SweeperBaseMoveSpeed = 0.001f;
    Sweeper* s = MakeSweeper(a);
    Step(kFrame, 6);
    Bystander* inside = MakeBystander(Around(*s, 2.5f, 70));
    Bystander* outside = MakeBystander(Around(*s, 2.5f, -70));
    engine::GameObject* room = Make("classroom");
    room->SetLayer(kRoomLayer);
    room->transform().SetPosition(inside->Position());
    room->AddComponent<engine::BoxCollider>(Vector3(1.5f, 3, 1.5f));
    Step(kFrame, 10);
    EXPECT_FALSE(inside->IsLocked());
    EXPECT_TRUE(outside->IsLocked());
}

TEST_F(SweeperTest, ShortSegmentsGoEvenlyAtTwoThirdsOfTheSpeedLongOnesAtFullSpeedWithTheScenesEase) {
    // P0 - P1 is 6 units, then a turn and 30 units to Q: one route of two segments.
    design->MinSweeperTravelLength = 30;
    PatrolNode* p0 = Node("P0", {0, 0, 40});
    PatrolNode* p1 = Node("P1", {6, 0, 40});
    PatrolNode* q = Node("Q", {6, 0, 70});
    Link(p0, p1);
    Link(p1, q);
    Sweeper* s = MakeSweeper(p0, nullptr, engine::Ease::InQuad);

    Run(0.75f);
    EXPECT_LT(Vector3::Distance(s->transform().position(), {3, 0, 40}), 0.05f) << "half way, linear";
    Run(0.7f);
    EXPECT_NE(s->SegmentEnd(), q->Position());
    Run(0.1f);  // 1.55 s: the first segment is done and the long one under way
    EXPECT_EQ(s->SegmentEnd(), q->Position());
    Run(2.45f);  // half the long segment's 5 s: a quarter of the way with InQuad
    EXPECT_NEAR(s->transform().position().z, 40 + 7.5f, 0.5f);
    Run(2.45f);
    EXPECT_LT(s->transform().position().z, 70);
    Run(0.1f);
    EXPECT_NE(s->SegmentEnd(), q->Position());
}

TEST_F(SweeperTest, AStraightHallwayOfSeveralNodesIsOneSegment) {
    design->MinSweeperTravelLength = 30;
    Sweeper* s = MakeSweeper(a);
    Step(kFrame);
    EXPECT_EQ(s->SegmentEnd(), d->Position());
    EXPECT_TRUE(s->CurrentPath().empty());
}

TEST_F(SweeperTest, AtADeadEndItTurnsBackAtTheNodeBeforeIt) {
    // A to D is 30 units and D is a dead end: back at C (40), then on to B (50).
    design->MinSweeperTravelLength = 50;
    Sweeper* s = MakeSweeper(a);
    Step(kFrame);
    EXPECT_EQ(s->SegmentEnd(), c->Position());
    ASSERT_EQ(s->CurrentPath().size(), 1u);
    EXPECT_EQ(s->CurrentPath()[0].Get(), b);
}

TEST_F(SweeperTest, WhereEveryWayOnBendsBackSharplyItGoesBackTheWayItCame) {
    design->MinSweeperTravelLength = 15;
    PatrolNode* l = Node("L", {0, 0, 40});
    PatrolNode* x = Node("X", {10, 0, 40});
    PatrolNode* y = Node("Y", {0.5f, 0, 42});  // from X, almost straight back
    Link(l, x);
    Link(x, y);
    Sweeper* s = MakeSweeper(l);
    Step(kFrame);
    EXPECT_EQ(s->SegmentEnd(), x->Position());
    ASSERT_EQ(s->CurrentPath().size(), 1u);
    EXPECT_EQ(s->CurrentPath()[0].Get(), l);
}

TEST_F(SweeperTest, EachRouteTurnsAtRandomSoRoutesDifferFromOneToTheNext) {
    // A crossing, come to from the west: a route turns north or south.
    design->MinSweeperTravelLength = 10;
    PatrolNode* o = Node("O", {0, 0, 60});
    PatrolNode* w = Node("W", {-10, 0, 60});
    PatrolNode* n = Node("N", {0, 0, 70});
    PatrolNode* south = Node("S", {0, 0, 50});
    for (PatrolNode* arm : {w, n, south, Node("East", {10, 0, 60})}) Link(o, arm);
    std::set<float> turns;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::SeedForTests(seed);
        Sweeper* s = MakeSweeper(o, w);
        Step(kFrame);
        turns.insert(s->SegmentEnd().z);
        engine::Destroy(&s->gameObject());
    }
    EXPECT_EQ(turns, (std::set<float>{50, 70}));
}

TEST_F(SweeperTest, CarriesAPatrollingNpcToTheEndOfTheSegmentWhereItHeadsForTheNearestNode) {
    design->MinSweeperTravelLength = 30;
    Bystander* unlucky = MakeBystander({7, 0, 3});
    engine::GameObject* go = Make("walker");
    go->AddComponent<engine::PathFinder>();
    auto* npc = go->AddComponent<Wanderer>();
    npc->SetStartNode(b, c);  // on its way back to A
    npc->SetSpeed(0.5f);
    Sweeper* s = MakeSweeper(a);

    ASSERT_TRUE(RunUntil(6, [&] { return npc->IsLocked() && unlucky->IsLocked(); }));
    EXPECT_EQ(npc->LockToTarget(), &s->transform());
    ASSERT_TRUE(RunUntil(6, [&] { return !npc->IsLocked(); }));
    EXPECT_FALSE(unlucky->IsLocked());
    EXPECT_EQ(unlucky->unlocked, 1);
    // Dropped in front of the machine at D, the end of the hallway, a step to
    // the side of the bystander held with it (which took the middle).
    EXPECT_NEAR(npc->Position().x, 34, 0.5f);
    EXPECT_NEAR(std::abs(npc->Position().z - 3), CarriedBy::kSideStep, 0.3f);
    EXPECT_EQ(npc->CurrentNode(), d);
}

}  // namespace
