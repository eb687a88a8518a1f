/*
 * Checks how items decide whether they can be used and what using them does. CanInteractBy weighs
 * the target's accept mask and, for some items, the state of the player or the run; Interact then
 * hands the item to the target or falls back on the item's own effect. Small fakes take the place
 * of targets, classmates and walls and record each call, so the tests read counters and positions.
 * Items reach the player and the world through peers, which a test sets before the call that needs
 * them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/items/AnyItem.h"
#include "game/player/Alarm.h"
#include "game/player/CameraController.h"
#include "game/player/Food.h"
#include "game/player/Scissors.h"
#include "game/run/GameplayCore.h"
#include "tests/game/support/RunFakes.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

// The mask and the answer are set apart, so a test can tell a target that is never asked (offered
// stays 0) from one that is asked and refuses (offered rises, the result is false).
class Target : public IItemInteractor {
  public:
    Target(ItemIdentity mask, bool takes) : mask_(mask), takes_(takes) {}
    ItemIdentity AcceptType() const override { return mask_; }
    bool Interact(const Item&) override {
        ++offered;
        return takes_;
    }
    int offered = 0;

  private:
    ItemIdentity mask_;
    bool takes_;
};

// One component stands in for both classmates. The separate counters show which of the two peers a
// call came through.
class Classmates : public engine::Component, public IFirstPrize, public IPlaytime {
  public:
    void Rotate() override { ++turned; }
    void CutTheRope() override { ++cut; }
    int turned = 0, cut = 0;
};

class Walls : public engine::Component, public IWorldQueries {
  public:
    // A negative wallAt means there is no wall, and one beyond maxDistance is not hit. The
    // direction has to be of length 1 for wallAt to be a distance: from (1, 0, 1) along +x with
    // wallAt 1.5 the hit is (2.5, 0, 1).
    std::optional<Vector3> RaycastPoint(Vector3 origin, Vector3 direction, float maxDistance,
                                        int layerMask) const override {
        askedMask = layerMask;
        if (wallAt < 0 || wallAt > maxDistance) return std::nullopt;
        return origin + direction * wallAt;
    }
    float wallAt = -1;
    // Mutable because the query is const. It is noted before the distance checks, so a miss
    // records the mask too.
    mutable int askedMask = 0;
};

// Init gets the id asked for, but the item's type may settle its own: a Food made with Soda still
// reports Food.
template <class T>
T MakeItem(ItemIdentity id) {
    T item;
    item.Init(id);
    return item;
}

class ItemsTest : public testing_support::EngineTest {
  protected:
    // The run's state is static and outlives a test, and one test here starts a playtime, so it is
    // cleared before each.
    ItemsTest() {
        GameplayCore::Clear();
        player = Make("player")->AddComponent<testing_support::FakePlayer>();
        classmates = Make("classmates")->AddComponent<Classmates>();
    }
    testing_support::FakePlayer* player;
    Classmates* classmates;
};

}  // namespace

TEST(ItemAcceptMask, AnItemPassesWhenTheMaskHoldsEveryBitOfItsKind) {
    const AnyItem spray = MakeItem<AnyItem>(ItemIdentity::Spray);
    // The mask may hold more than the item's bits but must not lack one: Key | Spray lets a Spray
    // pass, Key alone does not. Having no target at all counts as a refusal.
    const struct {
        ItemIdentity mask;
        bool accepted;
    } cases[] = {
        {ItemIdentity::Spray, true},
        {ItemIdentity::Key, false},
        {ItemIdentity::Anything, true},
        {ItemIdentity::Nothing, false},
        {ItemIdentity::Key | ItemIdentity::Spray, true},
    };
    for (const auto& c : cases) {
        Target target(c.mask, true);
        EXPECT_EQ(spray.CanInteractBy(&target), c.accepted) << static_cast<int>(c.mask);
    }
    EXPECT_FALSE(spray.CanInteractBy(nullptr));
    EXPECT_EQ(spray.InteractIcon(), spray.icon);
}

TEST(ItemAcceptMask, AnItemForATargetIsHandedOverWhateverTheTargetAnswers) {
    const AnyItem soda = MakeItem<AnyItem>(ItemIdentity::Soda);
    Target refuses(ItemIdentity::Soda, false);
    soda.Interact(&refuses);
    EXPECT_EQ(refuses.offered, 1);
    soda.Interact(nullptr);  // nothing to give it to: nothing happens
}

TEST_F(ItemsTest, FoodGoesToATargetThatWantsItAndIsEatenOtherwise) {
    Food food = MakeItem<Food>(ItemIdentity::Soda);
    food.player.Set(player);
    EXPECT_EQ(food.Id(), ItemIdentity::Food);
    // Food needs no target to be usable, since eating it is always open to the player.
    EXPECT_TRUE(food.CanInteractBy(nullptr));

    Target door(ItemIdentity::Spray, true);
    // This target would say yes, but its mask lacks Food, so it is passed over and the food is
    // eaten. The next one is asked and refuses, with the same end: each use adds one {0, 30}
    // change to the player's stamina.
    food.Interact(&door);
    EXPECT_EQ(door.offered, 0) << "a door that does not take food is not asked";
    Target refuses(ItemIdentity::Food, false);
    food.Interact(&refuses);
    EXPECT_EQ(refuses.offered, 1);
    EXPECT_EQ(player->staminaChanges, (std::vector<std::pair<float, float>>{{0.f, 30.f}, {0.f, 30.f}}));

    Target eats(ItemIdentity::Anything, true);
    food.Interact(&eats);
    EXPECT_EQ(eats.offered, 1);
    EXPECT_EQ(player->staminaChanges.size(), 2u) << "the target took it";
}

TEST_F(ItemsTest, ScissorsAreOfferedWhileJumpingOrHeldAndActOnThatFirst) {
    Scissors scissors = MakeItem<Scissors>(ItemIdentity::Scissors);
    scissors.player.Set(player);
    scissors.firstPrize.Set(classmates);
    scissors.playtime.Set(classmates);
    Target wantsScissors(ItemIdentity::Scissors, false), door(ItemIdentity::Spray, false);
    // With no rope game on and the player not held, only the target's mask counts, so the door and
    // the missing target are both turned down.
    EXPECT_FALSE(scissors.CanInteractBy(&door));
    EXPECT_FALSE(scissors.CanInteractBy(nullptr));
    EXPECT_TRUE(scissors.CanInteractBy(&wantsScissors));

    scissors.Interact(&door);  // used anyway: wasted
    EXPECT_EQ(classmates->turned + classmates->cut, 0);

    // A running playtime makes the scissors usable without a target, and using them cuts the rope.
    GameplayCore::StartPlaytime();
    EXPECT_TRUE(scissors.CanInteractBy(nullptr));
    scissors.Interact(nullptr);
    EXPECT_EQ(classmates->cut, 1);

    // The jumping is ended with SetPlaytimeTimes(0) so that only the hold is left. The use then
    // turns First Prize and the cut count stays at 1, which shows that the two cases are told
    // apart.
    player->locking = true;
    GameplayCore::SetPlaytimeTimes(0);
    EXPECT_TRUE(scissors.CanInteractBy(&door));
    scissors.Interact(nullptr);
    EXPECT_EQ(classmates->turned, 1);
    EXPECT_EQ(classmates->cut, 1);
}

TEST_F(ItemsTest, TheAlarmClockLandsAtTheWallOrAFullThrowAhead) {
    Walls* walls = Make("walls")->AddComponent<Walls>();
    walls->wallAt = 1.5f;
    const Vector3 from(1, 0, 1), ahead(1, 0, 0);
    EXPECT_EQ(Alarm::LandingPoint(*walls, from, ahead, 4), Vector3(2.5f, 0, 1));
    EXPECT_EQ(walls->askedMask, 4);
    // With no wall in the way the clock goes the full throw of 3 units: x is 1 + 3 = 4. The first
    // case stops at the wall instead, at 1 + 1.5 = 2.5.
    walls->wallAt = -1;
    EXPECT_EQ(Alarm::LandingPoint(*walls, from, ahead, 4), Vector3(4, 0, 1));

    const Vector3 start(0, 2, 0), end(4, 0, 0);
    EXPECT_EQ(Alarm::FlightPoint(start, end, 0), start);
    EXPECT_EQ(Alarm::FlightPoint(start, end, 1), end);
    // The path is a straight line with hops of height 1 added. A quarter of the way along, the
    // line is at x = 1 and y = 2 * 0.75 = 1.5, and the hop adds 1. At one half the hop adds
    // nothing, which leaves y = 1.
    EXPECT_EQ(Alarm::FlightPoint(start, end, 0.25f), Vector3(1, 1.5f + 1, 0)) << "top of the first hop";
    EXPECT_EQ(Alarm::FlightPoint(start, end, 0.5f), Vector3(2, 1, 0)) << "between the hops";
}

TEST_F(ItemsTest, UsingTheAlarmThrowsANewClockFromAboveThePlayer) {
    GlobalData* config = testing_support::MakeGlobalData();
    config->npcVisionObstacleLayer = 1 << 9;
    Walls* walls = Make("walls")->AddComponent<Walls>();
    walls->wallAt = 1.5f;
    player->position = {0, 0, 5};
    Make("camera")->AddComponent<CameraController>();
    Step(0.016f);  // the camera starts and becomes the Instance

    Alarm alarm = MakeItem<Alarm>(ItemIdentity::AlarmClock);
    alarm.player.Set(player);
    alarm.world.Set(walls);
    // The player and world peers are set by now, so the missing template is the only thing that
    // keeps a clock from appearing.
    alarm.Interact(nullptr);
    EXPECT_EQ(eng().Find("clock"), nullptr) << "no clock template: nothing is thrown";

    alarm.worldClock = engine::Prefab{"clock", [](engine::GameObject&) {}};
    alarm.Interact(nullptr);
    engine::GameObject* clock = eng().Find("clock");
    ASSERT_NE(clock, nullptr);
    // The flight starts 2 units above the player at (0, 0, 5).
    EXPECT_EQ(clock->transform().position(), Vector3(0, 2, 5));
    EXPECT_EQ(walls->askedMask, 1 << 9);
    // Longer than the flight, so the clock has come to rest: the wall stands 1.5 ahead along +z,
    // which gives z = 5 + 1.5 = 6.5, and y is back at the player's height of 0.
    Run(1.1f);
    EXPECT_EQ(clock->transform().position(), Vector3(0, 0, 6.5f));
}
