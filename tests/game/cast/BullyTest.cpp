/*
 * Tests how the bully blocks a hallway: where he stands, how an item makes him give way and move,
 * and when his taunt and his own moves come. The fixture links four nodes, lets him stand on three
 * of them and steps one frame, so a test begins with his node already chosen. Items reach him
 * through Inventory, which also uses them up, or straight through Interact where only his reaction
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "game/cast/Bully.h"
#include "game/foundation/CommonCollection.h"
#include "game/items/Inventory.h"
#include "game/run/GameplayCore.h"
#include "tests/game/items/InventoryFixture.h"
#include "tests/game/support/PatrolGraph.h"

using namespace game;
using engine::Vector3;

namespace {

constexpr float kFrame = 0.05f;

// The bully with three places to stand along a hallway (+x) and one off it,
// an obstacle under his object, and the run's inventory.
class BullyTest : public testing_support::InventoryTest {
  protected:
    BullyTest() {
        // A fixed seed makes his choice of nodes the same on every run.
        engine::Random::SeedForTests(5);
        PatrolNode* a = Node("A", {0, 0, 0});
        PatrolNode* b = Node("B", {10, 0, 0});
        PatrolNode* c = Node("C", {20, 0, 0});
        PatrolNode* d = Node("D", {10, 0, 10});
        Link(a, b);
        Link(b, c);
        Link(b, d);
        engine::GameObject* go = Make("Bully");
        bully = go->AddComponent<Bully>();
        // B only joins the other nodes and is not a place for him to stand.
        bully->patrolNodes = {a, c, d};
        obstacle = Make("Obstacle", &go->transform());
        obstacle->transform().SetLocalPosition({0, 0, 1});
        bully->obstacle = obstacle;
        voice = go->AddComponent<engine::AudioSource>();
        voice->SetClip(engine::AudioClip::Silence("taunt", 2));
        bully->audioSource = voice;
        Step(kFrame);
    }
    PatrolNode* Node(const std::string& name, Vector3 at) {
        return testing_support::MakePatrolNode(name, at);
    }
    static void Link(PatrolNode* x, PatrolNode* y) { testing_support::LinkPatrolNodes(x, y); }
    // Turns seconds into whole frames. The added 0.5 rounds to the nearest, so a quotient that
    // comes out a hair under 118 for 5.9 s still gives 118 frames and not 117.
    void Wait(float seconds) { Step(kFrame, static_cast<int>(seconds / kFrame + 0.5f)); }
    int Held(ItemIdentity id) const {
        return CommonCollection::GetOrDefault(Inventory::shortTermItemList, id, 0);
    }

    Bully* bully = nullptr;
    engine::GameObject* obstacle = nullptr;
    engine::AudioSource* voice = nullptr;
};

TEST_F(BullyTest, StandsOnOneOfHisNodesFacingAlongItsHallwayWithHisObstacleThere) {
    PatrolNode* node = bully->StandingNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(bully->transform().position(), node->Position());
    EXPECT_EQ(bully->transform().forward(), Bully::FacingOn(*node));
    // The obstacle is his child, one unit ahead on his local z, so it must turn and move with him.
    EXPECT_EQ(obstacle->transform().position(), node->Position() + Bully::FacingOn(*node));
    EXPECT_TRUE(bully->IsBlocking());
}

TEST_F(BullyTest, TakesAnyItemTheInventoryHoldsAndGoesToAnotherNodeEachTime) {
    for (ItemIdentity kind :
         {ItemIdentity::Coin, ItemIdentity::Key, ItemIdentity::Soda, ItemIdentity::Scissors}) {
        const Item& item = ItemOf(kind);
        ASSERT_TRUE(item.CanInteractBy(bully)) << item.itemName;
        ASSERT_TRUE(Inventory::LootItem(item, sound));
        // Noted before the item is used, as using it is what moves him.
        const PatrolNode* before = bully->StandingNode();
        EXPECT_TRUE(Inventory::TryUseItem(&item, bully)) << item.itemName;
        EXPECT_EQ(Held(kind), 0) << item.itemName << " is used up";
        EXPECT_NE(bully->StandingNode(), before) << item.itemName;
        EXPECT_EQ(bully->transform().position(), bully->StandingNode()->Position());
        EXPECT_FALSE(bully->IsBlocking());
        // One second is well short of the ten he stays aside, so the next item is offered while he
        // still lets the player by, and he must take it all the same.
        Wait(1);
    }
}

TEST_F(BullyTest, TwoItemsFourSecondsApartLetThePlayerByForTenSecondsFromTheFirst) {
    bully->Interact(ItemOf(ItemIdentity::Coin));
    Wait(4);
    bully->Interact(ItemOf(ItemIdentity::Food));
    // 4 + 5.9 = 9.9 s after the first item, just before he blocks again.
    Wait(5.9f);
    EXPECT_FALSE(bully->IsBlocking());
    Wait(0.2f);  // 10.1 s after the first
    EXPECT_TRUE(bully->IsBlocking());
    // Now 14.3 s after the first item, past the 14 s at which the second one's own ten seconds
    // end.
    Wait(4.2f);  // the second's return changes nothing
    EXPECT_TRUE(bully->IsBlocking());
}

TEST_F(BullyTest, TauntsEveryThirtySecondsAndMovesEveryThreeMinutes) {
    const PatrolNode* first = bully->StandingNode();
    Wait(29.8f);
    EXPECT_FALSE(voice->isPlaying());
    Wait(0.3f);
    EXPECT_TRUE(voice->isPlaying());
    // 30.1 s have been waited so far, so this makes 179.8 s; the 0.3 s after it crosses the three
    // minutes.
    Wait(179.8f - 30.1f);
    EXPECT_EQ(bully->StandingNode(), first);
    Wait(0.3f);
    EXPECT_NE(bully->StandingNode(), first);
}

TEST_F(BullyTest, WithNowhereElseToStandHeStaysPut) {
    PatrolNode* only = bully->StandingNode();
    // Two entries but a single place: the length of the list does not tell whether there is
    // another node to go to.
    bully->patrolNodes = {only, only};
    // He still takes the item, though he cannot move.
    EXPECT_TRUE(bully->Interact(ItemOf(ItemIdentity::Coin)));
    EXPECT_EQ(bully->StandingNode(), only);
}

}  // namespace
