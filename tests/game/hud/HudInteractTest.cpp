/*
 * Checks which target the HUD's hand button serves and what a press does to it. A test reports a
 * looked-at target through OverrideInteractButton and an item taker through DectectInteractor,
 * presses by a tap or by calling Interact directly, then reads what the targets recorded. The
 * looked-at target goes first; without one, the selected item goes to the taker, provided the
 * taker's mask includes its kind. A report stands until it is replaced, so the tests pass null to
 * withdraw a target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using testing_support::HudTest;

namespace {

// Something to press on, like a notebook.
class PressTarget : public engine::Component, public IInteractable {
  public:
    std::string InteractIcon() const override { return "notebook"; }
    void Interact(IItemInteractor* interactor) const override { presses.push_back(interactor); }
    // Mutable because Interact is const. It gains one entry per press, null when the press came
    // with no item interactor.
    mutable std::vector<IItemInteractor*> presses;
};

// Something to use items on, taking the kinds of its mask.
class UseTarget : public IItemInteractor {
  public:
    explicit UseTarget(ItemIdentity accepts) : accepts_(accepts) {}
    ItemIdentity AcceptType() const override { return accepts_; }
    // Returning true takes the item: with two sodas held, one use brings the slot's count down to
    // 1.
    bool Interact(const Item& item) override {
        received.push_back(item.itemName);
        return true;
    }
    std::vector<std::string> received;

  private:
    ItemIdentity accepts_;
};

class HudInteractTest : public HudTest {
  protected:
    PressTarget* MakeNotebook() { return Make("Notebook")->AddComponent<PressTarget>(); }
    // Goes by position on screen, and a position can pass to another slot object when an emptied
    // slot moves back.
    std::string CountOf(size_t slot) { return SlotOnScreen(slot)->txtCount->text(); }
};

}  // namespace

TEST_F(HudInteractTest, TheLookedAtTargetComesBeforeTheSelectedItem) {
    Loot(ItemIdentity::Soda);
    Tap(*SlotOnScreen(0));
    // The door would take the soda, so both targets could answer the same press and the order
    // between them shows.
    UseTarget door(ItemIdentity::Anything);
    hud->DectectInteractor(&door);
    PressTarget* notebook = MakeNotebook();

    hud->OverrideInteractButton(notebook);
    EXPECT_TRUE(InteractEnabled());
    EXPECT_EQ(InteractIcon(), "notebook");
    Tap(HudPaths::kInteract);
    EXPECT_EQ(notebook->presses, std::vector<IItemInteractor*>{nullptr}) << "pressed with no item";
    EXPECT_TRUE(door.received.empty());
    EXPECT_EQ(CountOf(0), "1");

    // Null withdraws the notebook only. The door reported earlier still stands, so the next press
    // gives it the soda.
    hud->OverrideInteractButton(nullptr);
    EXPECT_EQ(InteractIcon(), "icon Soda");
    Tap(HudPaths::kInteract);
    EXPECT_EQ(door.received, std::vector<std::string>{"Soda"});
    EXPECT_EQ(notebook->presses.size(), 1u);
}

TEST_F(HudInteractTest, TheButtonIsOnlyArmedWhenTheSelectedItemFitsTheTarget) {
    Loot(ItemIdentity::Soda);
    UseTarget keyDoor(ItemIdentity::Key);
    hud->DectectInteractor(&keyDoor);
    EXPECT_FALSE(InteractEnabled()) << "nothing selected";
    Tap(*SlotOnScreen(0));
    EXPECT_FALSE(InteractEnabled()) << "the door takes keys only";
    Tap(HudPaths::kInteract);
    EXPECT_TRUE(keyDoor.received.empty());

    // Two kinds joined in one mask: the soda is one of them, so the button arms without a new
    // selection.
    UseTarget bully(ItemIdentity::Soda | ItemIdentity::Food);
    hud->DectectInteractor(&bully);
    EXPECT_TRUE(InteractEnabled());
    hud->DectectInteractor(nullptr);
    EXPECT_FALSE(InteractEnabled());

    // Interact is called directly, past the disarmed button, so the method itself has to cope with
    // no selection and no target.
    hud->ChooseItem(nullptr);
    hud->Interact();  // nothing selected: nothing used
    EXPECT_EQ(CountOf(0), "1");
}

TEST_F(HudInteractTest, AUsedItemWithASoundPlaysItAndIsLogged) {
    Start();
    WaitForAnalytics();
    // Two sodas keep slot 0 filled after one use (2 to 1), so the key is still in slot 1 for the
    // second tap. A single soda would empty its slot and the key would move to slot 0.
    Loot(ItemIdentity::Soda);
    Loot(ItemIdentity::Soda);
    Loot(ItemIdentity::Key);
    UseTarget target(ItemIdentity::Anything);
    hud->DectectInteractor(&target);

    Tap(*SlotOnScreen(0));
    Tap(HudPaths::kInteract);
    EXPECT_EQ(CountOf(0), "1");
    EXPECT_TRUE(sound->audioSource->isPlaying()) << "the soda's sound";
    // Silenced here so that the later isPlaying check speaks for the key alone.
    sound->audioSource->Stop();

    Tap(*SlotOnScreen(1));
    Tap(HudPaths::kInteract);  // the key has no sound: used, but not logged
    EXPECT_EQ(target.received, (std::vector<std::string>{"Soda", "Key"}));
    EXPECT_FALSE(sound->audioSource->isPlaying());

    auto records = AnalyticsRecords();
    // Asserted rather than expected, because records[0] is read next.
    ASSERT_EQ(AnalyticsEventNames(), std::vector<std::string>{"use_item"});
    EXPECT_EQ(records[0]["params"].dump(), R"({"item":"Soda"})");
}

TEST_F(HudInteractTest, ATargetDestroyedBeforeTheNextScanIsNeverCalled) {
    Loot(ItemIdentity::Soda);
    Tap(*SlotOnScreen(0));
    UseTarget target(ItemIdentity::Anything);
    hud->DectectInteractor(&target);
    PressTarget* notebook = MakeNotebook();
    hud->OverrideInteractButton(notebook);

    engine::Destroy(&notebook->gameObject());  // answered and removed
    Step(0.016f);
    // No new report has come since the notebook went, so the HUD has to notice by itself and fall
    // through to the selected soda. That was the only one, so its slot empties too.
    hud->Interact();
    EXPECT_EQ(target.received, std::vector<std::string>{"Soda"}) << "a dead target counts as none";

    hud->OverrideInteractButton(nullptr);  // the scan's next report
    EXPECT_EQ(InteractIcon(), UIDefine::Instance().DefaultInteractIcon)
        << "the slot emptied and the notebook went";
    EXPECT_FALSE(InteractEnabled());
}

TEST_F(HudInteractTest, TheIconOfATargetThatWentIsDroppedAtOnceWithoutAScan) {
    PressTarget* notebook = MakeNotebook();
    hud->OverrideInteractButton(notebook);
    ASSERT_EQ(InteractIcon(), "notebook");
    engine::Time::SetTimeScale(0);  // the pad is open: no scan comes
    engine::Destroy(&notebook->gameObject());
    Step(0.016f);
    Step(0.016f);
    EXPECT_EQ(InteractIcon(), UIDefine::Instance().DefaultInteractIcon);
    EXPECT_FALSE(InteractEnabled()) << "nothing left to press";
    // The time scale is shared by the whole engine, so it goes back to 1 before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST_F(HudInteractTest, TheReticleLightsExactlyWhenTheHandButtonWouldAct) {
    EXPECT_FALSE(hud->interaction().ReticleLit());
    PressTarget* notebook = MakeNotebook();
    hud->OverrideInteractButton(notebook);
    EXPECT_TRUE(hud->interaction().ReticleLit()) << "a notebook under it";
    hud->OverrideInteractButton(nullptr);
    EXPECT_FALSE(hud->interaction().ReticleLit());

    Loot(ItemIdentity::Soda);
    Tap(*SlotOnScreen(0));
    UseTarget wrong(ItemIdentity::Key), right(ItemIdentity::Anything);
    hud->DectectInteractor(&wrong);
    // Ties the reticle to the button; the next line pins the shared value to false, so the two
    // being lit together would not pass.
    EXPECT_EQ(hud->interaction().ReticleLit(), InteractEnabled());
    EXPECT_FALSE(hud->interaction().ReticleLit()) << "the soda does nothing to what takes only keys";
    hud->DectectInteractor(&right);
    EXPECT_TRUE(hud->interaction().ReticleLit());
    EXPECT_TRUE(InteractEnabled());
    hud->DectectInteractor(nullptr);  // the targets live on the stack
}
