/*
 * Checks that the exit opens once the notebooks are all collected, reminds the player through the
 * HUD and wins the run when the player is near. Collecting goes through the static GameplayCore,
 * which the exit and the sign both follow, while a fake player supplies the position and a fake
 * HUD records the reminders.
 */
#include <gtest/gtest.h>

#include "game/foundation/SignalHub.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"
#include "game/world/ExitPoint.h"
#include "game/world/ExitSign.h"
#include "tests/game/support/RunFakes.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {
// Reports itself as started from the outset and keeps the texts in order; the duration is dropped.
struct NoticeBoard : engine::Component, IHud {
    std::vector<std::string> notices;
    bool HasStarted() const override { return true; }
    void Notice(const std::string& text, float) override { notices.push_back(text); }
};

class ExitPointTest : public testing_support::EngineTest {
  protected:
    ExitPointTest() {
        GameplayCore::Clear();
        player = Make("player")->AddComponent<testing_support::FakePlayer>();
        player->position = {0, 0, 10};
        hud = Make("hud")->AddComponent<NoticeBoard>();
        exitPoint = Make("exit")->AddComponent<ExitPoint>();
        exitPoint->hud.Set(hud);
        exitPoint->player.Set(player);
        Step(0.02f);
    }
    // The mode is static and one test sets it to 1, so it is put back for whatever runs next.
    ~ExitPointTest() override {
        GameplayCore::GameMode = 0;
        GameplayCore::Clear();
    }
    void CollectAll() {
        for (int i = 0; i < GameDesign::Instance().TotalNotebookCount(); ++i) GameplayCore::CollectNotebook();
    }
    testing_support::FakePlayer* player;
    NoticeBoard* hud;
    ExitPoint* exitPoint;
};
}  // namespace

TEST_F(ExitPointTest, OpensAfterTheLastNotebookRemindsEveryTwoSecondsAndWinsWithinReach) {
    GameplayCore::GameMode = 0;
    player->position = {0, 0, 0.5f};
    for (int i = 0; i < 6; ++i) GameplayCore::CollectNotebook();
    Run(1.0f);
    EXPECT_FALSE(GameplayCore::IsWin()) << "six of seven: the exit stays shut";
    GameplayCore::CollectNotebook();
    // Moved away before the next step, or the exit would win at once, since 0.5 away is within
    // reach.
    player->position = {0, 0, 10};
    Run(4.1f);
    EXPECT_EQ(std::count(hud->notices.begin(), hud->notices.end(), "Go to exit point"), 2);
    EXPECT_FALSE(GameplayCore::IsWin());
    player->position = {0.5f, 0, 0.5f};  // 0.5 squared distance: within 1
    Run(0.2f);
    EXPECT_TRUE(GameplayCore::IsWin());
    size_t shown = hud->notices.size();
    Run(3.f);
    EXPECT_EQ(hud->notices.size(), shown) << "a won exit stops reminding";
}

// Seven notebooks and a player within reach would win in mode 0, so the mode alone keeps the exit
// shut.
TEST_F(ExitPointTest, InEndlessModeTheExitNeverOpens) {
    GameplayCore::GameMode = 1;
    player->position = {0, 0, 0.5f};
    for (int i = 0; i < 7; ++i) GameplayCore::CollectNotebook();
    Run(3.f);
    EXPECT_FALSE(GameplayCore::IsWin());
    EXPECT_TRUE(hud->notices.empty());
}

// No step follows CollectAll or Clear, so the sign must change within the call itself.
TEST_F(ExitPointTest, SignTurnsBlueOnlyAtTheExactTotal) {
    auto* red = Make("red");
    auto* blue = Make("blue");
    auto* sign = Make("sign")->AddComponent<ExitSign>();
    sign->redSign = red;
    sign->blueSign = blue;
    Step(0.02f);
    EXPECT_TRUE(red->activeSelf());
    EXPECT_FALSE(blue->activeSelf());
    CollectAll();
    EXPECT_FALSE(red->activeSelf());
    EXPECT_TRUE(blue->activeSelf());
    GameplayCore::Clear();
    EXPECT_TRUE(red->activeSelf()) << "a new run turns it red again";
}
