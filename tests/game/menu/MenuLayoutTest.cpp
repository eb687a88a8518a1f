// Every screen of the main menu on every screen shape a phone or a window
// has: nothing sticks out of the screen, and no two shown siblings overlap
// (the controls of one window, the parts of one button; see SiblingFaults).
// Layers meant to lie over or under others are not overlaps: a window's dim
// backdrop and the window over the menu, a button's face under its caption,
// and the few named below (the hallway's scenery, the lock over its card,
// the leaderboard's loading cover over its lists, an article's count in its
// picture's corner).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/Expulsion.h"
#include "game/menu/ItemInStore.h"
#include "game/menu/LeaderBoardBuilder.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/game/support/ScreenLayout.h"

using namespace game;
using testing_support::MenuTest;

namespace {

// `*` stands for any run of characters.
bool Glob(const char* pattern, const char* text) {
    if (*pattern == '\0') return *text == '\0';
    if (*pattern == '*') return Glob(pattern + 1, text) || (*text != '\0' && Glob(pattern, text + 1));
    return *pattern == *text && Glob(pattern + 1, text + 1);
}

struct Layered {
    const char* over;
    const char* under;
};
constexpr Layered kMeantToOverlap[] = {
    // The hallway behind the menu.
    {"Floor", "*"},
    {"Lockers/*", "*"},
    {MenuPaths::kEndlessLock, MenuPaths::kEndless},
    // The name field takes the name's place while renaming.
    {MenuPaths::kNameField, MenuPaths::kName},
    {"*/Slider/Handle", "*/Slider/Fill"},
    // A medal stands in for the top three's rank number.
    {"*/Row/Medal", "*/Row/Rank"},
    {"StorePanel/Window/Articles/*/Left", "StorePanel/Window/Articles/*/Icon"},
    {LeaderBoardPaths::kLoading, "LeaderBoard/Window/*/Rows"},
};

bool MeantToOverlap(const std::string& a, const std::string& b) {
    for (const Layered& pair : kMeantToOverlap)
        if (Glob(pair.over, a.c_str()) && Glob(pair.under, b.c_str())) return true;
    return false;
}

class MenuLayoutTest;
struct MenuState {
    const char* name;
    void (MenuLayoutTest::*open)();
};

class MenuLayoutTest : public MenuTest, public ::testing::WithParamInterface<MenuState> {
  public:
    void MainMenu() {}
    void Renaming() { Tap(MenuPaths::kRename); }
    void StartPopup() { Tap(MenuPaths::kStory); }
    void Settings() { Tap(MenuPaths::kSettingsButton); }
    void StoreOn(const char* article) {
        Tap(MenuPaths::kStoreButton);
        Tap(Article(article));
    }
    void StoreWithAnArticleSelected() { StoreOn("Soda"); }
    void StoreWithTheExpulsionHeldAndANotice() {
        Expulsion::SetPending();
        StoreOn("Expulsion");
        menu->notice->Notice("A notice as long as the store has to tell, on one line", -1);
    }
    void StoreWithAnArticleNotForSale() {
        menu->gameObject()
            .transform()
            .Find("Article Key")
            ->gameObject()
            .GetComponent<ItemInStore>()
            ->IsCannotBuy = true;
        StoreOn("Key");
    }
    void LeaderboardLoading() { Tap(MenuPaths::kLeaderboardButton); }
    void LeaderboardTop() {
        Tap(MenuPaths::kLeaderboardButton);
        Run(3);
    }
    void LeaderboardNearby() {
        // Ranked, so the board has neighbours to show.
        prefs().SetInt(LeaderBoard::ModeKey(LeaderBoard::HIGH_SCORE_KEY, 0),
                       LeaderBoard::GenerateScore(3, 300));
        LeaderboardTop();
        Tap(LeaderBoardPaths::kNearMe);
        Run(3);
        EXPECT_TRUE(Shown(LeaderBoardPaths::kNearby));
    }
};

#define STATE(name) \
    { #name, &MenuLayoutTest::name }
const MenuState kStates[] = {
    STATE(MainMenu),
    STATE(Renaming),
    STATE(StartPopup),
    STATE(Settings),
    STATE(StoreWithAnArticleSelected),
    STATE(StoreWithTheExpulsionHeldAndANotice),
    STATE(StoreWithAnArticleNotForSale),
    STATE(LeaderboardLoading),
    STATE(LeaderboardTop),
    STATE(LeaderboardNearby),
};
#undef STATE

}  // namespace

TEST_P(MenuLayoutTest, NothingOverlapsOrIsCutOffOnAnyScreenShape) {
    Open();
    (this->*GetParam().open)();
    for (const testing_support::ScreenShape& shape : testing_support::kScreenShapes)
        EXPECT_EQ(testing_support::SiblingFaults(canvas(), shape, MeantToOverlap), std::vector<std::string>{})
            << "on a " << shape.name << " screen";
    EXPECT_EQ(testing_support::SizeFaults(canvas(), testing_support::kUprightPhone),
              std::vector<std::string>{})
        << "readable and pressable on a phone held upright";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, MenuLayoutTest, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<MenuState>& info) { return info.param.name; });
