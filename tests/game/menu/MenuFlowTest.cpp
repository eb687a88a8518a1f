// The menu's way into a run, its settings window, the rename panel and the
// lock over the endless mode.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/foundation/SignalHub.h"
#include "game/hud/CaptionBar.h"
#include "game/menu/LeaderBoardBuilder.h"
#include "game/menu/Rename.h"
#include "game/menu/SettingPopup.h"
#include "game/quiz/SelectableBox.h"
#include "game/run/UserConfig.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/menu/MenuFixture.h"

using namespace game;
using engine::Time;
using testing_support::MenuTest;

namespace {

// Where the leaderboard keeps the story's best result.
constexpr const char* kStoryBest = "high_score_0";

class MenuFlowTest : public MenuTest {
  protected:
    // The camera speed is a static that the settings test changes, so it is put back for the tests
    // that follow.
    ~MenuFlowTest() override { UserConfig::CameraSensitive = UserConfig::kDefaultCameraSensitive; }
};

// Counts raises of the music switch.
class MusicSwitchCounter : public engine::Component {
  public:
    int raised = 0;
    // The listener is added in Start, so a step has to pass after the component is made before
    // raises are counted. The signal is static and outlives the component, so OnDestroy must take
    // the listener off again.
    void Start() override { SignalHub::OnBGMSwitch.AddListener(this, &MusicSwitchCounter::Count); }
    void OnDestroy() override { SignalHub::OnBGMSwitch.RemoveListener(this, &MusicSwitchCounter::Count); }
    void Count() { ++raised; }
};

}  // namespace

TEST_F(MenuFlowTest, AModeChosenAndThePopupClosedStaysChosen) {
    Open();
    EXPECT_FALSE(Shown(MenuPaths::kStartPopup));
    // 5000000 is the lowest score that still means five notebooks, enough to open the endless
    // mode. The menu is destroyed and built again after it, so that it takes up the new score.
    prefs().SetInt(kStoryBest, 5000000);
    engine::Destroy(&menu->gameObject());
    Step(1.f / 60);
    Open();  // the endless mode is open now
    Tap(MenuPaths::kEndless);
    EXPECT_TRUE(Shown(MenuPaths::kStartPopup));
    EXPECT_EQ(Text(MenuPaths::kPopupMode), "Endless mode");
    EXPECT_EQ(Text(MenuPaths::kPopupDescription), MainMenu::kEndlessDescription);
    Tap(MenuPaths::kClosePopup);
    EXPECT_FALSE(Shown(MenuPaths::kStartPopup));
    // Closing the popup only hides it: the mode chosen by the press on the card stays set until
    // the other card is pressed.
    EXPECT_EQ(GameplayCore::GameMode, 1);
    Tap(MenuPaths::kStory);
    EXPECT_EQ(Text(MenuPaths::kPopupMode), "Story mode");
    EXPECT_EQ(Text(MenuPaths::kPopupDescription), MainMenu::kStoryDescription);
    EXPECT_EQ(GameplayCore::GameMode, 0);
}

