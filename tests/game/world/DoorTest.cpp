/*
 * Checks a swinging door that opens for the player or others, makes a sound, warns listeners and
 * shuts itself after five seconds, and a lock that bars it during detention. DoorTest builds the
 * door with two possible openers and a counter on the global signal, then runs simulated time to
 * see the swing, the timer and the one-use spray. LockedDoorTest adds a bar, a physical player and
 * a key to that same door. Detention time is shared static state, so it reaches both the door and
 * its lock.
 */
#include <gtest/gtest.h>

#include "game/foundation/SignalHub.h"
#include "game/items/AnyItem.h"
#include "game/world/LockedDoor.h"
#include "tests/game/player/PlayerTestWorld.h"

using namespace game;
using engine::Vector3;
using testing_support::DoorRig;

namespace {

// Counts OnDoorOpenByPlayer signals, so a test can tell a heard opening from an unheard one. It
// subscribes in Start, so it misses openings made before its first step.
class DoorAlarm : public engine::Component {
  public:
    void Start() override { SignalHub::OnDoorOpenByPlayer.AddListener(this, &DoorAlarm::Heard); }
    void Heard() { ++heard; }
    int heard = 0;
};

// The closing step in the constructor lets DoorAlarm start listening before a test opens the door.
// The player carries the "Player" tag and npc does not.
class DoorTest : public testing_support::PlayerWorldTest {
  protected:
    DoorTest() {
        rig = MakeDoor(0);
        player = Make("player");
        player->SetTag("Player");
        npc = Make("principal");
        alarm = Make("alarm")->AddComponent<DoorAlarm>();
        spray.Init(ItemIdentity::Spray);
        Step(0.016f);
    }
    float LeafYaw() const { return rig.leaf->transform().localEulerAngles().y; }
    // Closed means the door's state and its hitbox, not the leaf: the leaf may still be swinging
    // back when this turns true.
    bool Closed() const { return !rig.door->IsOpening() && rig.hitbox->activeSelf(); }
    bool Sounding() const { return rig.audio->isPlaying(); }

