// The machines and the alarm clock in the real school, loaded the way the
// game loads it, used through the HUD's interact button: a coin buys a soda,
// a coin in the pay phone calls the hunting head teacher home, and a thrown
// alarm clock draws him to it once it rings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/cast/Gorvo.h"
#include "game/content/GameContent.h"
#include "game/hud/UIManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDefine.h"
#include "game/player/PlayerController.h"
#include "game/run/GameplayCore.h"
#include "game/run/PatrolNode.h"
#include "game/scenes/GameScenes.h"
#include "game/world/AlarmClock.h"
#include "game/world/GlobalSound.h"
#include "tests/game/support/HeldItems.h"
#include "tests/integration/GameSceneFixture.h"

using namespace game;
using engine::Vector3;
using testing_support::Held;

namespace {

constexpr float kFrame = 1.f / 60;

class MachinesSchoolTest : public testing_support::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(Gorvo::Instance(), nullptr);
        ASSERT_NE(UIManager::Instance(), nullptr);
        Step(kFrame, 60);  // past the HUD's opening fade
    }

    // The player stands `distance` in front of the spot, facing it.
    void StandBefore(const LevelSpot& spot, float distance) {
        const Vector3 out{std::sin(spot.facing / kDegrees), 0, std::cos(spot.facing / kDegrees)};
        player->transform().SetPosition(
            {spot.position.x + out.x * distance, 0, spot.position.z + out.z * distance});
        Face(spot.position);
    }
    // Somewhere the head teacher cannot see: the middle of the classroom
    // farthest from his home, its door shut.
    Vector3 HidingPlace() const {
        const Vector3 home = Home();
        Vector3 best;
        float farthest = -1;
        for (const LevelRoom& room : content_->level->rooms)
            if (room.kind == RoomKind::Classroom)
                if (const float d = Vector3::Distance(room.bounds.center, home); d > farthest) {
                    farthest = d;
                    best = {room.bounds.center.x, 0, room.bounds.center.z};
                }
        return best;
    }
    static Vector3 Home() { return Gorvo::Instance()->startNode->Position(); }

    static const Item& ItemOf(ItemIdentity kind) { return *ItemDefine::Instance().GetItem(kind); }
    // Picks the slot of `kind` and presses the interact button, with a
    // finger, after the look scan has had its turn.
    void UseFromTheHud(ItemIdentity kind) {
        Step(kFrame, 6);
        UIManager* hud = UIManager::Instance();
        for (const auto& slot : hud->interaction().holdingItems)
            if (slot && slot->GetItem() == &ItemOf(kind)) Tap(*slot.Get());
        Tap(*hud->interaction().btnInteract.Get());
    }
    void Tap(const engine::ui::Widget& widget) {
        UIManager::Instance()->canvas().UpdateLayout();
        const engine::Vector2 at = widget.ScreenRect().center();
        eng().canvases().PointerDown(at, 0);
        eng().canvases().PointerUp(at, 0);
        Step(kFrame);
    }
};

TEST_F(MachinesSchoolTest, ACoinBuysASodaFromTheMachine) {
    const LevelVendingMachine* soda = nullptr;
    for (const LevelVendingMachine& m : content_->level->machines.vendingMachines)
        if (m.sells == "Soda") soda = &m;
    ASSERT_NE(soda, nullptr);
    StandBefore(soda->spot, LevelVendingMachine::kSize.z / 2 + 1.2f);
    ASSERT_TRUE(Inventory::LootItem(ItemOf(ItemIdentity::Coin), GlobalSound::Instance()));

    UseFromTheHud(ItemIdentity::Coin);
    EXPECT_EQ(Held(ItemIdentity::Soda), 1);
    EXPECT_EQ(Held(ItemIdentity::Coin), 0);
}

TEST_F(MachinesSchoolTest, ACoinInThePayPhoneSendsTheHuntingHeadTeacherHome) {
    StandBefore(content_->level->machines.payPhone, 1.2f);
    GameplayCore::DoWrong();
    Run(5.f);  // he is on his way to where the wrong answer was heard
    ASSERT_TRUE(Inventory::LootItem(ItemOf(ItemIdentity::Coin), GlobalSound::Instance()));
    UseFromTheHud(ItemIdentity::Coin);
    ASSERT_TRUE(GameplayCore::IsPhoneRinging());
    player->transform().SetPosition(HidingPlace());

    EXPECT_TRUE(RunUntil(5, [] { return Gorvo::Instance()->chasingLocation == Home(); }));
    ASSERT_TRUE(RunUntil(150, [] { return !GameplayCore::IsPhoneRinging(); })) << "he never got home";
    EXPECT_LT(Vector3::Distance(Gorvo::Instance()->Position(), Home()), 1.5f);
    EXPECT_FALSE(GameplayCore::IsLose());
}

TEST_F(MachinesSchoolTest, AThrownAlarmClockDrawsTheHuntingHeadTeacherToIt) {
    // Thrown down the hallway from his home, then the player hides.
    const LevelCharacter* teacher = content_->level->Character(CharacterName::Gorvo);
    ASSERT_NE(teacher, nullptr);
    const LevelPatrolNode& home = content_->level->nodes[content_->level->NodeIndex(teacher->startNode)];
    const LevelPatrolNode& along = content_->level->nodes[home.neighbours.front()];
    player->transform().SetPosition(along.position);
    Face(home.position);
    ASSERT_TRUE(Inventory::LootItem(ItemOf(ItemIdentity::AlarmClock), GlobalSound::Instance()));
    UseFromTheHud(ItemIdentity::AlarmClock);
    EXPECT_EQ(Held(ItemIdentity::AlarmClock), 0);
    Run(1.5f);  // the clock's flight
    player->transform().SetPosition(HidingPlace());
    // He starts hunting shortly before it rings, so that what he heard of the
    // wrong answer does not bring him to the player first.
    Run(AlarmClock::kDefaultDelay - 3);
    GameplayCore::DoWrong();

    ASSERT_TRUE(RunUntil(5, [] { return AlarmClock::RingingAlarm() != nullptr; })) << "it never rang";
    const Vector3 clock = AlarmClock::RingingAlarm()->transform().position();
    EXPECT_TRUE(RunUntil(3, [&] { return Gorvo::Instance()->chasingLocation == clock; }));
    ASSERT_TRUE(RunUntil(120, [] { return AlarmClock::RingingAlarm() == nullptr; })) << "he never broke it";
    EXPECT_LT(Vector3::Distance(Gorvo::Instance()->Position(), clock), 1.5f);
    EXPECT_FALSE(GameplayCore::IsLose());
}

}  // namespace
