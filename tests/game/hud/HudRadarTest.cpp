// The radar button's choices and prices, the radar's dots, and its time on.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/ScriptedAdViewer.h"
#include "game/hud/RadarBuilder.h"
#include "game/player/PlayerBuilder.h"
#include "tests/game/hud/HudFixture.h"

using namespace game;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

// Two distinct colours, so a dot's colour tells which tracking group it came from.
constexpr engine::Color kTeacher{1, 0, 0, 1}, kPupil{1, 1, 0, 1};

// A HUD with a radar tracking three objects in two groups. The groups are laid end to end, so dots
// 0, 1 and 2 belong to east, north and away. The player stands at the origin, which makes an
// object's position its offset from the player.
class HudRadarTest : public testing_support::HudTest {
  protected:
    HudRadarTest() {
        player = PlayerBuilder::Build({0, 0, 0}, 0, 0);
        east = Make("East");
        north = Make("North");
        away = Make("Away");
        button = &RadarBuilder::Build(*hud, {{kTeacher, {east, north}}, {kPupil, {away}}});
        radar = button->radar.Get();
        // The opening fade has already used up game time, so the minute of the free offer is
        // counted from here.
        GameplayCore::gameStartTime = Time::time();
    }
    // The start time is static and would otherwise carry over into the next test.
    ~HudRadarTest() override { GameplayCore::gameStartTime = 0; }

    void SetCoins(int coins) { PlayerData::Data().coin = coins; }
    // The dots in the order of the tracking list.
    engine::ui::Image* Dot(size_t index) { return radar->trackingDotQueue[index].Get(); }

    PlayerParts player;
    engine::GameObject *east, *north, *away;
    RadarButton* button;
    Radar* radar;
};

}  // namespace

