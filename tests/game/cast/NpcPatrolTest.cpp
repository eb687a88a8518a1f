#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/nav/PathFinder.h"
#include "game/cast/NpcPatrol.h"
#include "tests/game/cast/NpcPatrolTestBed.h"
#include "tests/game/support/RunFakes.h"

using namespace game;
using engine::Vector3;

namespace {

// Counts its hooks and lets the test flip the protected switches.
class Walker : public NpcPatrol {
  public:
    int started = 0, updates = 0, reached = 0, locked = 0;
    void SetAutoMoving(bool on) { isAutoMoving = on; }
    void SetAutoLookat(bool on) { isAutoLookat = on; }
    void Follow(engine::Transform* target) { SetCurrentTarget(target); }

  protected:
    void OnStart() override { ++started; }
    void OnUpdate() override { ++updates; }
    void OnPathReached() override {
        ++reached;
        NpcPatrol::OnPathReached();
    }
    void OnLocked() override { ++locked; }
};

class NpcPatrolTest : public testing_support::WalkerTestBed {
  protected:
    Walker* MakeWalker(PatrolNode* start, PatrolNode* cameFrom = nullptr, float speed = 4) {
        engine::GameObject* go = Make("walker");
        go->transform().SetPosition({30, 0, 5});  // anywhere: start puts it on its node
        go->AddComponent<engine::PathFinder>();
        Walker* w = go->AddComponent<Walker>();
        w->SetStartNode(start, cameFrom);
        w->SetSpeed(speed);
        return w;
    }
};

TEST_F(NpcPatrolTest, StartsOnItsNodeHeadingForANeighbourOtherThanTheOneItCameFrom) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        engine::Random::SeedForTests(seed);
        Walker* w = MakeWalker(c, d);
        Step(1.f / 60.f);
        EXPECT_EQ(w->Position(), c->Position());
        EXPECT_EQ(w->LastNode(), c);
        EXPECT_TRUE(w->CurrentNode() == b || w->CurrentNode() == e) << "seed " << seed;
        EXPECT_EQ(w->started, 1);
        engine::Destroy(&w->gameObject());
    }
}

TEST_F(NpcPatrolTest, AsksForRoutesOnlyEveryIntervalThenWalksToTheNodeAndGoesOn) {
    Walker* w = MakeWalker(b, a);  // B's only other way is C
    w->updatePathInterval = 0.5f;
    Step(1.f / 60.f);
    ASSERT_EQ(w->CurrentNode(), c);

    // The first route update comes one interval after start.
    RunUntil(0.45f, [] { return false; });
    EXPECT_FALSE(w->IsWalkingRoute());
    EXPECT_EQ(w->Position(), b->Position());
    ASSERT_TRUE(RunUntil(0.2f, [&] { return w->IsWalkingRoute(); }));

    // 10 units at 4 units a second; at C it picks D or E, never B.
    ASSERT_TRUE(RunUntil(4.f, [&] { return w->reached == 1; }));
    EXPECT_LT(Vector3::Distance(w->Position(), c->Position()), 0.2f);
    EXPECT_EQ(w->LastNode(), c);
    EXPECT_TRUE(w->CurrentNode() == d || w->CurrentNode() == e);
    // It faced the way it walked (+x).
    EXPECT_GT(w->transform().forward().x, 0.99f);
}

TEST_F(NpcPatrolTest, ARouteThatEndsShortOfAMovingTargetIsFollowedByANewOne) {
    Walker* w = MakeWalker(a, nullptr, 8);
    w->updatePathInterval = 2;  // one route per walk, so the first is used up
    engine::GameObject* runner = Make("runner");
    runner->transform().SetPosition({6, 0, 3});
    Step(1.f / 60.f);
    w->Follow(&runner->transform());

    // The target moves on after the route was asked for: the route ends where
    // it was, the walk reports the route used up, and the next update asks again.
    ASSERT_TRUE(RunUntil(2.2f, [&] { return w->IsWalkingRoute(); }));
    runner->transform().SetPosition({16, 0, 3});
    ASSERT_TRUE(RunUntil(1.f, [&] { return w->reached == 1; }));
    EXPECT_LT(Vector3::Distance(w->Position(), {6, 0, 3}), 0.2f);
    EXPECT_EQ(w->CurrentNode(), c);   // the base hook moves on in the graph (A, B, C) ...
    w->Follow(&runner->transform());  // ... which a chaser undoes
    ASSERT_TRUE(RunUntil(4.f, [&] { return Vector3::Distance(w->Position(), {16, 0, 3}) < 0.2f; }));
}

