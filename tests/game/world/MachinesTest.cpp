// The pay phone, the vending machine, the cassette player and the emergency
// button as the school builds them, used the way a player uses them: looking
// at one, picking an item slot and pressing the HUD's interact button.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/items/Inventory.h"
#include "game/scenes/SchoolLayers.h"
#include "game/scenes/SchoolMachineBuilder.h"
#include "game/world/Cassette.h"
#include "game/world/EmergencyButton.h"
#include "game/world/PayPhone.h"
#include "game/world/PhoneListener.h"
#include "game/world/VendingMachine.h"
#include "tests/game/hud/HudFixture.h"
#include "tests/game/support/HeldItems.h"
#include "tests/game/support/RunFakes.h"

using namespace game;
using engine::Time;
using testing_support::Held;

namespace {

// The scene spots begin as bare objects; SchoolMachineBuilder puts the machines on them, so the
// tests cover the builder's wiring as well as the machines. The HUD comes from the base fixture,
// and the signal log counts what the machines announce.
class MachinesTest : public testing_support::HudTest {
  protected:
    MachinesTest() {
        // The clips are silent but 12 s long, so playing state and position advance as with real
        // sound. They have to be in the library before the builder runs.
        for (const char* clip : {"vending_hum", "vending_drop", "phone_ring", "cassette_music"})
            clips.Add(engine::AudioClip::Silence(clip, 12));
        LevelVendingMachine soda;
        soda.spot = {"vending_soda", {0, 0, 5}, 180};
        soda.sells = "Soda";
        level.machines.vendingMachines.push_back(soda);
        school.vendingMachines.push_back(Spot("vending_soda"));
        school.payPhone = Spot("pay_phone");
        school.cassettePlayer = Spot("cassette_player");
        school.emergencyButton = Spot("emergency_button");
        SchoolMachineBuilder::AddMachines(level, ItemDefine::Instance(), clips, school, *sound);
        log = Make("log")->AddComponent<testing_support::SignalLog>();
        Step(0.02f);
    }

    engine::Transform* Spot(const char* name) { return &Make(name)->transform(); }
    // Fetches what the builder added to a spot.
    template <class T>
    T* On(engine::Transform* spot) {
        return spot->gameObject().GetComponent<T>();
    }
    // The coin slot chosen and the button pressed while looking at `target`.
    void UseCoinOn(IItemInteractor* target) {
        hud->DectectInteractor(target);
        Tap(*SlotHolding(ItemIdentity::Coin));
        Tap(HudPaths::kInteract);
    }
    // Compares addresses, since there is one shared Item per kind. When no slot on screen holds
    // the kind it falls back to the first slot, so callers need to have looted the item
    // beforehand.
    ItemSlot* SlotHolding(ItemIdentity kind) {
        for (size_t i = 0; i < 5; ++i)
            if (SlotOnScreen(i)->GetItem() == &ItemOf(kind)) return SlotOnScreen(i);
        return SlotOnScreen(0);
    }
    int Heard(const char* signal) const {
        return static_cast<int>(std::count(log->heard.begin(), log->heard.end(), signal));
    }

    engine::AudioClipLibrary clips;
    LevelData level;
    SchoolScene school;
    testing_support::SignalLog* log = nullptr;
};

// The machines that take an item share one layer and the emergency button, which takes none, sits
// on another. The soda check compares pointers: the level's "Soda" text must have become the
// shared item itself.
TEST_F(MachinesTest, TheMachinesStandOnTheLayersThePlayersRaysLookFor) {
    for (engine::Transform* target : {school.vendingMachines[0], school.payPhone, school.cassettePlayer}) {
        EXPECT_EQ(target->gameObject().layer(), SchoolLayers::kItemInteractor) << target->gameObject().name();
        EXPECT_NE(target->gameObject().GetComponent<engine::BoxCollider>(), nullptr);
    }
    EXPECT_EQ(school.emergencyButton->gameObject().layer(), SchoolLayers::kInteractable);
    EXPECT_EQ(On<VendingMachine>(school.vendingMachines[0])->sellingTtem, &ItemOf(ItemIdentity::Soda));
}

// Two coins are looted so that one remaining shows that exactly one was spent. Clearing the
// ringing flag then has to silence the phone's source.
TEST_F(MachinesTest, ACoinInThePayPhoneMakesItRingOnceAndIsSpent) {
    Start();
    WaitForAnalytics();
    Loot(ItemIdentity::Coin);
    Loot(ItemIdentity::Coin);
    UseCoinOn(On<PayPhone>(school.payPhone));
    EXPECT_EQ(Heard("PhoneRing"), 1);
    EXPECT_TRUE(GameplayCore::IsPhoneRinging());
    EXPECT_EQ(Held(ItemIdentity::Coin), 1);
    Step(0.02f);
    EXPECT_TRUE(On<PhoneListener>(school.payPhone)->audioSource->isPlaying()) << "the ringing is heard";

    Run(0.2f);
    const auto names = AnalyticsEventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), PayPhone::kUsedEvent), 1);
    GameplayCore::SetIsPhoneRinging(false);
    Step(0.02f);
    EXPECT_FALSE(On<PhoneListener>(school.payPhone)->audioSource->isPlaying());
}