    DoorRig rig;
    engine::GameObject* player;
    engine::GameObject* npc;
    DoorAlarm* alarm;
    AnyItem spray;
};

TEST_F(DoorTest, StartsClosedAndSilent) {
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(Sounding());
    EXPECT_EQ(rig.door->AcceptType(), ItemIdentity::Spray);
}

// Times add up from the opening: 0.55 s for the finished swing, 2.55 s for the refused second try,
// 4.95 s still open, 5.05 s closed. A timer restarted by the second try would have kept it open
// until about 7.55 s.
TEST_F(DoorTest, ThePlayerOpensItLoudlyAndItClosesByItselfOnce) {
    EXPECT_TRUE(rig.door->TryOpenDoor(player));
    EXPECT_TRUE(rig.door->IsOpening());
    EXPECT_FALSE(rig.hitbox->activeSelf());
    EXPECT_TRUE(Sounding());
    EXPECT_EQ(alarm->heard, 1);
    EXPECT_EQ(rig.door->lastOpenBy.Get(), player);
    Run(0.25f);
    EXPECT_GT(LeafYaw(), 10);
    EXPECT_LT(LeafYaw(), 89);
    Run(0.3f);
    EXPECT_NEAR(LeafYaw(), 90, 0.01f);

    Run(2);
    EXPECT_FALSE(rig.door->TryOpenDoor(player)) << "already open";
    EXPECT_EQ(alarm->heard, 1);
    EXPECT_FALSE(Sounding());
    Run(2.4f);  // 4.95 s since it opened: the second try did not restart the timer
    EXPECT_TRUE(rig.door->IsOpening());
    Run(0.1f);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(Sounding()) << "the close sound";
    Run(0.6f);
    EXPECT_NEAR(LeafYaw(), 0, 0.01f);
    EXPECT_EQ(rig.door->lastOpenBy.Get(), player) << "the last opener is kept";
}

TEST_F(DoorTest, SomeoneElseOpensItWithoutAlertingTheSchool) {
    EXPECT_TRUE(rig.door->TryOpenDoor(npc));
    EXPECT_TRUE(Sounding());
    EXPECT_EQ(alarm->heard, 0);
    EXPECT_EQ(rig.door->lastOpenBy.Get(), npc);
}

// A refused try must leave no trace: no sound, no signal and no recorded opener.
TEST_F(DoorTest, NoDoorOpensDuringDetention) {
    GameplayCore::SetLeftDetentionTime(10);
    EXPECT_FALSE(rig.door->TryOpenDoor(player));
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(Sounding());
    EXPECT_EQ(alarm->heard, 0);
    EXPECT_EQ(rig.door->lastOpenBy.Get(), nullptr);
}

// The spray silences one opening by the player and is spent by it, so the close at five seconds is
// already audible.
TEST_F(DoorTest, ASprayedDoorLetsThePlayerThroughUnheardOnce) {
    EXPECT_TRUE(rig.door->Interact(spray));
    EXPECT_FALSE(rig.door->Interact(spray)) << "a second spray is refused";
    EXPECT_TRUE(rig.door->TryOpenDoor(player));
    EXPECT_FALSE(Sounding());
    EXPECT_EQ(alarm->heard, 0);
    Run(5.1f);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(Sounding()) << "the spray was used up before the close";

    Run(1);
    EXPECT_TRUE(rig.door->TryOpenDoor(player));
    EXPECT_EQ(alarm->heard, 1) << "the next opening is heard again";
}

// An opening by someone else is silenced but does not spend the spray. It lasts through that close
// and is used up when the player opens the door.
TEST_F(DoorTest, OthersOpeningASprayedDoorLeaveTheSprayForThePlayer) {
    rig.door->Interact(spray);
    EXPECT_TRUE(rig.door->TryOpenDoor(npc));
    EXPECT_FALSE(Sounding());
    Run(5.1f);
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(Sounding()) << "closing is silent while sprayed";
    EXPECT_TRUE(rig.door->IsSilent());

    EXPECT_TRUE(rig.door->TryOpenDoor(player));
    EXPECT_FALSE(Sounding());
    EXPECT_EQ(alarm->heard, 0);
    EXPECT_FALSE(rig.door->IsSilent());
}

// At 2 units per second from z -3 the walker is near z -1.8 after 0.6 s and near -0.8 after 1.1 s,
// so the trigger's edge is reached between the two checks.
TEST_F(DoorTest, WalkingIntoTheTriggerOpensItAndStandingThereReopensIt) {
    engine::GameObject* walker = Make("walker");
    walker->transform().SetPosition({0, 0.1f, -3});
    auto* body = walker->AddComponent<engine::Rigidbody>();
    walker->AddComponent<engine::CapsuleCollider>(0.3f, 1.8f)->SetCenter({0, 0.9f, 0});
    body->SetVelocity({0, 0, 2});
    Run(0.6f, 0.02f);
    EXPECT_FALSE(rig.door->IsOpening()) << "not in the trigger yet";
    Run(0.5f, 0.02f);
    EXPECT_TRUE(rig.door->IsOpening());
    EXPECT_EQ(rig.door->lastOpenBy.Get(), walker);

    body->SetVelocity(Vector3::zero());
    // The door opened at most 0.5 s before this run, so its five second close falls inside it.
    // Being open at the end therefore means it opened again.
    Run(5, 0.02f);
    EXPECT_TRUE(rig.door->IsOpening()) << "it closed on the walker and opened at the next step";
}

TEST_F(DoorTest, ADestroyedDoorForgetsItsCloseAndSwing) {
    rig.door->TryOpenDoor(player);
    engine::Destroy(&rig.door->gameObject());
    // Six seconds outlast both the half second swing and the five second close that were pending
    // when the door was destroyed.
    Run(6);
    SUCCEED() << "nothing ran into the destroyed door";
}

// The lock sits on the door's own object and switches the bar's collider. The last step lets it
// start, after which the bar is off because no detention is running.
class LockedDoorTest : public DoorTest {
  protected:
    LockedDoorTest() {
        bar = Box("detention bar", {0, 1.5f, 0}, {2, 3, 0.2f}, SchoolLayers::kDoor);
        blocker = bar->GetComponent<engine::BoxCollider>();
        locked = rig.door->gameObject().AddComponent<LockedDoor>();
        locked->door = rig.door;
        locked->doorCollider = blocker;
        body = MakePlayer({0, 0.1f, -5}, true);
        locked->player.Set(body.controller);
        key.Init(ItemIdentity::Key);
        Step(0.016f);
    }
    engine::GameObject* bar;
    engine::BoxCollider* blocker;
    LockedDoor* locked;
    testing_support::PlayerRig body;
    AnyItem key;
};

TEST_F(LockedDoorTest, TheBarBlocksTheOfficeExactlyDuringDetention) {
    EXPECT_FALSE(blocker->enabled()) << "no detention at the start";
    EXPECT_EQ(locked->AcceptType(), ItemIdentity::Nothing) << "the key is not offered outside detention";
    GameplayCore::Instance()->StarDetensionTime();
    EXPECT_TRUE(blocker->enabled());
    EXPECT_EQ(locked->AcceptType(), ItemIdentity::Key);
    Run(15.1f, 0.02f);
    EXPECT_FALSE(blocker->enabled()) << "the detention ran out";
}

// The door refuses to open during detention, so the key has to end the detention before the
// opening can succeed. The player is recorded as the opener, which is why the alarm is raised.
TEST_F(LockedDoorTest, TheKeyEndsTheDetentionAndOpensTheOfficeForAllToHear) {
    GameplayCore::Instance()->StarDetensionTime();
    EXPECT_TRUE(locked->Interact(key));
    EXPECT_FALSE(GameplayCore::IsInDetentionTime());
    EXPECT_FALSE(blocker->enabled());
    EXPECT_TRUE(rig.door->IsOpening());
    EXPECT_EQ(rig.door->lastOpenBy.Get(), body.body);
    EXPECT_EQ(alarm->heard, 1);
}

}  // namespace
