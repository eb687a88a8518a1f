/*
 * Runs the real player controller with a fake joystick, a fake HUD and simulated keys, and checks
 * the movement, stamina, scanning, looting and holding it decides on. Each frame it turns input
 * into a wanted direction, which the character turns into a velocity; stamina, the HUD's running
 * toggle and any hold on the player settle how fast, or whether, it moves. The look scan reports
 * to the HUD, and the loot scan moves pickups from the list of placed ones into the short-term
 * inventory. That inventory, the pickup list and the rope count are static, so tests reach them
 * directly and not through the controller.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/SignalHub.h"
#include "game/items/AnyItem.h"
#include "game/items/Inventory.h"
#include "game/items/ItemObject.h"
#include "tests/game/player/PlayerTestWorld.h"

using namespace game;
using engine::Vector3;
using testing_support::Near;
using testing_support::PlayerRig;

namespace {

// Something the player can press on, or use an item on.
class Target : public engine::Component, public IInteractable, public IItemInteractor {
  public:
    std::string InteractIcon() const override { return "target"; }
    // Using a target does nothing, because these tests look only at which target the HUD is
    // handed. Both interfaces sit on one component, so it is the object's layer that decides which
    // scan finds it.
    void Interact(IItemInteractor*) const override {}
    ItemIdentity AcceptType() const override { return ItemIdentity::Anything; }
    bool Interact(const Item&) override { return true; }
};

// Everything the controller reads or draws to is assigned before the first step, so each test
// starts with a bound player whose bar is already filled and coloured.
class PlayerControllerTest : public testing_support::PlayerWorldTest {
  protected:
    PlayerControllerTest() {
        rig = MakePlayer({0, 0.1f, 0}, true);
        controller = rig.controller;
        joystick = Make("joystick")->AddComponent<testing_support::FakeJoystick>();
        controller->joystick.Set(joystick);
        hud = Make("hud")->AddComponent<testing_support::FakePlayerHud>();
        controller->hud.Set(hud);
        bar = &canvas.root().AddChild<engine::ui::Image>("stamina");
        text = &canvas.root().AddChild<engine::ui::Label>("stamina text");
        controller->statminaBar = bar;
        controller->txtStamina = text;
        controller->staminaColor = engine::Color(0, 1, 0);
        controller->staminaMultiplyingColor = engine::Color(1, 1, 0);
        Step(0.016f);
    }

    Vector3 Velocity() const { return rig.rb->velocity(); }
    void Frame(float dt = 1.f / 60) { Step(dt); }
    // A key stays down over later frames until it is set up again, so a test has to release it
    // before the joystick can count.
    void Key(engine::Key key, bool down) { eng().input().SetKey(key, down); }

    // An item of `kind` lying at `at`, listed as placed in this run.
    ItemObject* Pickup(ItemIdentity kind, Vector3 at) {
        auto item = std::make_unique<AnyItem>();
        item->Init(kind);
        engine::GameObject* go = engine::Instantiate(ItemObject::Template());
        go->transform().SetPosition(at);
        auto* pickup = go->GetComponent<ItemObject>();
        pickup->Init(*item);
        // Moving the unique_ptr does not move the item, so the object handed to Init stays at its
        // address, kept alive by the fixture while the test runs.
        items.push_back(std::move(item));
        // Appends to the list, so the order of Pickup calls in a test is the order in which the
        // loot scan considers them.
        Inventory::initedItemObject.emplace_back(pickup);
        return pickup;
    }

    // The root of this canvas owns the bar and the text, so the raw pointers to them below are
    // good while it lives.
    engine::ui::Canvas canvas;
    PlayerRig rig;
    PlayerController* controller = nullptr;
    testing_support::FakeJoystick* joystick = nullptr;
    testing_support::FakePlayerHud* hud = nullptr;
    engine::ui::Image* bar = nullptr;
    engine::ui::Label* text = nullptr;
    std::vector<std::unique_ptr<Item>> items;
};

// Full is 100 points, shown as a fill of 1. The empty text means that no free run is counting
// down.
TEST_F(PlayerControllerTest, BindingPublishesThePlayerWithAFullBar) {
    EXPECT_EQ(PlayerController::Instance(), controller);
    EXPECT_EQ(PlayerController::Player(), rig.character);
    EXPECT_EQ(PlayerController::Transform(), &rig.body->transform());
    EXPECT_FLOAT_EQ(controller->Stamina(), 100);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
    EXPECT_EQ(bar->color(), controller->staminaColor);
    EXPECT_EQ(text->text(), "");
}

// With the pivot at a yaw of 90, forward is +x and right is -z, so S with D gives -x and -z
// together. Input longer than 1 is cut back to length 1, giving 5 / sqrt(2), about 3.54 on each
// axis, while shorter input keeps its length, so half a stick still gives 2.5.
TEST_F(PlayerControllerTest, WalksRelativeToTheViewAndTheKeyboardWinsOverTheJoystick) {
    rig.pivot->transform().SetLocalEulerAngles({0, 90, 0});  // looking along +x
    joystick->v = 1;
    Frame();
    EXPECT_TRUE(Near(Velocity(), {5, 0, 0}));
    joystick->v = 0.5f;
    Frame();
    EXPECT_TRUE(Near(Velocity(), {2.5f, 0, 0})) << "a half-pushed stick walks at half speed";

    joystick->h = 1;
    Key(engine::Key::S, true);
    Frame();
    EXPECT_TRUE(Near(Velocity(), {-5, 0, 0})) << "backwards by the keyboard, the stick ignored";
    Key(engine::Key::D, true);
    Frame();
    const float side = 5 / std::sqrt(2.f);
    EXPECT_TRUE(Near(Velocity(), {-side, 0, -side})) << "a diagonal on the keys walks no faster than one key";
    Key(engine::Key::S, false);
    Key(engine::Key::D, false);
    joystick->v = 1;
    Frame();
    EXPECT_TRUE(Near(Velocity(), {side, 0, -side})) << "nor does the stick pushed into its corner";
    EXPECT_FALSE(PlayerController::IsRunningCached());
}

// Running doubles the walking speed of 5 and costs one point a second, so a second from a full bar
// leaves 99.
TEST_F(PlayerControllerTest, RunningSpendsStaminaUntilTheBarIsEmptyThenWalks) {
    hud->running = true;
    joystick->v = 1;
    Run(1, 0.02f);
    EXPECT_NEAR(controller->Stamina(), 99, 0.05f);
    EXPECT_TRUE(Near(Velocity(), {0, 0, 10}));
    EXPECT_TRUE(PlayerController::IsRunningCached());

    // A single frame of 0.3 seconds would cost 0.3 points with only 0.2 left. The stamina stops at
    // 0 instead of going to -0.1, and the frame that empties it still moves at running speed; the
    // change to walking comes with the next one.
    controller->SetStamina(0.2f);
    Frame(0.3f);
    EXPECT_TRUE(Near(Velocity(), {0, 0, 10})) << "the last of the bar still runs";
    EXPECT_FLOAT_EQ(controller->Stamina(), 0);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0);
    Frame();
    EXPECT_TRUE(Near(Velocity(), {0, 0, 5})) << "an empty bar walks with the toggle on";
    EXPECT_FALSE(PlayerController::IsRunningCached());
    EXPECT_FLOAT_EQ(controller->Stamina(), 0) << "walking neither spends nor recovers";
}

// The running toggle alone costs nothing: with no direction pushed the player counts as standing
// and gains 2 points in 2 seconds. RegenStamina, by contrast, fills the bar at once.
TEST_F(PlayerControllerTest, StandingStillRecoversAPointASecond) {
    hud->running = true;
    controller->SetStamina(50);
    Run(2, 0.02f);
    EXPECT_NEAR(controller->Stamina(), 52, 0.05f);
    controller->RegenStamina();
    EXPECT_FLOAT_EQ(controller->Stamina(), 100);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
}

TEST_F(PlayerControllerTest, AFreeRunCountsDownAndASecondOneStartsAfresh) {
    hud->running = true;
    joystick->v = 1;
    // A multiplier of 0 for 30 seconds. The roughly 10 seconds of running that follow would
    // otherwise have cost about 10 points.
    controller->ChangeStatminaMultiplier(0, 30);
    EXPECT_EQ(text->text(), "No consume for: 30s");
    EXPECT_EQ(bar->color(), controller->staminaMultiplyingColor);
    EXPECT_FLOAT_EQ(controller->staminaMultiplierChangedTime, engine::Time::time());
    Run(1.01f, 0.02f);
    EXPECT_EQ(text->text(), "No consume for: 29s");
    Run(9, 0.02f);
    EXPECT_FLOAT_EQ(controller->Stamina(), 100) << "running cost nothing";

    controller->ChangeStatminaMultiplier(0, 30);
    EXPECT_EQ(text->text(), "No consume for: 30s");
    // The first free run had about 20 seconds left when the second began. If its reset were still
    // pending it would have cleared the text and the colour by now, so reading 5s after 25 seconds
    // shows that it was dropped.
    Run(25, 0.02f);
    EXPECT_EQ(text->text(), "No consume for: 5s");
    // Brings the second run to 30.1 seconds, just past its end, where the text, the colour and the
    // cost of running all go back to normal.
    Run(5.1f, 0.02f);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(bar->color(), controller->staminaColor);
    Run(1, 0.02f);
    EXPECT_LT(controller->Stamina(), 100) << "running costs again";
    EXPECT_EQ(text->text(), "") << "the refresh stopped with the reset";
}

// Stamina is set to 50, below full, so that a wrongly applied recovery would show as well as a
// wrongly applied cost.
TEST_F(PlayerControllerTest, OpeningADoorOrSkippingRopeHoldsThePlayerStill) {
    hud->running = true;
    controller->SetStamina(50);
    joystick->v = 1;
    SignalHub::OnDoorOpenByPlayer.Invoke();
    Run(0.08f, 0.02f);
    EXPECT_TRUE(Near(Velocity(), Vector3::zero()));
    EXPECT_FLOAT_EQ(controller->Stamina(), 50) << "the freeze neither spends nor recovers";
    // The door holds the player for longer than 0.08 seconds, and by 0.12 the push still on the
    // stick takes effect again without a new input.
    Run(0.04f, 0.02f);
    EXPECT_TRUE(Near(Velocity(), {0, 0, 10}));

    // The rope has no timer of its own here: the player is held for as long as the count is not
    // zero, and moves in the first frame after it returns to zero.
    GameplayCore::SetPlaytimeTimes(3);
    Frame();
    EXPECT_TRUE(Near(Velocity(), Vector3::zero()));
    GameplayCore::SetPlaytimeTimes(0);
    Frame();
    EXPECT_TRUE(Near(Velocity(), {0, 0, 10}));
}

TEST_F(PlayerControllerTest, TheLookScanArmsTheButtonForWhatIsInReachAndNotBehindAWall) {
    // The view is at (0, 1.6, 0) looking along +z.
    engine::GameObject* notebook =
        Box("notebook", {0, 1.6f, 1.5f}, {0.5f, 0.5f, 0.2f}, SchoolLayers::kInteractable);
    // The notebook's near face is 1.4 away and the machine's 7.5, on the same line of sight. Both
    // are expected at once, so the scan for things to use an item on must look past something that
    // can only be pressed.
    Target* pressable = notebook->AddComponent<Target>();
    engine::GameObject* machine = Box("machine", {0, 1.6f, 8}, {1, 2, 1}, SchoolLayers::kItemInteractor);
    Target* usable = machine->AddComponent<Target>();
    Run(0.08f, 0.02f);
    EXPECT_EQ(hud->interactable, static_cast<const IInteractable*>(pressable));
    EXPECT_EQ(hud->interactor, static_cast<IItemInteractor*>(usable))
        << "things to use an item on are seen 5 times as far";

    // Near faces of 2.4 and 10.2 are just out of reach for their scans. The HUD has to be given
    // null then; keeping the last target would leave the button armed for something too far away.
    notebook->transform().SetPosition({0, 1.6f, 2.5f});
    machine->transform().SetPosition({0, 1.6f, 10.7f});  // near face 10.2 away
    Run(0.08f, 0.02f);
    EXPECT_EQ(hud->interactable, nullptr);
    EXPECT_EQ(hud->interactor, nullptr);

    // Both go back to the places where they were found before, so the wall at 1, nearer than
    // either, is the only thing that can account for the nulls.
    notebook->transform().SetPosition({0, 1.6f, 1.5f});
    machine->transform().SetPosition({0, 1.6f, 8});
    WallAtZ(1);
    Run(0.08f, 0.02f);
    EXPECT_EQ(hud->interactable, nullptr) << "the wall is hit first and is nothing to press";
    EXPECT_EQ(hud->interactor, nullptr);
}

TEST_F(PlayerControllerTest, TheLootScanTakesOnePickupAtATimeInListOrder) {
    // Both pickups lie equally far from the player, so distance cannot decide which goes first and
    // the list order has to.
    ItemObject* first = Pickup(ItemIdentity::Soda, {0.5f, 0.1f, 0.5f});
    ItemObject* second = Pickup(ItemIdentity::Key, {-0.5f, 0.1f, 0.5f});
    // A taken pickup is destroyed, which would leave the raw pointers dangling. The Refs turn
    // false instead, so they can be tested afterwards.
    engine::Ref<ItemObject> firstRef(first), secondRef(second);
    // Long enough for one loot scan but not two: Soda is in and Key still waits, until the next
    // 0.05 seconds bring the second scan.
    Run(0.06f, 0.02f);
    EXPECT_EQ(Inventory::shortTermItemList.count(ItemIdentity::Soda), 1u);
    EXPECT_EQ(Inventory::shortTermItemList.count(ItemIdentity::Key), 0u);
    Run(0.05f, 0.02f);
    EXPECT_EQ(Inventory::shortTermItemList.count(ItemIdentity::Key), 1u);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(Inventory::initedItemObject.empty());
}

TEST_F(PlayerControllerTest, ARefusedPickupInReachHoldsUpTheOnesAfterIt) {
    // Five different kinds fill the inventory, so a new kind is refused, while one more of a held
    // kind would still be accepted.
    for (ItemIdentity held : {ItemIdentity::Coin, ItemIdentity::Scissors, ItemIdentity::CassetteTape,
                              ItemIdentity::AlarmClock, ItemIdentity::Food})
        Inventory::shortTermItemList[held] = 1;
    ItemObject* refused = Pickup(ItemIdentity::Key, {0.5f, 0.1f, 0});  // a sixth kind
    Pickup(ItemIdentity::Food, {0, 0.1f, 0.5f});                       // one more of a held kind
    Pickup(ItemIdentity::Soda, {0, 0.1f, 5});                          // out of reach
    Run(0.3f, 0.02f);
    // All three are still listed after several scans. Food could have been taken, but the refused
    // Key stands before it in the list and ends each scan.
    EXPECT_EQ(Inventory::initedItemObject.size(), 3u);
    EXPECT_EQ(Inventory::shortTermItemList[ItemIdentity::Food], 1);

    // Out of reach, the Key no longer counts as a refusal and is passed over though it is still
    // first in the list. Food goes from 1 to 2, and Key and Soda are the two left.
    refused->transform().SetPosition({0, 0.1f, -5});
    Run(0.06f, 0.02f);
    EXPECT_EQ(Inventory::shortTermItemList[ItemIdentity::Food], 2);
    EXPECT_EQ(Inventory::initedItemObject.size(), 2u);
}

// Covers both kinds of hold, the controller's pin to a position and the character's lock to a
// transform. Since the zero vector means release, the exact origin cannot be used as a place to
// pin to.
TEST_F(PlayerControllerTest, APinHoldsThePlayerAndATeleportFreesItOntoTheFloor) {
    joystick->v = 1;
    controller->LockPosition({3, 0.1f, 3});
    EXPECT_TRUE(controller->IsLocking());
    Run(0.2f, 0.02f);
    EXPECT_TRUE(Near(rig.body->transform().position(), {3, 0.1f, 3}));
    EXPECT_TRUE(Near(Velocity(), Vector3::zero()));
    controller->LockPosition(Vector3::zero());
    EXPECT_FALSE(controller->IsLocking()) << "the zero vector releases";
    Frame();
    EXPECT_TRUE(Near(Velocity(), {0, 0, 5}));

    engine::GameObject* principal = Make("principal");
    rig.character->Lock(&principal->transform());
    controller->LockPosition({1, 0.1f, 1});
    // Both holds are in force at this point and one call has to clear the two of them. Of the
    // target only x and z are used: the height of 5 is replaced by 0.1.
    controller->LockAndTeleport({-8, 5, 12});
    EXPECT_FALSE(rig.character->IsLocked());
    EXPECT_FALSE(controller->IsLocking());
    EXPECT_TRUE(Near(rig.body->transform().position(), {-8, 0.1f, 12})) << "always at floor height";
}

}  // namespace
