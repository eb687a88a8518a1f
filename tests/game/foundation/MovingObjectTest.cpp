/*
 * Checks how walking entities are listed, held in place and slowed down. A small Walker counts its
 * lock and unlock hooks, and the fixture builds walkers at a known speed and moves time on with
 * Step and Run. The list of walkers is static and shared by them all, so the test that compares it
 * whole needs it empty at the start. Destroyed objects are looked for only after a step, while
 * slowdowns are read before and after their time has run out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/foundation/MovingObject.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

class Walker : public MovingObject {
  public:
    Vector3 Position() const override { return transform().position(); }
    int locked = 0;
    int unlocked = 0;

  protected:
    void OnLocked() override { ++locked; }
    void OnUnlocked() override { ++unlocked; }
};

class MovingObjectTest : public testing_support::EngineTest {
  protected:
    // The default speed of 10 keeps the expected values round: halved it is 5, and divided by 1.25
    // as well it is 4.
    Walker* MakeWalker(const std::string& name, float speed = 10) {
        Walker* w = Make(name)->AddComponent<Walker>();
        w->SetSpeed(speed);
        return w;
    }
    // Compares addresses only, so no listed walker is dereferenced.
    static bool Registered(const MovingObject* w) {
        const auto& all = MovingObject::signedEntities();
        return std::find(all.begin(), all.end(), w) != all.end();
    }
};

TEST_F(MovingObjectTest, RegistryListsLiveWalkersInCreationOrderAndForgetsDestroyedOnes) {
    Walker* a = MakeWalker("a");
    Walker* b = MakeWalker("b");
    Walker* c = MakeWalker("c");
    EXPECT_EQ(MovingObject::signedEntities(), (std::vector<MovingObject*>{a, b, c}));

    engine::Destroy(&b->gameObject());
    // The step lets the destruction take effect before the list is read; b must not be used from
    // here on.
    Step(0.016f);
    EXPECT_EQ(MovingObject::signedEntities(), (std::vector<MovingObject*>{a, c}));

    // A walker made on a switched-off object joins when it first wakes.
    engine::GameObject* sleeping = Make("sleeping");
    // Switched off before the component is added, since on an active object the walker would join
    // at once and the next check would fail.
    sleeping->SetActive(false);
    Walker* d = sleeping->AddComponent<Walker>();
    EXPECT_FALSE(Registered(d));
    sleeping->SetActive(true);
    EXPECT_TRUE(Registered(d));
}

TEST_F(MovingObjectTest, HoldsChangeHandsAndOnlyTheHolderReleases) {
    Walker* w = MakeWalker("player");
    engine::Transform& sweeper = Make("sweeper")->transform();
    engine::Transform& principal = Make("principal")->transform();

    w->Lock(&sweeper);
    EXPECT_TRUE(w->IsLocked());
    EXPECT_EQ(w->LockToTarget(), &sweeper);
    // Taken over without a release in between, and the first holder's OnUnlocked does not run:
    // unlocked is still 0 further down.
    w->Lock(&principal);
    EXPECT_EQ(w->LockToTarget(), &principal);
    EXPECT_EQ(w->locked, 2) << "a new holder takes over and the hook runs again";

    w->TryUnLock(&sweeper);
    EXPECT_EQ(w->LockToTarget(), &principal);
    EXPECT_EQ(w->unlocked, 0) << "an actor can only release what it holds";
    w->TryUnLock(&principal);
    EXPECT_FALSE(w->IsLocked());
    EXPECT_EQ(w->unlocked, 1);

    // The lock is already free here, yet this call and ForceUnlock each run the hook, so an
    // OnUnlocked override must cope with being called when nothing was held.
    w->TryUnLock(nullptr);
    EXPECT_EQ(w->unlocked, 2) << "no holder and no transform count as the same";
    w->ForceUnlock();
    EXPECT_EQ(w->unlocked, 3);
}

TEST_F(MovingObjectTest, ADestroyedHolderCountsAsNone) {
    Walker* w = MakeWalker("player");
    engine::GameObject* sweeper = Make("sweeper");
    w->Lock(&sweeper->transform());
    engine::Destroy(sweeper);
    Step(0.016f);
    EXPECT_FALSE(w->IsLocked());
    EXPECT_EQ(w->LockToTarget(), nullptr);
}

// A cause is either an object or an item kind. Two causes at once give 10 / 2 / 1.25 = 4, and when
// the 3 second one ends the speed returns to 10 / 2 = 5.
TEST_F(MovingObjectTest, OneCauseDoesNotStackAndDifferentCausesMultiply) {
    Walker* w = MakeWalker("npc", 10);
    engine::GameObject* bean = Make("bean");
    engine::GameObject* otherBean = Make("other bean");

    EXPECT_TRUE(w->DebuffSpeed(2, 5, ItemIdentity::Soda));
    EXPECT_TRUE(w->DebuffSpeed(1.25f, 3, bean));
    EXPECT_NEAR(w->Speed(), 4, 1e-4);
    EXPECT_FALSE(w->DebuffSpeed(1.25f, 3, bean)) << "the same bean twice";
    EXPECT_FALSE(w->DebuffSpeed(2, 5, ItemIdentity::Soda)) << "soda is keyed by its kind";
    EXPECT_NEAR(w->Speed(), 4, 1e-4);
    EXPECT_TRUE(w->IsDebuffedBy(bean));
    EXPECT_FALSE(w->IsDebuffedBy(otherBean));

    Run(3.1f);
    EXPECT_NEAR(w->Speed(), 5, 1e-4) << "the gum ran out";
    EXPECT_FALSE(w->IsDebuffedBy(bean));
    EXPECT_TRUE(w->DebuffSpeed(1.25f, 3, bean)) << "the bean may spit again";
    // The soda's 5 seconds end within this run, at 6.2 seconds in all, and so does the second gum,
    // which started at 3.1 and lasts 3.
    Run(3.1f);
    EXPECT_NEAR(w->Speed(), 10, 1e-4);
    EXPECT_FALSE(w->IsDebuffedBy(ItemIdentity::Soda));
}

TEST_F(MovingObjectTest, DebuffsRunOnGameTime) {
    Walker* w = MakeWalker("npc", 10);
    w->DebuffSpeed(2, 1, ItemIdentity::Soda);
    engine::Time::SetTimeScale(0);
    // Twice as long as the slowdown lasts, but at time scale 0 none of it counts, so the speed
    // stays at 5.
    Run(2);
    EXPECT_NEAR(w->Speed(), 5, 1e-4);
    engine::Time::SetTimeScale(1);
    Run(1.1f);
    EXPECT_NEAR(w->Speed(), 10, 1e-4);
}

TEST_F(MovingObjectTest, ASwitchedOffWalkerNeverKeepsASlowdownItCouldNotShake) {
    Walker* w = MakeWalker("npc", 10);
    w->DebuffSpeed(2, 5, ItemIdentity::Soda);
    w->gameObject().SetActive(false);
    // Read with no step in between: the speed must be restored by the time SetActive returns.
    EXPECT_NEAR(w->Speed(), 10, 1e-4) << "its timers died with the switch, so the speed comes back now";
    EXPECT_FALSE(w->IsDebuffedBy(ItemIdentity::Soda));
    EXPECT_FALSE(w->DebuffSpeed(2, 5, ItemIdentity::Soda)) << "no timer could restore it";
    EXPECT_NEAR(w->Speed(), 10, 1e-4);

    // The object is switched on again first, so that only the component's own switch is being
    // tested.
    w->gameObject().SetActive(true);
    w->SetEnabled(false);
    EXPECT_TRUE(w->DebuffSpeed(2, 1, ItemIdentity::Soda)) << "a disabled component keeps its timers";
    Run(1.1f);
    EXPECT_NEAR(w->Speed(), 10, 1e-4);
}

}  // namespace
