// The bot's use of the pay phone and the spray in the real school: it walks
// off to ring the phone only once he hunts, with a coin in hand, by a short
// way that does not lead to him, and not again straight after; a door on its
// way costs it the risk of calling him, only the stop with a spray in hand,
// and nothing once sprayed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/headless/BotAwareness.h"
#include "app/headless/BotEvasion.h"
#include "app/headless/BotPhone.h"
#include "app/headless/BotRoute.h"
#include "engine/core/Time.h"
#include "game/cast/Gorvo.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDefine.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"
#include "game/run/PatrolNode.h"
#include "game/world/Door.h"
#include "game/world/PayPhone.h"
#include "tests/integration/GameSceneFixture.h"

using engine::Vector3;

namespace {

class BotPhoneAndDoorsTest : public testing_support::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        teacher = game::Gorvo::Instance();
        ASSERT_NE(teacher, nullptr);
        Run(3.f);                   // past his greeting
        teacher->stepEachMove = 0;  // he hunts where he stands
        teacher->audioSource->SetVolume(0);
    }
    const game::Item& ItemOf(game::ItemIdentity id) {
        return *game::GlobalData::Instance()->itemDefine->GetItem(id);
    }
    void Loot(game::ItemIdentity id) { ASSERT_TRUE(game::Inventory::LootItem(ItemOf(id), nullptr)); }
    void Take(app::BotAwareness& awareness, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1.f / 60);
            awareness.Update(engine::Time::time());
        }
    }

    game::Gorvo* teacher = nullptr;
};

}  // namespace

TEST_F(BotPhoneAndDoorsTest, TheBotRingsThePhoneOnlyWhenItHelps) {
    const auto phones = eng().FindObjectsOfType<game::PayPhone>();
    ASSERT_FALSE(phones.empty());
    const Vector3 phone = phones.front()->transform().position();
    // A patrol node a short walk from the phone, for the player to stand on.
    std::optional<Vector3> near;
    for (const auto& ref : game::GameplayCore::Instance()->patrolNodes) {
        auto route = app::BotRoute::Find(*Nav().mesh(), ref->Position(), phone, app::BotPhone::kReach);
        if (route && app::BotRoute::Length(*route) > 10 && app::BotRoute::Length(*route) < 25) {
            near = ref->Position();
            break;
        }
    }
    ASSERT_TRUE(near) << "a patrol node 10 to 25 m from the phone";
    player->transform().SetPosition(*near);
    Step(1.f / 60);

    app::BotAwareness awareness(*content_);
    const app::BotEvasion evasion(awareness);
    const auto cost = [&](const std::vector<Vector3>& route) {
        return evasion.RouteCost(route, engine::Time::time());
    };
    app::BotPhone bot;
    auto way = [&](app::BotPhone& phoneSkill) {
        return phoneSkill.WayToRing(eng(), *Nav().mesh(), Feet(), evasion, cost, engine::Time::time());
    };
    EXPECT_FALSE(way(bot)) << "before he hunts the phone is no help";
    game::GameplayCore::DoWrong();
    EXPECT_FALSE(way(bot)) << "no coin to ring it with";
    Loot(game::ItemIdentity::Coin);
    Take(awareness, 2);
    const auto ringing = way(bot);
    ASSERT_TRUE(ringing) << "he hunts, far off, and a coin is in hand";
    EXPECT_LT(app::BotRoute::FlatDistance(ringing->route.back(), phone), app::BotPhone::kReach + 0.1f);
    bot.NoteRung(engine::Time::time());
    EXPECT_FALSE(way(bot)) << "rung just now";

    // He is heard right by the phone: a fresh bot keeps away from it.
    teacher->transform().SetPosition(phone + Vector3(0, -phone.y, 0));
    Face(Feet() + Vector3::Cross(phone - Feet(), Vector3::up()));
    teacher->audioSource->SetVolume(1);
    teacher->audioSource->PlayOneShot(teacher->slapClip);
    app::BotAwareness ears(*content_);
    const app::BotEvasion wary(ears);
    Take(ears, 3);
    ASSERT_TRUE(ears.teacher()) << "his ruler is heard";
    app::BotPhone fresh;
    EXPECT_FALSE(fresh.WayToRing(
        eng(), *Nav().mesh(), Feet(), wary,
        [&](const std::vector<Vector3>& route) { return wary.RouteCost(route, engine::Time::time()); },
        engine::Time::time()))
        << "he stands by the phone";
}

TEST_F(BotPhoneAndDoorsTest, ADoorCostsTheRiskOfCallingHimUntilSprayed) {
    const auto doors = eng().FindObjectsOfType<game::Door>();
    ASSERT_FALSE(doors.empty());
    game::Door* door = doors.front();
    const Vector3 at = door->transform().position();
    const Vector3 across = door->transform().forward();
    std::vector<Vector3> through;  // waypoints a unit apart through the doorway
    for (int i = -3; i <= 3; ++i) through.push_back(at + across * static_cast<float>(i));
    const float length = app::BotRoute::Length(through);

    app::BotAwareness awareness(*content_);  // he is nowhere to be seen or heard
    app::BotEvasion evasion(awareness);
    evasion.SetDoors({engine::Ref<game::Door>(door)});
    game::GameplayCore::DoWrong();
    const float now = engine::Time::time();
    EXPECT_FLOAT_EQ(evasion.RouteCost(through, now), length + app::BotEvasion::kDoorCost);
    EXPECT_EQ(evasion.LoudDoorAlong(through), door);

    Loot(game::ItemIdentity::Spray);
    EXPECT_FLOAT_EQ(evasion.RouteCost(through, now), length + app::BotEvasion::kSprayStopCost)
        << "with a spray in hand the door costs only the stop";
    ASSERT_TRUE(door->Interact(ItemOf(game::ItemIdentity::Spray)));
    EXPECT_FLOAT_EQ(evasion.RouteCost(through, now), length) << "sprayed, it calls nobody";
    EXPECT_EQ(evasion.LoudDoorAlong(through), nullptr);
}