TEST_F(NpcPatrolTest, WithoutAutoMovingItNeitherWalksNorAsksButStillUpdates) {
    Walker* w = MakeWalker(b, a);
    w->SetAutoMoving(false);
    Step(1.f / 60.f, 120);
    EXPECT_EQ(w->Position(), b->Position());
    EXPECT_FALSE(w->IsWalkingRoute());
    EXPECT_FALSE(w->pathFinder->IsRequestInFlight());
    EXPECT_EQ(w->updates, 120);
    EXPECT_EQ(w->reached, 0);
}

TEST_F(NpcPatrolTest, WithoutAutoLookatItWalksWithoutTurning) {
    Walker* w = MakeWalker(b, a);
    w->SetAutoLookat(false);
    const engine::Quaternion facing = w->transform().rotation();
    ASSERT_TRUE(RunUntil(4.f, [&] { return w->reached == 1; }));
    EXPECT_LT(Vector3::Distance(w->Position(), c->Position()), 0.2f);
    EXPECT_EQ(w->transform().forward(), facing * Vector3::forward());
}

TEST_F(NpcPatrolTest, AHeldNpcIsCarriedAndOnReleaseHeadsForTheNodeNearestWhereItWasDropped) {
    Walker* w = MakeWalker(b, a);
    Step(1.f / 60.f);
    engine::GameObject* sweeper = Make("sweeper");
    sweeper->transform().SetPosition({28, 0, 3});
    sweeper->transform().SetEulerAngles({0, 90, 0});  // facing +x
    w->Lock(&sweeper->transform());
    EXPECT_EQ(w->locked, 1);

    const int updatesBefore = w->updates;
    Step(1.f / 60.f, 30);
    EXPECT_LT(Vector3::Distance(w->Position(), {30, 0, 3}), 0.01f);  // 2 units in front of its holder
    EXPECT_EQ(w->updates, updatesBefore);

    w->TryUnLock(&sweeper->transform());
    EXPECT_EQ(w->CurrentNode(), d);
    ASSERT_TRUE(RunUntil(3.f, [&] { return w->reached >= 1; }));
    EXPECT_LT(Vector3::Distance(w->Position(), d->Position()), 1.f);
}

TEST_F(NpcPatrolTest, ASodaHalvesTheSpeedForFiveSecondsAndDoesNotStack) {
    Walker* w = MakeWalker(b, a, 4);
    Step(1.f / 60.f);
    EXPECT_EQ(w->AcceptType(), ItemIdentity::Soda);
    EXPECT_FALSE(w->Interact(key));
    EXPECT_FLOAT_EQ(w->Speed(), 4);

    auto* player = Make("player")->AddComponent<testing_support::FakePlayer>();
    player->position = {8, 0, 3};
    w->player.Set(player);
    soda.model = {"can", [](engine::GameObject& go) { engine::CreateGameObject("look", &go.transform()); }};

    EXPECT_TRUE(w->Interact(soda));
    EXPECT_FLOAT_EQ(w->Speed(), 2);
    // The can leaves from a unit above the player and is gone once it lands.
    engine::GameObject* can = eng().Find("can");
    ASSERT_NE(can, nullptr);
    EXPECT_EQ(can->transform().position(), Vector3(8, 1, 3));
    engine::Ref<engine::GameObject> canRef(can);
    Run(0.6f);
    EXPECT_FALSE(canRef);
    Run(2.4f);
    EXPECT_FALSE(w->Interact(soda));  // thrown, but no slower
    EXPECT_FLOAT_EQ(w->Speed(), 2);
    Run(2.1f);
    EXPECT_FLOAT_EQ(w->Speed(), 4);
    // A classmate that takes no soda on the HUD still feels one thrown.
    w->SetAcceptItemType(ItemIdentity::Nothing);
    EXPECT_TRUE(w->Interact(soda));
}

}  // namespace

namespace {

// Removes the walker in the frame it asked for a route, so the answer comes
// after it is gone.
class RemoverOnRequest : public engine::Component {
  public:
    engine::Ref<engine::PathFinder> finder;
    engine::Component* walker = nullptr;
    void LateUpdate() override {
        if (!walker || !finder || !finder->IsRequestInFlight()) return;
        engine::Destroy(walker);
        walker = nullptr;
    }
};

TEST_F(NpcPatrolTest, ARouteAnsweredAfterTheNpcWasRemovedIsDropped) {
    Walker* w = MakeWalker(b, a);
    engine::PathFinder* finder = w->gameObject().GetComponent<engine::PathFinder>();
    auto* remover = Make("remover")->AddComponent<RemoverOnRequest>();
    remover->finder = finder;
    remover->walker = w;  // the path finder stays on the object
    ASSERT_TRUE(RunUntil(1.f, [&] { return remover->walker == nullptr; }));
    Step(1.f / 60.f, 5);  // under the sanitizers, a call into it would show
    EXPECT_FALSE(finder->IsRequestInFlight());
}

}  // namespace
