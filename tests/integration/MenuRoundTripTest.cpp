// From the menu into the school and back, the way the game goes: the menu is
// built anew on every visit while the globals of the first one stay, and a
// second run starts as the first did.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/hud/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuPaths.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"
#include "game/services/ServiceManager.h"
#include "game/widgets/ScreenCanvas.h"
#include "tests/integration/GameSceneFixture.h"

using namespace game;

namespace {

class MenuRoundTripTest : public testing_support::GameSceneTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(content_);
        GameScenes::Register(eng(), content_);
        ASSERT_TRUE(eng().LoadScene(GameScenes::kMenuScene));
        Step(1.f / 60);
    }
    void TearDown() override { GameplayCore::GameMode = 0; }

    MainMenu* Menu() {
        auto menus = eng().FindObjectsOfType<MainMenu>();
        return menus.size() == 1 ? menus.front() : nullptr;
    }
    void Tap(const char* path) {
        MainMenu* menu = Menu();
        ASSERT_NE(menu, nullptr);
        engine::ui::Canvas& canvas = menu->gameObject().GetComponent<ScreenCanvas>()->canvas();
        engine::ui::Widget* widget = canvas.root().Find(path);
        ASSERT_NE(widget, nullptr) << path;
        canvas.UpdateLayout();
        const engine::Vector2 at = widget->ScreenRect().center();
        eng().canvases().PointerDown(at, 0);
        eng().canvases().PointerUp(at, 0);
    }
    // Steps until the run's HUD is up, or a few seconds have gone.
    bool RunStarted() {
        for (int frame = 0; frame < 300 && !(UIManager::Instance() && PlayerController::Player()); ++frame)
            Step(1.f / 60);
        return UIManager::Instance() && PlayerController::Player();
    }
};

}  // namespace

TEST_F(MenuRoundTripTest, ARunStartedFromTheMenuLeadsBackToAFreshMenuAndTheNextRunStartsAlike) {
    GlobalData* globals = GlobalData::Instance();
    ServiceManager* services = ServiceManager::Instance;
    ASSERT_NE(globals, nullptr);
    ASSERT_NE(services, nullptr);

    Tap(MenuPaths::kEndless);  // locked: the lock takes the press
    EXPECT_EQ(GameplayCore::GameMode, 0);
    Tap(MenuPaths::kStory);
    Tap(MenuPaths::kStart);
    ASSERT_TRUE(RunStarted());
    EXPECT_EQ(Menu(), nullptr) << "the menu went with its scene";
    EXPECT_EQ(engine::Time::timeScale(), 1) << "no interstitial was ready, so time runs at once";

    UIManager::Instance()->LoadScene(GameScenes::kMenuScene);
    for (int frame = 0; frame < 60 && !Menu(); ++frame) Step(1.f / 60);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(PlayerController::Player(), nullptr) << "the school went with its scene";
    EXPECT_EQ(eng().FindObjectsOfType<GlobalData>().size(), 1u) << "the menu's second copy removes itself";
    EXPECT_EQ(GlobalData::Instance(), globals);
    EXPECT_EQ(ServiceManager::Instance, services);
    Step(1.f / 60);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    ASSERT_NE(Menu()->selectingItem(), nullptr) << "the default article is selected again";

    Tap(MenuPaths::kStory);
    Tap(MenuPaths::kStart);
    EXPECT_TRUE(RunStarted());
}
