// The toilet man and Bean in the real school, as the game builds it: after a
// wrong answer a player who walks into the toilets is greeted and handed a
// gift, and a player in Bean's way is slowed by his gum.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/cast/Bean.h"
#include "game/cast/Gorvo.h"
#include "game/cast/ToiletMan.h"
#include "game/items/Inventory.h"
#include "game/run/GameplayCore.h"
#include "tests/integration/GameSceneFixture.h"

using namespace game;
using engine::Vector3;

namespace {

class SchoolPupilsTest : public testing_support::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // These tests are about the others: the head teacher, hunting after
        // the wrong answer, would end the run before they are done.
        ASSERT_NE(Gorvo::Instance(), nullptr);
        Gorvo::Instance()->gameObject().SetActive(false);
        GameplayCore::DoWrong();
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        GameplayCore::Clear();
    }

    // Uses held, over every kind (a spray counts its four).
    static int ItemsHeld() {
        int n = 0;
        for (const auto& [id, count] : Inventory::shortTermItemList) n += count;
        return n;
    }
};

TEST_F(SchoolPupilsTest, AfterAWrongAnswerAPlayerWhoWalksIntoTheToiletsGetsTheToiletMansGift) {
    const std::vector<ToiletMan*> men = eng().FindObjectsOfType<ToiletMan>();
    ASSERT_EQ(men.size(), 1u);
    ToiletMan* man = men.front();
    EXPECT_TRUE(man->IsAwake());
    const engine::Animator* animator = man->animator.Get();
    ASSERT_NE(animator, nullptr);

    // Through the toilets' door, a few steps in.
    const LevelDoor* door = nullptr;
    for (const LevelDoor& d : content_->level->doors)
        if (d.room == "toilets_south") door = &d;
    ASSERT_NE(door, nullptr);
    std::string failure;
    ASSERT_TRUE(WalkTo(door->position + Vector3{0, 0, -2.5f}, failure)) << failure;
    EXPECT_FALSE(man->IsInteracted()) << "not seen through the closed door";
    ASSERT_TRUE(WalkTo(door->position + Vector3{0, 0, 3}, failure)) << failure;

    ASSERT_TRUE(RunUntil(3, [&] { return animator->currentState() == "interact"; }))
        << "he greets the player";
    const int before = ItemsHeld();
    Run(ToiletMan::kGiftDelay + ToiletMan::kGiftFlightSeconds + 0.1f);
    EXPECT_GT(ItemsHeld(), before) << "the gift is in the inventory";
    EXPECT_FALSE(GameplayCore::IsLose());
}

TEST_F(SchoolPupilsTest, APlayerInBeansWayIsSlowedByHisGum) {
    const std::vector<Bean*> beans = eng().FindObjectsOfType<Bean>();
    ASSERT_EQ(beans.size(), 1u);
    Bean* bean = beans.front();
    // Stand on the node he walks to, in his way.
    Run(1);
    ASSERT_NE(bean->CurrentNode(), nullptr);
    player->transform().SetPosition(bean->CurrentNode()->Position());
    const float speed = player->Speed();

    ASSERT_TRUE(RunUntil(15, [&] { return player->Speed() < speed; })) << "Bean never slowed the player";
    EXPECT_FLOAT_EQ(player->Speed(), speed / Bean::kSlowDivide);
    EXPECT_FALSE(GameplayCore::IsLose());
}

}  // namespace
