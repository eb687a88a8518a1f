/*
 * Checks how looted items spread over the HUD's row of slots, how a tap selects one, and what
 * happens when a slot runs empty. Items come in through Loot, and the tests read the slots back by
 * their position on screen, from left to right. A slot object can change position: one that
 * empties moves behind the filled ones, so a test that follows a particular slot keeps its
 * pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/hud/HudFixture.h"

using namespace game;
using testing_support::HudTest;

namespace {

// Takes every kind.
class TakeAll : public IItemInteractor {
  public:
    // Arms the hand button for whichever item is selected, so a tap on it uses that item up.
    ItemIdentity AcceptType() const override { return ItemIdentity::Anything; }
    bool Interact(const Item&) override { return true; }
};

class HudItemSlotsTest : public HudTest {
  protected:
    // Reads the slots from left to right, null for an empty one. The tests compare pointers, so a
    // slot has to hold the catalogue's own item, not an equal copy.
    std::vector<const Item*> OnScreen() {
        std::vector<const Item*> items;
        for (size_t i = 0; i < HudScreenBuilder::kSlotCount; ++i) items.push_back(SlotOnScreen(i)->GetItem());
        return items;
    }
};

}  // namespace

TEST_F(HudItemSlotsTest, NewKindsFillTheFirstEmptySlotAndRepeatsOnlyCount) {
    const Item& soda = ItemOf(ItemIdentity::Soda);
    const Item& key = ItemOf(ItemIdentity::Key);
    EXPECT_EQ(OnScreen(), std::vector<const Item*>(5, nullptr)) << "a run starts with empty slots";
    EXPECT_FALSE(SlotOnScreen(0)->imgIcon->activeSelf()) << "an empty slot shows no icon";

    // The second key joins the first instead of taking a slot: slot 0 ends with the key at 2, slot
    // 1 with the soda at 1.
    Loot(ItemIdentity::Key);
    Loot(ItemIdentity::Soda);
    Loot(ItemIdentity::Key);
    EXPECT_EQ(OnScreen(), (std::vector<const Item*>{&key, &soda, nullptr, nullptr, nullptr}));
    EXPECT_EQ(SlotOnScreen(0)->txtCount->text(), "2");
    EXPECT_EQ(SlotOnScreen(0)->imgIcon->sprite().name, "icon Key");
    EXPECT_TRUE(SlotOnScreen(0)->imgIcon->activeSelf());
    EXPECT_EQ(SlotOnScreen(1)->txtCount->text(), "1");

    Loot(ItemIdentity::Spray);  // four uses at once
    EXPECT_EQ(SlotOnScreen(2)->GetItem(), &ItemOf(ItemIdentity::Spray));
    EXPECT_EQ(SlotOnScreen(2)->txtCount->text(), "4");
}

TEST_F(HudItemSlotsTest, TappingASlotSelectsItAndShowsItsDescription) {
    Loot(ItemIdentity::Soda);
    Loot(ItemIdentity::Key);
    Tap(*SlotOnScreen(1));
    EXPECT_EQ(hud->FocusingItem(), SlotOnScreen(1));
    EXPECT_TRUE(SlotOnScreen(1)->selectedImg->activeSelf());
    EXPECT_EQ(Text(HudPaths::kItemDescription), "about Key");
    EXPECT_EQ(InteractIcon(), "icon Key");
    EXPECT_FALSE(InteractEnabled()) << "nothing in front of the player takes it";

    Tap(*SlotOnScreen(0));
    EXPECT_FALSE(SlotOnScreen(1)->selectedImg->activeSelf()) << "only one highlight";
    EXPECT_TRUE(SlotOnScreen(0)->selectedImg->activeSelf());
    EXPECT_EQ(Text(HudPaths::kItemDescription), "about Soda");

    Tap(*SlotOnScreen(3));  // an empty one
    EXPECT_EQ(Text(HudPaths::kItemDescription), "");
    EXPECT_EQ(InteractIcon(), UIDefine::Instance().DefaultInteractIcon);
}

TEST_F(HudItemSlotsTest, AnEmptiedSlotMovesBehindTheFilledOnesAndDropsTheSelection) {
    Loot(ItemIdentity::Key);
    Loot(ItemIdentity::Soda);
    Loot(ItemIdentity::Food);
    // Kept as a pointer because position 0 belongs to the soda once the key is used.
    ItemSlot* keySlot = SlotOnScreen(0);
    Tap(*keySlot);
    TakeAll door;
    hud->DectectInteractor(&door);
    ASSERT_TRUE(InteractEnabled());

    Tap(HudPaths::kInteract);  // the only key goes into the door
    const Item* none = nullptr;
    EXPECT_EQ(OnScreen(), (std::vector<const Item*>{&ItemOf(ItemIdentity::Soda), &ItemOf(ItemIdentity::Food),
                                                    none, none, none}));
    // The interaction's list and the row's child order are separate sequences, so both are checked
    // for the move to the end.
    EXPECT_EQ(hud->interaction().holdingItems.back().Get(), keySlot)
        << "the list keeps filled slots first too";
    EXPECT_EQ(Find(HudPaths::kSlots)->GetChild(4), keySlot);
    EXPECT_TRUE(keySlot->IsEmpty());
    EXPECT_EQ(keySlot->txtCount->text(), "");
    EXPECT_EQ(hud->FocusingItem(), nullptr);
    EXPECT_FALSE(keySlot->selectedImg->activeSelf());
    EXPECT_EQ(Text(HudPaths::kItemDescription), "");
    EXPECT_EQ(InteractIcon(), UIDefine::Instance().DefaultInteractIcon);
    EXPECT_FALSE(InteractEnabled());

    // Laid out again: the packed slots sit left to right in their new order.
    hud->canvas().UpdateLayout();
    // Position 1 is the food and position 2 the first empty slot, so this also covers the border
    // between filled and empty.
    EXPECT_LT(SlotOnScreen(1)->ScreenRect().x, SlotOnScreen(2)->ScreenRect().x);

    // Soda and food hold positions 0 and 1, so a new kind belongs at 2. Filling the slots in their
    // first order would put it elsewhere, as the key's old slot is now last.
    Loot(ItemIdentity::Scissors);
    EXPECT_EQ(SlotOnScreen(2)->GetItem(), &ItemOf(ItemIdentity::Scissors))
        << "the first empty slot, on screen";
}
