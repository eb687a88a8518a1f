/*
 * Checks when a coin shows up, what picking it up pays and how often it returns. Showing needs
 * three things at once: the 30 s wait is over, fewer appearances than collected notebooks, and
 * fewer than maxSpawn. Tests advance time with Wait, collect notebooks through GameplayCore and
 * pick the coin up by moving a physical player onto it; payment is read from the recorded signals
 * and the saved wallet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/Money.h"
#include "tests/game/items/InventoryFixture.h"

using namespace game;

namespace {

// A coin with three places it may show up at, in a run that has just begun,
// and the player's body, standing well away from all of them.
class LootCoinTest : public testing_support::InventoryTest {
  protected:
    LootCoinTest() {
        engine::Random::SeedForTests(3);
        engine::GameObject* coin = Make("Coin");
        money = coin->AddComponent<Money>();
        trigger = coin->AddComponent<engine::SphereCollider>(0.5f);
        trigger->SetTrigger(true);
        body = Make("Body", &coin->transform());
        money->body = body;
        money->collider = trigger;
        money->maxSpawn = 2;
        money->pickUpSound.Set(sound);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* spot = Make("CoinSpot" + std::to_string(i));
            spot->transform().SetPosition({static_cast<float>(i) * 5, 0.5f, -3});
            spots.push_back(spot->transform().position());
            money->possibleLocation.emplace_back(spot);
        }
        player = Make("Player");
        player->AddComponent<engine::CapsuleCollider>(0.4f, 1.8f);
        player->AddComponent<engine::Rigidbody>();
        player->transform().SetPosition(kAway);
        Step(kFrame);  // the coin starts: hidden, due in 30 s
    }

    // Adding half a step rounds to the nearest count: 31 s gives 310 steps even if the division
    // lands just below that.
    void Wait(float seconds) { Step(kFrame, static_cast<int>(seconds / kFrame + 0.5f)); }
    // The body is what is seen and the trigger is what can be picked up. Shown and Hidden each
    // require both to agree, so a half-hidden coin fails either check.
    bool Shown() const { return body->activeSelf() && trigger->enabled(); }
    bool Hidden() const { return !body->activeSelf() && !trigger->enabled(); }
    bool AtASpot() const {
        return std::find(spots.begin(), spots.end(), money->transform().position()) != spots.end();
    }
    // Walks the player onto the coin's place and back out.
    void WalkIn() {
        // One step on the coin lets physics report the contact, and one step away ends it, so the
        // next visit counts as a new entry.
        player->transform().SetPosition(money->transform().position());
        Step(kFrame);
        player->transform().SetPosition(kAway);
        Step(kFrame);
    }

    static constexpr float kFrame = 0.1f;
    static constexpr engine::Vector3 kAway{0, 1, 40};
    Money* money;
    engine::SphereCollider* trigger;
    engine::GameObject* player;
    engine::GameObject* body;
    std::vector<engine::Vector3> spots;
};

}  // namespace

// The wait is already over at 31 s, so the notebook itself brings the coin out, without another
// step.
TEST_F(LootCoinTest, NoCoinBeforeTheFirstNotebookThenItShowsAtOnce) {
    Wait(31);
    EXPECT_TRUE(Hidden()) << "due, but no notebook yet";
    WalkIn();
    EXPECT_TRUE(signals->coinChanges.empty()) << "a hidden coin pays nothing";

    GameplayCore::CollectNotebook();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(AtASpot());
}

// The waits pass 29 s and then 31 s, on either side of the 30 s limit. After the pickup there has
// been one appearance for one notebook, so a second wait is not enough until another notebook is
// collected.
TEST_F(LootCoinTest, APickupPaysAndTheCoinComesBackOnlyAfterTheCooldownAndAnotherNotebook) {
    GameplayCore::CollectNotebook();
    Wait(29);
    EXPECT_TRUE(Hidden()) << "not due before 30 s";
    Wait(2);
    ASSERT_TRUE(Shown());

    WalkIn();
    ASSERT_EQ(signals->coinChanges.size(), 1u);
    EXPECT_GE(signals->coinChanges[0], 1);
    EXPECT_LE(signals->coinChanges[0], 49);
    EXPECT_EQ(WalletAfterRestart().coin, signals->coinChanges[0]);
    EXPECT_EQ(PickUpSounds(), 1);
    EXPECT_TRUE(Hidden());

    Wait(31);
    EXPECT_TRUE(Hidden()) << "due again, but it has shown up as often as notebooks were collected";
    GameplayCore::CollectNotebook();
    EXPECT_TRUE(Shown());
}

// The second notebook finds the coin already out and its appearance stays owed, so after the
// pickup the wait alone brings it back. That makes two, the maxSpawn set in the fixture; two more
// notebooks and 65 s, longer than two waits, bring nothing.
TEST_F(LootCoinTest, ANotebookWhileTheCoinLiesThereNeitherMovesItNorUsesUpAnAppearance) {
    GameplayCore::CollectNotebook();
    Wait(31);
    ASSERT_TRUE(Shown());
    const engine::Vector3 shownAt = money->transform().position();
    GameplayCore::CollectNotebook();
    EXPECT_EQ(money->transform().position(), shownAt);

    WalkIn();
    Wait(31);
    EXPECT_TRUE(Shown()) << "the second of two appearances, owed to the second notebook";
    WalkIn();

    GameplayCore::CollectNotebook();
    GameplayCore::CollectNotebook();
    Wait(65);
    EXPECT_TRUE(Hidden()) << "two appearances are all it has";
    EXPECT_EQ(signals->coinChanges.size(), 2u);
}