TEST_F(MenuFlowTest,
       StartingFadesTheCoverInOnRealTimeThenStopsTimeLoadsTheGameAndRunsAgainAfterTheInterstitial) {
    bool gameBuilt = false;
    eng().RegisterScene(GameScenes::kGameScene, {"Game", [&gameBuilt](engine::Scene&) { gameBuilt = true; }});
    Start();
    Open();
    EXPECT_FALSE(Shown(MenuPaths::kLoading));
    Tap(MenuPaths::kStory);
    Tap(MenuPaths::kStart);
    EXPECT_TRUE(Shown(MenuPaths::kLoading));
    // The cover is active from the first moment but still clear, and its alpha rises from there.
    EXPECT_FLOAT_EQ(Alpha(MenuPaths::kLoading), 0);
    // With the scale at 0, scaled time stands still, so the alpha can only rise if the fade counts
    // real time. The scale goes back to 1 before the rest of the fade, so the last check sees what
    // the start itself leaves behind.
    Time::SetTimeScale(0);  // the fade runs on real time
    Run(0.1f);
    EXPECT_GT(Alpha(MenuPaths::kLoading), 0.2f);
    EXPECT_LT(Alpha(MenuPaths::kLoading), 0.8f);
    Time::SetTimeScale(1);
    Run(0.2f);
    EXPECT_TRUE(gameBuilt);
    // With no interstitial loaded yet its callback came at once.
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(MenuFlowTest, SettingsShowTheStoredSwitchesWithoutChangingThemAndKeepTheCameraSpeedOnClosing) {
    // The keys store muting while the toggles show sound, so a stored 1 appears as a toggle that
    // is off.
    prefs().SetInt(GameplayCore::MuteBGMKey, 1);
    Open();
    // The counter listens before the window opens, so a switch raised while the toggles are being
    // filled in would show in the count.
    auto* counter = Make("Counter")->AddComponent<MusicSwitchCounter>();
    Step(1.f / 60);
    Tap(MenuPaths::kSettingsButton);
    Step(1.f / 60);
    ASSERT_TRUE(Shown(MenuPaths::kSettingsPanel));
    EXPECT_FALSE(Find<engine::ui::Toggle>(MenuPaths::kMusic)->isOn());
    EXPECT_TRUE(Find<engine::ui::Toggle>(MenuPaths::kSfx)->isOn());
    EXPECT_EQ(counter->raised, 0);
    EXPECT_EQ(prefs().GetInt(GameplayCore::MuteBGMKey, 0), 1);
    // The speed runs from 0.05 to 0.35, and (0.2 - 0.05) / 0.3 is 0.5.
    EXPECT_NEAR(Find<engine::ui::Slider>(MenuPaths::kCameraSpeed)->value(), 0.5f, 1e-5f) << "0.2 is half way";

    Tap(MenuPaths::kMusic);
    // The fallback passed here is the opposite of the expected value, so a missing key can't pass
    // for a stored one. The reads after the other switches do the same.
    EXPECT_EQ(prefs().GetInt(GameplayCore::MuteBGMKey, 1), 0);
    EXPECT_EQ(counter->raised, 1);
    Tap(MenuPaths::kSfx);
    EXPECT_EQ(prefs().GetInt(GameplayCore::MuteSFXKey, 0), 1);
    EXPECT_FALSE(Find<engine::ui::Toggle>(MenuPaths::kCaptions)->isOn()) << "captions are off by default";
    Tap(MenuPaths::kCaptions);
    EXPECT_EQ(prefs().GetInt(UserConfig::CaptionsKey, 0), 1);
    EXPECT_FALSE(Find<engine::ui::Toggle>(MenuPaths::kColourLabels)->isOn())
        << "colour labels are off by default";
    Tap(MenuPaths::kColourLabels);
    EXPECT_EQ(prefs().GetInt(UserConfig::ColourLabelsKey, 0), 1);
    Tap(MenuPaths::kCloseSettings);
    // Opening the window a second time shows the switches as they were saved by the presses
    // before.
    Tap(MenuPaths::kSettingsButton);
    EXPECT_TRUE(Find<engine::ui::Toggle>(MenuPaths::kColourLabels)->isOn()) << "shown as stored";

    struct Case {
        float slider, sensitivity;
    };
    // The middle and both ends of the slider are tried. The speed is checked after closing, which
    // is when it must be stored, and the window is opened again for the next round.
    for (const Case c : {Case{0.5f, 0.2f}, Case{1, 0.35f}, Case{0, 0.05f}}) {
        Find<engine::ui::Slider>(MenuPaths::kCameraSpeed)->SetValue(c.slider);
        Tap(MenuPaths::kCloseSettings);
        EXPECT_FALSE(Shown(MenuPaths::kSettingsPanel));
        EXPECT_NEAR(UserConfig::CameraSensitive, c.sensitivity, 1e-5f);
        EXPECT_NEAR(prefs().GetFloat(UserConfig::CameraSensitiveKey, 0), c.sensitivity, 1e-5f);
        Tap(MenuPaths::kSettingsButton);
    }
}

TEST_F(MenuFlowTest, TheResolutionTakesEffectAtOnceInStepsOfFiveAndIsKeptOnClosing) {
    // The resolution is static too, so the test sets the default at its start and puts it back at
    // its end.
    UserConfig::Resolution = UserConfig::kDefaultResolution;
    Open();
    Step(1.f / 60);
    Tap(MenuPaths::kSettingsButton);
    Step(1.f / 60);
    EXPECT_EQ(Text(MenuPaths::kResolutionValue), "50%");
    struct Case {
        float slider, resolution;
        const char* shown;
    };
    // The slider covers 50% to 100%, and the result goes to the nearest step of 5%. 0.52 gives
    // 0.76, which becomes 0.75, and 0.31 gives 0.655, which becomes 0.65.
    for (const Case c :
         {Case{0, 0.5f, "50%"}, Case{1, 1, "100%"}, Case{0.52f, 0.75f, "75%"}, Case{0.31f, 0.65f, "65%"}}) {
        Find<engine::ui::Slider>(MenuPaths::kResolution)->SetValue(c.slider);
        // Read while the window is still open, because the resolution must follow the slider
        // without waiting for the close.
        EXPECT_NEAR(UserConfig::Resolution, c.resolution, 1e-5f) << c.slider;
        EXPECT_EQ(Text(MenuPaths::kResolutionValue), c.shown);
    }
    Tap(MenuPaths::kCloseSettings);
    EXPECT_NEAR(prefs().GetFloat(UserConfig::ResolutionKey, 0), 0.65f, 1e-5f);
    // A stored value no slider gives is read within the range.
    for (const float stored : {3.f, 0.1f}) {
        // 3 lies above the range and 0.1 below it. What counts is the scale handed out after
        // loading, so the check reads that and not the stored number.
        prefs().SetFloat(UserConfig::ResolutionKey, stored);
        UserConfig::Load();
        const float scale = UserConfig::ResolutionScale();
        EXPECT_TRUE(scale >= UserConfig::kMinResolution && scale <= UserConfig::kMaxResolution) << stored;
    }
    UserConfig::Resolution = UserConfig::kDefaultResolution;
}

TEST_F(MenuFlowTest, RenamingSwapsTheButtonsAndStoresTheTextAsTypedEvenWhenEmpty) {
    prefs().SetString(Rename::kNameKey, "Old name");
    Open();
    EXPECT_EQ(Text(MenuPaths::kName), "Old name");
    EXPECT_FALSE(Shown(MenuPaths::kNameField));
    Tap(MenuPaths::kRename);
    // The pointer is kept for the second renaming below, which uses the same field again.
    auto* field = Find<engine::ui::InputField>(MenuPaths::kNameField);
    EXPECT_TRUE(Shown(MenuPaths::kNameField));
    EXPECT_FALSE(Shown(MenuPaths::kRename));
    EXPECT_TRUE(Shown(MenuPaths::kConfirmName));
    EXPECT_EQ(field->text(), "Old name");
    EXPECT_TRUE(field->isFocused()) << "the keyboard goes to the field";
    // The typed text lands behind the old name, and its spaces and tag must come through
    // unchanged. Enter then confirms as the button does.
    canvas().TextInput(" <color=red>x ");
    canvas().KeyDown(engine::ui::EditKey::Enter);
    EXPECT_FALSE(Shown(MenuPaths::kNameField));
    EXPECT_TRUE(Shown(MenuPaths::kRename));
    EXPECT_EQ(prefs().GetString(Rename::kNameKey, ""), "Old name <color=red>x ");
    EXPECT_EQ(Text(MenuPaths::kName), "Old name <color=red>x ") << "shown as typed";

    Tap(MenuPaths::kRename);
    field->SetText("");
    Tap(MenuPaths::kConfirmName);
    // The fallback "unset" tells a stored empty name from a key that was not written.
    EXPECT_EQ(prefs().GetString(Rename::kNameKey, "unset"), "");
    EXPECT_FALSE(Shown(MenuPaths::kConfirmName));
}

TEST_F(MenuFlowTest, TheEndlessLockOpensAtFiveStoryNotebooksOrAStoryWin) {
    struct Case {
        int storedScore;
        bool locked;
    };
    // 4 notebooks in 300 s pack to 4999699 and 5 to 5999699, on either side of the 5000000 where
    // five notebooks begin. The win is -201, below that limit and even below the empty score, so
    // it needs a rule of its own to open the mode.
    const Case cases[] = {
        {0, true},                           // nothing recorded
        {4 * 1000000 + 999999 - 300, true},  // 4 notebooks
        {5 * 1000000 + 999999 - 300, false},
        {-1 - 200, false},  // a win in 200 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedScore);
        // The score is stored before the menu is built, and each round ends by destroying its
        // menu, so each case is judged on a new one.
        prefs().SetInt(kStoryBest, c.storedScore);
        Open();
        EXPECT_EQ(Shown(MenuPaths::kEndlessLock), c.locked);
        if (c.locked) {
            const auto* lock = Find<engine::ui::Image>(MenuPaths::kEndlessLock);
            // The lock covers the whole card. The tap below goes to the centre of the card as a
            // pointer press on the screen, so whatever lies on top there receives it.
            EXPECT_EQ(lock->ScreenRect(), Find(MenuPaths::kEndless)->ScreenRect());
            EXPECT_EQ(lock->color().a, 1) << "the card's own title must not show through";
        }
        Tap(MenuPaths::kEndless);
        EXPECT_EQ(Shown(MenuPaths::kStartPopup), !c.locked) << "the lock takes the press";
        engine::Destroy(&menu->gameObject());
        Step(1.f / 60);
    }
}

TEST_F(MenuFlowTest, TheRanksButtonOpensTheLeaderboardOnTheStoryTabAndItsCloseButtonShutsIt) {
    Open();
    EXPECT_FALSE(Shown(LeaderBoardPaths::kPanel));
    Tap(MenuPaths::kLeaderboardButton);
    EXPECT_TRUE(Shown(LeaderBoardPaths::kLoading));
    // 3 s is longer than a first load of the lists takes, so they have replaced the loading text
    // by then.
    Run(3);
    ASSERT_TRUE(Shown(LeaderBoardPaths::kTopViewPort));
    auto* top = dynamic_cast<RankItem*>(Find(LeaderBoardPaths::kTopRows)->GetChild(0));
    ASSERT_NE(top, nullptr);
    // Ann leads the story list and Cy the endless one, so this name proves which tab was opened.
    EXPECT_EQ(top->txtName->text(), "Ann") << "the story's top list";
    Tap(LeaderBoardPaths::kClose);
    EXPECT_FALSE(Shown(LeaderBoardPaths::kPanel));
    EXPECT_TRUE(Shown(MenuPaths::kStory)) << "back to the menu under it";
}

TEST_F(MenuFlowTest, WhatTheAppHasToTellIsSaidOnceOnTheNextMenu) {
    // The message is left before a menu exists and has to wait for the next one to open.
    MainMenu::TellAtNextOpening("No sound device found: playing without sound");
    Open();
    Run(0.5f);
    EXPECT_TRUE(Shown(MenuPaths::kNotice));
    EXPECT_EQ(Text(MenuPaths::kNotice), "No sound device found: playing without sound");
    // Together with the half second before, this runs past the whole time the notice is shown.
    Run(MainMenu::kOpeningNoticeSeconds);
    EXPECT_FALSE(Shown(MenuPaths::kNotice));
    engine::Destroy(&menu->gameObject());
    Step(1.f / 60);
    // A second menu is built without a new message, so a notice here could only be the old one
    // told again.
    Open();
    Run(0.5f);
    EXPECT_FALSE(Shown(MenuPaths::kNotice)) << "once";
}

TEST_F(MenuFlowTest, EachWindowOfTheButtonRowIsCountedInAnalyticsAsItOpens) {
    Start();
    // The service has to be running before the first press, so that no event is raised ahead of
    // it.
    WaitForAnalytics();
    const std::pair<const char*, const char*> buttons[] = {
        {MenuPaths::kStoreButton, MenuBuilder::kStoreOpenedEvent},
        {MenuPaths::kLeaderboardButton, MenuBuilder::kLeaderboardOpenedEvent},
        {MenuPaths::kSettingsButton, MenuBuilder::kSettingsOpenedEvent},
    };
    std::vector<std::string> expected;
    for (const auto& [button, event] : buttons) {
        // Each button gets a new menu, so its press can't land on a window the one before left
        // open.
        Open();
        Tap(button);
        expected.push_back(event);
        engine::Destroy(&menu->gameObject());
        Step(1.f / 60);
    }
    // The whole list is compared, so an event sent twice, out of order or in addition fails as
    // well as a missing one.
    EXPECT_EQ(AnalyticsEventNames(), expected);
}
