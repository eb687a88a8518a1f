/*
 * Runs the core's item placement on a small scene and checks which items come out and where they
 * hang. BuildScene fills the core's placeholder and item lists, each test then calls InitGame
 * itself, and the outcome is read back from the static list Inventory::initedItemObject. The spots
 * are shuffled at random, so the test about chances seeds the generator and repeats the run on one
 * scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/items/Inventory.h"
#include "game/items/ItemObject.h"
#include "tests/game/items/InventoryFixture.h"

using namespace game;

namespace {

// A game scene with item placeholders along a hallway and the run's core,
// which places the items when the run starts.
class PlacementTest : public testing_support::InventoryTest {
  protected:
    void BuildScene(int placeholderCount, std::vector<ValueKeyPair<ItemIdentity, float>> chances) {
        core = Make("GameplayCore")->AddComponent<GameplayCore>();
        core->itemObjectTemplate = ItemObject::Template();
        engine::GameObject* hallway = Make("ItemPlaceholders");
        for (int i = 0; i < placeholderCount; ++i) {
            engine::GameObject* spot = Make("spot" + std::to_string(i), &hallway->transform());
            spot->transform().SetPosition({static_cast<float>(i) * 4, 0, 10});
            core->itemPlaceholder.emplace_back(spot);
        }
        for (const auto& [id, chance] : chances) core->itemListDefine.emplace_back(&ItemOf(id), chance);
        Step(0.016f);
    }

    // The names keep the order of the placed list, which the tests compare with the order the
    // items were given to BuildScene.
    std::vector<std::string> PlacedNames() const {
        std::vector<std::string> names;
        for (const auto& placed : Inventory::initedItemObject) names.push_back(placed->Item()->itemName);
        return names;
    }

    GameplayCore* core = nullptr;
};

}  // namespace

TEST_F(PlacementTest, ChancesZeroAndOneAlwaysPlaceAndAHalfPlacesInAboutHalfTheRuns) {
    BuildScene(6, {{ItemIdentity::Soda, 0.f}, {ItemIdentity::Key, 1.f}, {ItemIdentity::Spray, 0.5f}});
    // A fixed seed gives the same 400 runs each time, so the bounds on the spray count can't fail
    // by chance.
    engine::Random::SeedForTests(11);
    constexpr int kRuns = 400;
    int runsWithSpray = 0;
    std::set<std::string> keySpots;
    for (int run = 0; run < kRuns; ++run) {
        core->InitGame();
        const std::vector<std::string> names = PlacedNames();
        // A chance of 0 counts as certain here, so Soda is expected beside Key. Stopping at fewer
        // than two names also protects the reads of index 0 and 1.
        ASSERT_GE(names.size(), 2u);
        ASSERT_EQ(names[0], "Soda");
        ASSERT_EQ(names[1], "Key");
        if (names.size() == 3) ++runsWithSpray;

        std::set<const engine::Transform*> used;
        for (const auto& placed : Inventory::initedItemObject) {
            engine::Transform& item = placed->transform();
            ASSERT_NE(item.parent(), nullptr);
            EXPECT_EQ(item.parent()->parent()->gameObject().name(), "ItemPlaceholders");
            EXPECT_EQ(item.localPosition(), engine::Vector3::zero());
            used.insert(item.parent());
            ASSERT_EQ(placed->container->transform().childCount(), 1) << "its look is shown";
            EXPECT_EQ(placed->container->transform().GetChild(0)->gameObject().name(),
                      "look of " + placed->Item()->itemName);
        }
        // Two items on one spot would share a parent and leave the set smaller than the list.
        EXPECT_EQ(used.size(), names.size()) << "one item per placeholder";
        keySpots.insert(Inventory::initedItemObject[1]->transform().parent()->gameObject().name());

        // The items of one run go before the next InitGame, so they don't pile up on the spots.
        for (const auto& placed : Inventory::initedItemObject) engine::Destroy(&placed->gameObject());
        Step(0.016f);
    }
    // The product is taken first: 400 * 4 / 10 is 160, while 4 / 10 alone would be 0 in integers.
    // The upper bound is 240.
    EXPECT_GT(runsWithSpray, kRuns * 4 / 10);
    EXPECT_LT(runsWithSpray, kRuns * 6 / 10);
    EXPECT_EQ(keySpots.size(), 6u) << "the placeholders are shuffled for every run";
}

TEST_F(PlacementTest, TooFewPlaceholdersLogEverySurplusItemAndPlaceTheOthers) {
    BuildScene(2, {{ItemIdentity::Soda, 1.f},
                   {ItemIdentity::Key, 1.f},
                   {ItemIdentity::Food, 1.f},
                   {ItemIdentity::Coin, 1.f}});
    // The capture has to stand before InitGame, whose log lines it collects.
    engine::Log::Capture log;
    core->InitGame();

    int complaints = 0;
    for (const auto& [level, line] : log.lines())
        if (level == engine::LogLevel::Error &&
            line.find("Not enough piegonhole for item object.") != std::string::npos)
            ++complaints;
    // Four items for two spots leave Food and Coin over, one error for each. Both are still made
    // and listed, only without a parent.
    EXPECT_EQ(complaints, 2);
    EXPECT_EQ(PlacedNames(), (std::vector<std::string>{"Soda", "Key", "Food", "Coin"}));
    EXPECT_NE(Inventory::initedItemObject[0]->transform().parent(), nullptr);
    EXPECT_NE(Inventory::initedItemObject[1]->transform().parent(), nullptr);
    EXPECT_EQ(Inventory::initedItemObject[2]->transform().parent(), nullptr) << "left where it was made";
    EXPECT_EQ(Inventory::initedItemObject[3]->transform().parent(), nullptr);
}