// The free offer needs both the first minute and no earlier use. After that the price is 50 times
// the uses so far, with 50 as the least: 0 or 1 use gives 50, 2 give 100, 3 give 150. A price
// above the player's coins turns red, as 100 does against 80.
TEST_F(HudRadarTest, TheFirstMinuteOffersItFreeOnceThenCoinsAndAdvertisementsAtARisingPrice) {
    struct Case {
        float secondsIn;
        int usedBefore;
        int coins;
        bool free;
        const char* price;
    };
    const Case cases[] = {
        {30, 0, 500, true, ""},     {61, 0, 500, false, "50"},  {30, 1, 500, false, "50"},
        {30, 2, 500, false, "100"}, {30, 3, 500, false, "150"}, {30, 2, 80, false, "<color=red>100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.secondsIn << " s in, used " << c.usedBefore << ", " << c.coins << " coins");
        // Moves the start back instead of running the clock: a start 61 s ago is past the free
        // minute at once.
        GameplayCore::gameStartTime = Time::time() - c.secondsIn;
        button->usedTime = c.usedBefore;
        SetCoins(c.coins);
        // No time passes between cases, so from the second one on the panel is already open. The
        // tap has to bring the offer up to date and leave the panel showing.
        Tap(RadarPaths::kButton);
        EXPECT_TRUE(Shown(RadarPaths::kChoices));
        EXPECT_EQ(Shown(RadarPaths::kFree), c.free);
        EXPECT_EQ(Shown(RadarPaths::kCoin), !c.free);
        EXPECT_EQ(Shown(RadarPaths::kAds), !c.free);
        if (!c.free) {
            EXPECT_EQ(Text(RadarPaths::kPrice), c.price);
        }
    }
}

TEST_F(HudRadarTest, TooFewCoinsBuyNothingAndThePanelClosesItselfAfterFiveRealSeconds) {
    // Two earlier uses make the price 100, which is 20 more than the coins held.
    button->usedTime = 2;
    SetCoins(80);
    Tap(RadarPaths::kButton);
    Tap(RadarPaths::kCoin);
    EXPECT_EQ(PlayerData::Data().coin, 80);
    EXPECT_FALSE(radar->gameObject().activeSelf());
    EXPECT_TRUE(Shown(RadarPaths::kChoices));
    Time::SetTimeScale(0);  // real time: the panel closes over a stopped world too
    Run(5.1f);
    EXPECT_FALSE(Shown(RadarPaths::kChoices));
    Time::SetTimeScale(1);
}

TEST_F(HudRadarTest, TheFreeOfferOutlastsTheInterstitialShownOnResume) {
    Start();
    Run(1.f);
    ASSERT_TRUE(ServiceManager::IsInterReady());
    GameplayCore::gameStartTime = Time::time();
    Tap(RadarPaths::kButton);
    ASSERT_TRUE(Shown(RadarPaths::kFree));
    Run(1.f);
    Tap(HudPaths::kPause);
    Tap(HudPaths::kResume);
    ASSERT_TRUE(ServiceManager::IsShowingAds());
    Run(kAdSeconds + 0.5f);
    ASSERT_FALSE(ServiceManager::IsShowingAds());
    EXPECT_TRUE(Shown(RadarPaths::kFree)) << "the advertisement's seconds are not the offer's";
    // One second was in sight before the pause, so this makes four of the five; the 1.5 s after it
    // bring the total to 5.5 and close the panel.
    Run(3.f);
    EXPECT_TRUE(Shown(RadarPaths::kChoices));
    Run(1.5f);
    EXPECT_FALSE(Shown(RadarPaths::kChoices)) << "five seconds in sight in all";
}

TEST_F(HudRadarTest, PayingWithCoinsRunsTheRadarForThirtySecondsThenItBlinksOutAndTheButtonReturns) {
    // One earlier use sets the price at 50, so 120 coins become 70, and the purchase counts as the
    // second use.
    button->usedTime = 1;
    SetCoins(120);
    Tap(RadarPaths::kButton);
    Tap(RadarPaths::kCoin);
    EXPECT_EQ(PlayerData::Data().coin, 70);
    EXPECT_EQ(button->usedTime, 2);
    EXPECT_TRUE(Shown(RadarPaths::kRadar));
    EXPECT_FALSE(Shown(RadarPaths::kButton)) << "hidden while the radar is on";
    EXPECT_FALSE(Shown(RadarPaths::kChoices));
    // The checks close in on both limits: 29.9 s is still steady, 30.3 s is blinking, 32.9 s is
    // still shown and 33.1 s is past the 30 s of radar and 3 s of blinking.
    Run(29.9f);
    EXPECT_TRUE(Shown(RadarPaths::kRadar));
    EXPECT_FLOAT_EQ(Find(RadarPaths::kRadar)->canvasGroup()->alpha(), 1);
    Run(0.4f);
    EXPECT_LT(Find(RadarPaths::kRadar)->canvasGroup()->alpha(), 1) << "blinking";
    Run(2.6f);
    EXPECT_TRUE(Shown(RadarPaths::kRadar)) << "the blink takes 3 s";
    Run(0.2f);
    EXPECT_FALSE(Shown(RadarPaths::kRadar));
    EXPECT_TRUE(Shown(RadarPaths::kButton));
}

// The offset's x goes to the dot's x and its z to the dot's y, scaled by 150 / max(d, 50), where d
// is the full distance. At 25 ahead that is 25 * 3 = 75; at d = 100 the factor is 1.5, so an x of
// 60 lands at 90.
TEST_F(HudRadarTest, DotsSitWhereTheOffsetFallsOnTheDisc) {
    struct Case {
        Vector3 offset;
        Vector2 dot;
    };
    const Case cases[] = {
        {{100, 0, 0}, {150, 0}},  // beyond the range: on the edge
        {{0, 0, 25}, {0, 75}},
        {{40, 30, 0}, {120, 0}},  // the height counts in the distance, d = 50
        {{60, 80, 0}, {90, 0}},   // d = 100: scaled by a half
    };
    for (const Case& c : cases) {
        const Vector2 at = Radar::DotPosition(c.offset, 50, 150);
        EXPECT_NEAR(at.x, c.dot.x, 1e-3f);
        EXPECT_NEAR(at.y, c.dot.y, 1e-3f);
    }
}

TEST_F(HudRadarTest, EachTrackedObjectKeepsItsDotInItsGroupsColourAndAnOffOneGoesInvisible) {
    // With the radar's own settings these give the same scale as the test above: 100 is held to
    // the edge at 150, 25 becomes 75 and -10 becomes -30.
    east->transform().SetPosition({100, 0, 0});
    north->transform().SetPosition({0, 0, 25});
    away->transform().SetPosition({-10, 0, 0});
    button->TurnOnRadar();
    Run(0.1f);
    ASSERT_EQ(radar->trackingDotQueue.size(), 3u) << "one dot per tracked object";
    for (int frame = 0; frame < 2; ++frame) {  // the queue turns every step; each dot stays put
        EXPECT_EQ(Dot(0)->rectTransform().anchoredPosition, Vector2(150, 0));
        EXPECT_EQ(Dot(1)->rectTransform().anchoredPosition, Vector2(0, 75));
        EXPECT_EQ(Dot(2)->rectTransform().anchoredPosition, Vector2(-30, 0));
        EXPECT_EQ(Dot(0)->color(), kTeacher);
        EXPECT_EQ(Dot(2)->color(), kPupil);
        Step(Time::kFixedDeltaTime);
    }
    // Switching the object off only takes its dot's alpha to 0. The dot keeps its place in the
    // queue, so the others keep theirs.
    away->SetActive(false);
    Step(Time::kFixedDeltaTime);
    EXPECT_EQ(Dot(2)->color().a, 0);
    EXPECT_EQ(radar->trackingDotQueue.size(), 3u) << "the dot stays in the pool";
    // Later siblings draw on top, so the ray has to stay the last child after the dots have been
    // added.
    EXPECT_EQ(Find(RadarPaths::kRay)->GetSiblingIndex(), Find(RadarPaths::kRadar)->childCount() - 1)
        << "the sweep draws over the dots";
}

TEST_F(HudRadarTest, ThePlayersMarkerTurnsWithTheViewAndTheSweepWithGameTime) {
    button->TurnOnRadar();
    player.pivot->transform().SetEulerAngles({0, 30, 0});
    Run(0.5f);
    auto* marker = Find<engine::ui::Image>(RadarPaths::kPlayerDot);
    EXPECT_NEAR(marker->rotation(), 150, 1e-3f) << "180 degrees less the view's yaw";
    auto* ray = Find<engine::ui::Image>(RadarPaths::kRay);
    // The angle follows the game clock's total, not the time since the radar was turned on.
    EXPECT_NEAR(ray->rotation(), Time::time() * radar->radarRotationSpeed, 1);
}

TEST_F(HudRadarTest, PayingByAdvertisementKeepsTheWorldStoppedAndCountsTheThirtySecondsAfterIt) {
    Start();
    WaitForAnalytics();
    Run(4.f);  // the rewarded format loads
    ASSERT_TRUE(ServiceManager::IsRewardReady());
    // Past the free minute, so the panel offers the advertisement instead of the free use.
    GameplayCore::gameStartTime = Time::time() - 61;
    Tap(RadarPaths::kButton);
    Tap(RadarPaths::kAds);
    EXPECT_EQ(Time::timeScale(), 0);
    const float gameTime = Time::time();
    // Stops half a second before the advertisement ends, while the world must still be frozen and
    // the radar not yet on.
    Run(kAdSeconds - 0.5f);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(Time::time(), gameTime) << "the world stands still behind the advertisement";
    EXPECT_FALSE(radar->gameObject().activeSelf());
    Run(1.f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Shown(RadarPaths::kRadar));
    // The run before this one passed the advertisement's end by about half a second, so the radar
    // has now been on for about 29.5 s, just short of its blink.
    Run(29.f);
    EXPECT_TRUE(Shown(RadarPaths::kRadar));
    EXPECT_FLOAT_EQ(Find(RadarPaths::kRadar)->canvasGroup()->alpha(), 1);
}