// The inventory holds five kinds. Two coins and four others fill it, and paying leaves a coin in
// its slot, so soda would be a sixth kind. With a single coin the payment empties that slot. With
// coins, three others and soda it is full too, but the new soda joins the one already held.
TEST_F(MachinesTest, TheVendingMachineSellsForACoinOnlyWhileThereIsRoomForItsItem) {
    const ItemIdentity others[] = {ItemIdentity::Scissors, ItemIdentity::CassetteTape,
                                   ItemIdentity::AlarmClock, ItemIdentity::Food, ItemIdentity::Key};
    struct Case {
        const char* what;
        int coins;
        int otherKinds;  // besides the coins
        bool sodaHeld;
        bool sells;
    };
    const Case cases[] = {
        {"room to spare", 2, 0, false, true},
        {"five kinds with coins left over: no room", 2, 4, false, false},
        {"the last coin frees its own place", 1, 4, false, true},
        {"more of a kind already held always fits", 2, 3, true, true},
    };
    VendingMachine* machine = On<VendingMachine>(school.vendingMachines[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the inventory, so the previous case's items do not count towards the five kinds.
        GameplayCore::Clear();
        for (int i = 0; i < c.coins; ++i) Loot(ItemIdentity::Coin);
        for (int i = 0; i < c.otherKinds; ++i) Loot(others[i]);
        if (c.sodaHeld) Loot(ItemIdentity::Soda);
        // Taken before the purchase, because the last case already holds one soda and must end
        // with two.
        const int soda = Held(ItemIdentity::Soda);

        // Looking away first makes each case a new look at the machine, though the previous case
        // ended facing it.
        hud->DectectInteractor(nullptr);
        hud->DectectInteractor(machine);
        Tap(*SlotHolding(ItemIdentity::Coin));
        EXPECT_EQ(InteractEnabled(), c.sells) << "the button offers the coin exactly when it buys";
        Tap(HudPaths::kInteract);
        // A refused sale must change neither count, even though the button is tapped all the same.
        EXPECT_EQ(Held(ItemIdentity::Coin), c.sells ? c.coins - 1 : c.coins);
        EXPECT_EQ(Held(ItemIdentity::Soda), c.sells ? soda + 1 : soda);
    }
}

// Two coins, scissors, key and food make four kinds, which leaves room for soda. The spray is the
// fifth, and one coin would stay behind after paying. Nothing is looked at or tapped again before
// the check, so the button has to follow the inventory by itself.
TEST_F(MachinesTest, FillingTheInventoryWhileLookingAtTheMachineTakesTheCoinOffTheButton) {
    for (ItemIdentity kind : {ItemIdentity::Coin, ItemIdentity::Coin, ItemIdentity::Scissors,
                              ItemIdentity::Key, ItemIdentity::Food})
        Loot(kind);
    hud->DectectInteractor(On<VendingMachine>(school.vendingMachines[0]));
    Tap(*SlotHolding(ItemIdentity::Coin));
    ASSERT_TRUE(InteractEnabled());
    Loot(ItemIdentity::Spray);  // picked up off the floor in front of it: five kinds now
    EXPECT_FALSE(InteractEnabled());
    Tap(HudPaths::kInteract);
    EXPECT_EQ(Held(ItemIdentity::Coin), 2);
}

// Counted from the first tape: music starts at 1 s, the second tape goes in at 10 s, the music
// starts over at 11 s and stops at 40 s. The first tape's own stop would have come at 30 s, so
// music at 39.9 s shows it was cancelled. The clip lasts 12 s, so it has to loop to get that far.
TEST_F(MachinesTest, TwoTapesTenSecondsApartPlayFromASecondAfterTheSecondUntilThirtyAfterIt) {
    Cassette* player = On<Cassette>(school.cassettePlayer);
    ASSERT_EQ(Cassette::Instance(), player);
    engine::AudioSource* music = player->audioSource.Get();
    const Item& tape = ItemOf(ItemIdentity::CassetteTape);
    EXPECT_TRUE(player->Interact(tape));
    EXPECT_TRUE(Cassette::IsCassettePlaying());
    Run(0.9f);
    EXPECT_FALSE(music->isPlaying()) << "the tape takes a second to start";
    Run(9.1f);
    ASSERT_TRUE(music->isPlaying());
    player->Interact(tape);
    Run(0.9f);
    // The music has been running since 1 s, so at 10.9 s its position is about 9.9.
    EXPECT_GT(music->time(), 9.5) << "the first tape plays on for a second";
    Run(0.2f);
    EXPECT_LT(music->time(), 0.5) << "then the music starts over";
    Run(28.8f);  // 39.9 s after the second tape
    EXPECT_TRUE(music->isPlaying()) << "the first tape's stop was called off";
    EXPECT_TRUE(Cassette::IsCassettePlaying());
    Run(0.2f);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(Cassette::IsCassettePlaying());
}

// Runs the advertisement twice: closed after one second it gives no reward, watched to the end it
// ends the detention. The game is paused while it shows and must resume either way.
TEST_F(MachinesTest, TheEmergencyButtonIsThereOnlyInDetentionAndEndsItForAWatchedAdvertisement) {
    engine::GameObject& button = school.emergencyButton->gameObject();
    const EmergencyButton* press = On<EmergencyButton>(school.emergencyButton);
    EXPECT_FALSE(button.activeSelf()) << "hidden outside detention";
    Start();
    WaitForAnalytics();
    Run(4.f);  // the rewarded format has loaded
    ASSERT_TRUE(ServiceManager::IsRewardReady());
    GameplayCore::SetLeftDetentionTime(15);
    EXPECT_TRUE(button.activeSelf());

    // Puts the emergency button on the HUD directly instead of having the player look at it. It
    // stays there for the second press further down.
    hud->OverrideInteractButton(press);
    EXPECT_EQ(InteractIcon(), "emergency_button");
    SetViewer(engine::ScriptedAdViewer::CloseAfter(1));
    Tap(HudPaths::kInteract);
    EXPECT_EQ(Time::timeScale(), 0) << "the game waits behind the advertisement";
    Run(2.f);
    EXPECT_EQ(Time::timeScale(), 1);
    // The set time does not count down by itself in this fixture, so an exact 15 means the early
    // close changed nothing.
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 15) << "closed early: the detention goes on";
    EXPECT_TRUE(button.activeSelf());

    SetViewer(engine::ScriptedAdViewer::WatchToEnd());
    Run(1.f);
    ASSERT_TRUE(ServiceManager::IsRewardReady());
    Tap(HudPaths::kInteract);
    Run(kAdSeconds + 0.5f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 0);
    EXPECT_FALSE(button.activeSelf()) << "hidden as soon as the reward came";
    const auto names = AnalyticsEventNames();
    // The button was pressed twice but one use is logged: the advertisement closed early does not
    // count.
    EXPECT_EQ(std::count(names.begin(), names.end(), EmergencyButton::kUsedEvent), 1);
}

TEST_F(MachinesTest, TheEmergencyButtonWithNoAdvertisementReadyLeavesTheGameRunning) {
    // Set before Start, so no rewarded advertisement is ever filled. The wait below is as long as
    // in the test above, so a slow load is not the reason for its absence.
    Format(engine::AdFormat::Rewarded).fillRate = 0;
    Start();
    Run(4.f);
    GameplayCore::SetLeftDetentionTime(15);
    // The button needs no item, hence the null. Time must not be left stopped, since no
    // advertisement will close and start it again.
    On<EmergencyButton>(school.emergencyButton)->Interact(nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    Run(1.f);
    EXPECT_EQ(GameplayCore::LeftDetentionTime(), 15);
    EXPECT_TRUE(school.emergencyButton->gameObject().activeSelf());
}

}  // namespace
