// The radar's offer in the real game scene, as a new player meets it with no
// advertisement loaded: "Watch ad" says so on the notice line and leaves the
// offer open for the coins, or for a later try.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/hud/HudScreenBuilder.h"
#include "game/hud/RadarBuilder.h"
#include "game/hud/UIManager.h"
#include "game/run/GameplayCore.h"
#include "game/services/ServiceManager.h"
#include "tests/integration/GameSceneFixture.h"

using namespace game;

namespace {

constexpr float kFrame = 1.f / 60;

class RadarSchoolTest : public testing_support::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(UIManager::Instance(), nullptr);
        Step(kFrame, 60);  // past the HUD's opening fade
    }
    engine::ui::Widget* Find(const char* path) { return UIManager::Instance()->canvas().root().Find(path); }
    void Tap(const char* path) {
        UIManager::Instance()->canvas().UpdateLayout();
        const engine::ui::Widget* widget = Find(path);
        ASSERT_NE(widget, nullptr) << path;
        const engine::Vector2 at = widget->ScreenRect().center();
        eng().canvases().PointerDown(at, 0);
        eng().canvases().PointerUp(at, 0);
        Step(kFrame);
    }
};

TEST_F(RadarSchoolTest, WatchingWithNoAdvertisementReadySaysSoAndKeepsTheOffer) {
    ASSERT_FALSE(ServiceManager::IsRewardReady());
    GameplayCore::gameStartTime = engine::Time::time() - 61;  // the free minute is over
    Tap(RadarPaths::kButton);
    ASSERT_TRUE(Find(RadarPaths::kAds)->activeInHierarchy());
    Tap(RadarPaths::kAds);
    Step(kFrame, 30);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "nothing covers the school";
    EXPECT_TRUE(Find(RadarPaths::kChoices)->activeSelf()) << "the offer stays open";
    const auto* notice = static_cast<const engine::ui::Label*>(Find(HudPaths::kNotice));
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(notice->text(), "No ads available now!");
}

}  // namespace
