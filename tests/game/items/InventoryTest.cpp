/*
 * Checks the rules of the static Inventory, which joins the items of the current run
 * (shortTermItemList) with those bought and kept in the save file (longTermItemList). Items enter
 * by LootItem, Loot or Purchase and leave by TryUseItem. The tests compare both lists with what
 * the outside sees: signals counted by the fixture, sounds started, bytes on disk and the wallet
 * after a reload. Inventory and PlayerData are shared static state, so the expected counts rely on
 * the fixture's fresh start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/AtomicFile.h"
#include "game/foundation/Peer.h"
#include "game/items/Inventory.h"
#include "game/items/ItemObject.h"
#include "tests/game/items/InventoryFixture.h"

using namespace game;
using testing_support::InventoryTest;

namespace {

// A target that takes everything, noting what it got and how many slot
// refreshes the HUD had been told about by then.
class TakingTarget : public IItemInteractor {
  public:
    // Keeps a reference to the live counter, not a copy, so Interact reads its value at the moment
    // of the call. The signals object must outlive the target.
    explicit TakingTarget(const testing_support::InventorySignals& signals) : signals_(signals) {}
    ItemIdentity AcceptType() const override { return ItemIdentity::Anything; }
    bool Interact(const Item& item) override {
        received.emplace_back(item.itemName, signals_.itemUpdates);
        return true;
    }
    std::vector<std::pair<std::string, int>> received;

  private:
    const testing_support::InventorySignals& signals_;
};

// Looks the kind up with find because operator[] would insert it with a count of 0, and the mere
// question would then change which kinds the list contains.
int ShortTermCount(ItemIdentity id) {
    auto it = Inventory::shortTermItemList.find(id);
    return it == Inventory::shortTermItemList.end() ? 0 : it->second;
}

// A file that can't be read gives an empty vector and the error text is dropped, so a caller
// comparing two reads must first make sure that one of them is not empty.
std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
    std::string error;
    return engine::ReadWholeFile(path, game::DataManager::kMaxFileBytes, error)
        .value_or(std::vector<uint8_t>{});
}

}  // namespace

TEST_F(InventoryTest, NewKindsStopAtFiveHeldCountingTheStoreItems) {
    Inventory::Purchase(ItemOf(ItemIdentity::Key));  // held only in the save file
    // With the stored Key these four kinds fill the limit of five. The signal count of 4 below
    // also shows that the Purchase above raised no item update.
    for (ItemIdentity id :
         {ItemIdentity::Coin, ItemIdentity::Soda, ItemIdentity::Food, ItemIdentity::Scissors})
        EXPECT_TRUE(Inventory::LootItem(ItemOf(id), sound));
    EXPECT_EQ(PickUpSounds(), 4);
    EXPECT_EQ(signals->itemUpdates, 4);

    EXPECT_FALSE(Inventory::LootItem(ItemOf(ItemIdentity::Spray), sound)) << "a sixth kind";
    EXPECT_EQ(ShortTermCount(ItemIdentity::Spray), 0);
    EXPECT_EQ(PickUpSounds(), 0) << "a refusal is silent";
    EXPECT_EQ(signals->itemUpdates, 4);

    // The limit counts kinds, not pieces: with five kinds held, a second Soda and a first looted
    // Key still fit, because both kinds are already in the union of the two lists.
    EXPECT_TRUE(Inventory::LootItem(ItemOf(ItemIdentity::Soda), sound)) << "more of a kind held";
    EXPECT_TRUE(Inventory::LootItem(ItemOf(ItemIdentity::Key), sound))
        << "more of a kind held only in the store";
    EXPECT_EQ(ShortTermCount(ItemIdentity::Soda), 2);
    // The looted Key goes to the run's list and leaves the stored count at 1; the two are not
    // merged.
    EXPECT_EQ(ShortTermCount(ItemIdentity::Key), 1);
    EXPECT_EQ(Inventory::longTermItemList().at(ItemIdentity::Key), 1);
    EXPECT_EQ(Inventory::GetAllItemUniqueKey(),
              (std::set<ItemIdentity>{ItemIdentity::Coin, ItemIdentity::Soda, ItemIdentity::Food,
                                      ItemIdentity::Scissors, ItemIdentity::Key}));
    // PickUpSounds stops the source after each count, so this is 2 for the last two pick-ups,
    // whereas the signal counter is never reset and reads 4 + 2 = 6.
    EXPECT_EQ(PickUpSounds(), 2);
    EXPECT_EQ(signals->itemUpdates, 6);
}

TEST_F(InventoryTest, SprayComesWithFourUsesAndSlotsShowRunAndStoreItemsInCatalogueOrder) {
    // A bought Spray counts as one use while a looted one brings four. Two pick-ups give 2 * 4 = 8
    // in the run's list, and the slot below shows 8 + 1 = 9. For Key it is 1 looted + 2 bought =
    // 3.
    Inventory::Purchase(ItemOf(ItemIdentity::Spray));
    Inventory::Purchase(ItemOf(ItemIdentity::Key));
    Inventory::Purchase(ItemOf(ItemIdentity::Key));
    ASSERT_TRUE(Inventory::LootItem(ItemOf(ItemIdentity::Spray), sound));
    EXPECT_EQ(ShortTermCount(ItemIdentity::Spray), 4);
    ASSERT_TRUE(Inventory::LootItem(ItemOf(ItemIdentity::Spray), sound));
    ASSERT_TRUE(Inventory::LootItem(ItemOf(ItemIdentity::Key), sound));
    EXPECT_EQ(ShortTermCount(ItemIdentity::Spray), 8);

    std::vector<std::pair<std::string, int>> slots;
    // The callback runs for kinds with a count of 0 too, so each of the eight catalogue entries
    // gets a slot, in the catalogue's order and not in the order of collection.
    Inventory::ForeachItem([&](const Item& item, int count) { slots.emplace_back(item.itemName, count); });
    EXPECT_EQ(slots, (std::vector<std::pair<std::string, int>>{{"Coin", 0},
                                                               {"Scissors", 0},
                                                               {"Soda", 0},
                                                               {"CassetteTape", 0},
                                                               {"AlarmClock", 0},
                                                               {"Food", 0},
                                                               {"Key", 3},
                                                               {"Spray", 9}}));
}

TEST_F(InventoryTest, UsingTakesTheRunItemFirstThenTheStoredOneWhichLeavesTheSaveFile) {
    TakingTarget target(*signals);
    const Item& soda = ItemOf(ItemIdentity::Soda);
    Inventory::Purchase(soda);
    ASSERT_TRUE(Inventory::LootItem(soda, sound));
    const std::vector<uint8_t> savedBefore = FileBytes(SaveFile());
    // FileBytes answers a failed read with an empty vector; without this check two failed reads
    // would pass as an unchanged file.
    ASSERT_FALSE(savedBefore.empty());
    const int updatesBefore = signals->itemUpdates;

    // One Soda is in each list. This use takes the run's one, so the stored count and the bytes on
    // disk must stay as they were.
    ASSERT_TRUE(Inventory::TryUseItem(&soda, &target));
    EXPECT_EQ(ShortTermCount(ItemIdentity::Soda), 0);
    EXPECT_FALSE(Inventory::shortTermItemList.contains(ItemIdentity::Soda))
        << "an empty kind leaves the list";
    EXPECT_EQ(Inventory::longTermItemList().at(ItemIdentity::Soda), 1);
    EXPECT_EQ(FileBytes(SaveFile()), savedBefore) << "the run's own item costs the save file nothing";

    ASSERT_TRUE(Inventory::TryUseItem(&soda, &target));
    EXPECT_FALSE(Inventory::longTermItemList().contains(ItemIdentity::Soda));
    // WalletAfterRestart loads PlayerData again from disk, so an entry removed only in memory
    // would show up here.
    EXPECT_TRUE(WalletAfterRestart().itemList.empty()) << "the last stored one is gone from the file too";

    EXPECT_FALSE(Inventory::TryUseItem(&soda, &target)) << "none left";
    // A missing item is refused even though a willing target is there; neither failed call reaches
    // the target or raises a signal.
    EXPECT_FALSE(Inventory::TryUseItem(nullptr, &target));
    // Each use told the HUD before the item acted, and the failed ones did neither.
    EXPECT_EQ(target.received, (std::vector<std::pair<std::string, int>>{{"Soda", updatesBefore + 1},
                                                                         {"Soda", updatesBefore + 2}}));
    EXPECT_EQ(signals->itemUpdates, updatesBefore + 2);
}

TEST_F(InventoryTest, AnItemOnTheFloorIsTakenAwayOnlyWhenTheInventoryTakesIt) {
    // Lays an item as the game would have it on the floor: built from the template, given its kind
    // and entered in initedItemObject, the list the size check below reads. The returned Ref tests
    // false once its object is destroyed, so it can still be asked after the item is taken.
    auto lay = [&](ItemIdentity id) {
        ItemObject* object = engine::Instantiate(ItemObject::Template())->GetComponent<ItemObject>();
        object->Init(ItemOf(id));
        Inventory::initedItemObject.emplace_back(object);
        return engine::Ref<ItemObject>(object);
    };
    // Fills all five kinds, so the Spray on the floor would be a sixth and is refused, while the
    // Soda is more of a kind already held.
    for (ItemIdentity id : {ItemIdentity::Coin, ItemIdentity::Soda, ItemIdentity::Food,
                            ItemIdentity::Scissors, ItemIdentity::Key})
        Inventory::LootItem(ItemOf(id), sound);
    engine::Ref<ItemObject> spray = lay(ItemIdentity::Spray);
    engine::Ref<ItemObject> soda = lay(ItemIdentity::Soda);

    Inventory::Loot(*spray, sound);
    Inventory::Loot(*soda, sound);
    // The references are tested one frame later, so a removal that completes only at the end of a
    // frame has taken place.
    Step(0.016f);
    EXPECT_TRUE(spray) << "refused: it stays where it lies";
    EXPECT_FALSE(soda) << "taken: gone from the school";
    ASSERT_EQ(Inventory::initedItemObject.size(), 1u);
    EXPECT_EQ(Inventory::initedItemObject[0].Get(), spray.Get());
    EXPECT_EQ(ShortTermCount(ItemIdentity::Soda), 2);
}

TEST_F(InventoryTest, ACoinPickupPaysOneToFortyNineCoinsIntoTheSavedWallet) {
    // The fixed seed makes the draws repeat. Both ends of the range must turn up: with even odds
    // over 49 values, 300 draws miss a given value only about once in 500 runs.
    engine::Random::SeedForTests(7);
    constexpr int kPickups = 300;
    for (int i = 0; i < kPickups; ++i) Inventory::LootMoney(sound);

    const std::vector<int>& paid = signals->coinChanges;
    ASSERT_EQ(paid.size(), static_cast<size_t>(kPickups));
    EXPECT_EQ(*std::min_element(paid.begin(), paid.end()), 1);
    EXPECT_EQ(*std::max_element(paid.begin(), paid.end()), 49);
    int total = 0;
    for (int coins : paid) total += coins;
    EXPECT_EQ(PlayerData::Data().coin, total);
    // Comes after the check of the wallet in memory, because the reload replaces that wallet with
    // the one on disk. Both totals rely on a wallet that starts with no coins.
    EXPECT_EQ(WalletAfterRestart().coin, total);
    // No frame is stepped in the loop, so all 300 sounds are still there to be counted in the
    // single step that PickUpSounds makes.
    EXPECT_EQ(PickUpSounds(), kPickups);
}

TEST_F(InventoryTest, WithoutTheSharedSoundPlayerPickUpsStillWorkAndTheLogSaysWhy) {
    Peer<GlobalSound> shared;  // as a picker-up holds it
    shared.Set(sound);
    // From here on the fixture's sound pointer dangles, so only the Peer is asked, and
    // PickUpSounds, which uses that pointer, can't be called.
    engine::Destroy(&sound->gameObject());
    Step(0.016f);
    engine::Log::Capture log;
    EXPECT_TRUE(Inventory::LootItem(ItemOf(ItemIdentity::Coin), shared.Get()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no shared sound player"));
}
