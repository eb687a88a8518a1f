/*
 * Changes the wallet, the clock and the frame length, then reads what the HUD's counters display.
 * Coin changes reach the labels and bubbles through the wallet's signal at once, whereas the timer
 * and the frame rate refresh at intervals of their own. Tests of the latter two therefore step
 * exactly up to a refresh and then past it.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/foundation/PlayerData.h"
#include "game/hud/FpsDisplay.h"
#include "game/hud/HudCountersBuilder.h"
#include "game/widgets/PlayerCoinStream.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using engine::Time;
using testing_support::HudTest;

namespace {

class HudCountersTest : public HudTest {
  protected:
    // Returns the texts in child order, which is also the order of the changes. Children with
    // another name are passed over.
    std::vector<std::string> Bubbles() {
        std::vector<std::string> texts;
        engine::ui::Widget* coins = Find(HudCounterPaths::kCoinBubbles);
        for (size_t i = 0; i < coins->childCount(); ++i)
            if (coins->GetChild(i)->name() == "Bubble")
                texts.push_back(dynamic_cast<engine::ui::Label*>(coins->GetChild(i))->text());
        return texts;
    }
    engine::Vector2 BubblePosition() {
        return Find(std::string(HudCounterPaths::kCoinBubbles) + "/Bubble")->rectTransform().anchoredPosition;
    }
};

}  // namespace

TEST_F(HudCountersTest, EveryCoinChangeFloatsUpAsASignedBubbleOverTheNewBalance) {
    PlayerData::AddCoin(100);
    // Read after the first change, so the label is expected at balance - 50 + 5 + 0, which is
    // balance - 45.
    const int balance = PlayerData::Data().coin;
    EXPECT_EQ(Text(HudCounterPaths::kCoins), std::to_string(balance));
    const engine::Vector2 start = BubblePosition();
    ASSERT_TRUE(PlayerData::SpendCoin(50));
    PlayerData::AddCoin(5);
    // Even a change of nothing gets a bubble, and it carries no plus sign.
    PlayerData::AddCoin(0);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"+100", "-50", "+5", "0"}));
    EXPECT_EQ(Text(HudCounterPaths::kCoins), std::to_string(balance - 45));
    Run(0.5f);
    EXPECT_GT(BubblePosition().y, start.y);
    // Brings the total to 1.05 s, just past a bubble's one-second life.
    Run(0.55f);
    EXPECT_TRUE(Bubbles().empty()) << "each bubble is gone once it has risen for a second";
}

TEST_F(HudCountersTest, TheRunTimerCountsGameTimeInMinutesThenHours) {
    // The run began with the HUD, whose timer ticks every second from then on.
    GameplayCore::gameStartTime = 0;
    // The fixture has already used some time, so only the remainder up to 59.5 s is run. Reading
    // half a second away from a full second avoids a check right on the tick.
    Run(59.5f - Time::time());
    EXPECT_EQ(Text(HudCounterPaths::kTimer), "00:59");
    Run(1.f);
    EXPECT_EQ(Text(HudCounterPaths::kTimer), "01:00");
    Time::SetTimeScale(0);  // the think pad is open
    Run(30.f);
    EXPECT_EQ(Text(HudCounterPaths::kTimer), "01:00");
    Time::SetTimeScale(1);
    // Puts the run at 3599.5 s. The 1.05 s that follow contain at least one tick past 3600 s,
    // where the hours appear.
    GameplayCore::gameStartTime = Time::time() - 3599.5f;
    Run(1.05f);
    EXPECT_EQ(Text(HudCounterPaths::kTimer), "01:00:00");
}

TEST_F(HudCountersTest, TheFrameRateReadsSixtyEveryEleventhFrame) {
    auto* fps = hud->gameObject().GetComponent<FpsDisplay>();
    // Frames stepped by the fixture have already been counted, so the cycle is restarted to make
    // the eleventh frame predictable.
    fps->count = 0;
    fps->totalFps = 0;
    Step(1.f / 60.f, 10);
    EXPECT_EQ(fps->count, 10);
    Step(1.f / 60.f);
    EXPECT_EQ(Text(HudCounterPaths::kFps), "FPS: 60");
    // Blanked so that a refresh before the eleventh frame would be noticed.
    Find<engine::ui::Label>(HudCounterPaths::kFps)->SetText("");
    Step(1.f / 30.f, 10);
    EXPECT_EQ(Text(HudCounterPaths::kFps), "") << "only every eleventh frame";
    Step(1.f / 30.f);
    EXPECT_EQ(Text(HudCounterPaths::kFps), "FPS: 30");
}

TEST_F(HudCountersTest, APlainCoinCounterFollowsTheWalletWhileEnabled) {
    engine::ui::Label label;
    engine::GameObject* holder = Make("Coins");
    auto* counter = holder->AddComponent<PlayerCoinStream>();
    counter->text = &label;
    // The component was added before it had a label, so switching the object off and on lets it
    // start again with the label in place and show the current balance.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(label.text(), std::to_string(PlayerData::Data().coin));
    PlayerData::AddCoin(7);
    EXPECT_EQ(label.text(), std::to_string(PlayerData::Data().coin));
    holder->SetActive(false);
    PlayerData::AddCoin(7);
    EXPECT_NE(label.text(), std::to_string(PlayerData::Data().coin)) << "not listening while disabled";
}
