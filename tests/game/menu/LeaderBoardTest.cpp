/*
 * Checks how results are packed into one number, how times and made-up names are written, and how
 * the panel loads, ranks and lists players. The plain tests call static functions, while the
 * fixture tests store a result in the preferences, open or rebuild the panel and read its rows.
 * Loading is timed, so these tests move the clock with Run and look just before and just after a
 * change is due.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/foundation/DurationText.h"
#include "tests/game/menu/LeaderBoardTestBed.h"

using game::LeaderBoard;
using game::LeaderBoardPaths;
using testing_support::LeaderBoardTest;

TEST(LeaderBoardScore, EncodesNotebooksAndTimeAndDecodesWinsBelowZero) {
    // A run packs as notebooks * 1000000 + 999999 - seconds, here 7000000 + 999699. More notebooks
    // outweigh a better time, and with equal notebooks the shorter time gives the larger number.
    EXPECT_EQ(LeaderBoard::GenerateScore(7, 300), 7999699);
    EXPECT_EQ(LeaderBoard::ExtractScore(7999699), std::make_pair(7, 300));
    // A win packs as -1 - seconds, so 200 s gives -201 and 0 s gives -1. The sign alone tells a
    // win from a run.
    EXPECT_EQ(LeaderBoard::GenerateScore(-1, 200), -201);
    EXPECT_EQ(LeaderBoard::ExtractScore(-201), std::make_pair(-1, 200));
    EXPECT_EQ(LeaderBoard::ExtractScore(LeaderBoard::GenerateScore(-1, 0)), std::make_pair(-1, 0));
    // These are the largest values the packing holds: 999 * 1000000 + 0. One second more would
    // drop into the range of 998 notebooks.
    EXPECT_EQ(LeaderBoard::ExtractScore(LeaderBoard::GenerateScore(999, 999999)),
              std::make_pair(999, 999999));
}

TEST(DurationText, WritesHoursMinutesSecondsAndTheRunClock) {
    using game::DurationText::Clock;
    using game::DurationText::HoursMinutesSeconds;
    EXPECT_EQ(HoursMinutesSeconds(3725), "1h 2m 5s");
    // The hours are written even when they are 0, yet a time of zero leaves them out.
    EXPECT_EQ(HoursMinutesSeconds(205), "0h 3m 25s");
    EXPECT_EQ(HoursMinutesSeconds(0), "0m 0s");
    // 90000 s is a day of 86400 s and 3600 s more, so one hour is left.
    EXPECT_EQ(HoursMinutesSeconds(90000), "1h 0m 0s");  // whole days dropped
    // The clock shows hours only from 3600 s on, and pads each part to two digits.
    EXPECT_EQ(Clock(59), "00:59");
    EXPECT_EQ(Clock(60), "01:00");
    EXPECT_EQ(Clock(3600), "01:00:00");
    EXPECT_EQ(Clock(3725), "01:02:05");
}

TEST_F(LeaderBoardTest, RecordScoreKeepsTheBetterResultAndTheShorterOfTwoWins) {
    const std::string key = LeaderBoard::ModeKey(LeaderBoard::HIGH_SCORE_KEY, 0);
    LeaderBoard::RecordScore(0, 40);
    EXPECT_FALSE(prefs().HasKey(key)) << "a run without notebooks is never recorded";

    LeaderBoard::RecordScore(3, 90);
    // 3 notebooks in 100 s pack to 3999899, below the 3999909 of 90 s, so the first result stays.
    LeaderBoard::RecordScore(3, 100);
    EXPECT_EQ(prefs().GetInt(key), LeaderBoard::GenerateScore(3, 90));
    LeaderBoard::RecordScore(4, 500);
    EXPECT_EQ(prefs().GetInt(key), LeaderBoard::GenerateScore(4, 500));
    // The win's -201 is far below the stored 4999499 and still replaces it, so keeping the larger
    // number would not be enough. Between two wins, though, the larger number is the shorter one:
    // -151 beats -201.
    LeaderBoard::RecordScore(-1, 200);
    EXPECT_EQ(prefs().GetInt(key), -201);
    LeaderBoard::RecordScore(6, 100);
    EXPECT_EQ(prefs().GetInt(key), -201) << "a run never replaces a win";
    LeaderBoard::RecordScore(-1, 150);
    EXPECT_EQ(prefs().GetInt(key), -151) << "the shorter win is kept";
    LeaderBoard::RecordScore(-1, 250);
    EXPECT_EQ(prefs().GetInt(key), -151);

    // RecordScore takes no mode: GameMode decides which key is written, and the story's best must
    // stay as it was.
    game::GameplayCore::GameMode = 1;
    LeaderBoard::RecordScore(12, 600);
    EXPECT_EQ(prefs().GetInt(LeaderBoard::ModeKey(LeaderBoard::HIGH_SCORE_KEY, 1)), 12999399);
    EXPECT_EQ(prefs().GetInt(key), -151);
}

TEST(LeaderBoardNames, TablesAsListedAndNoNameOverFourteenCharacters) {
    EXPECT_EQ(LeaderBoard::namePrefix.size(), 57u);
    EXPECT_EQ(LeaderBoard::nameVoewl.size(), 36u);
    EXPECT_EQ(LeaderBoard::nameSuffix.size(), 28u);
    EXPECT_EQ(LeaderBoard::nameWholeWord.size(), 65u);
    EXPECT_EQ(LeaderBoard::namePrefix.back(), "str");
    EXPECT_EQ(LeaderBoard::nameSuffix.back(), "re");
    EXPECT_EQ(LeaderBoard::nameWholeWord[1], "wryy");
    EXPECT_EQ(LeaderBoard::nameWholeWord.back(), "Steve");

    engine::Random::SeedForTests(11);
    std::set<std::string> names;
    int numbered = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string name = LeaderBoard::GenerateFakePlayerName();
        ASSERT_FALSE(name.empty());
        ASSERT_LE(name.size(), 14u) << name;
        EXPECT_EQ(name.find(','), std::string::npos) << "names are stored joined with commas";
        // Searching backwards from position 0 matches only at the start. The digits begin at index
        // 7, after "Player#", and the largest number has seven of them, which makes exactly 14
        // characters.
        if (name.rfind("Player#", 0) == 0) {
            const int number = std::stoi(name.substr(7));
            EXPECT_GE(number, 42345);
            EXPECT_LT(number, 1934567);
            ++numbered;
        }
        names.insert(name);
    }
    // The tolerance lets 12 to 18 percent of the names be numbered, about 360 to 540 of the 3000.
    EXPECT_NEAR(numbered / 3000.0, 0.15, 0.03);
    EXPECT_GT(names.size(), 2000u) << "names should rarely repeat";
}

TEST_F(LeaderBoardTest, FirstOpeningSyncsWithDotsThenLaterTabsTakeATenthWithoutACheck) {
    Open();
    EXPECT_TRUE(Shown(LeaderBoardPaths::kLoading));
    EXPECT_FALSE(Shown(LeaderBoardPaths::kTopViewPort));
    EXPECT_EQ(LoadingText(), "Syncing data");
    // The ticker steps every 0.5 s: 0, 1, 2, 3, 0 dots.
    const char* expected[] = {"Syncing data", "Syncing data.", "Syncing data..", "Syncing data...",
                              "Syncing data"};
    for (const char* text : expected) {
        Run(0.5f);
        EXPECT_EQ(LoadingText(), text);
    }
    // The check answers at its first poll (0.2 s); the lists come 2.5 s later.
    Run(0.15f);
    // Five ticks and 0.15 s make 2.65 s, just short of the 2.7 s at which the lists come. The next
    // 0.1 s crosses that point.
    EXPECT_TRUE(Shown(LeaderBoardPaths::kLoading));
    Run(0.1f);
    EXPECT_FALSE(Shown(LeaderBoardPaths::kLoading));
    EXPECT_TRUE(Shown(LeaderBoardPaths::kTopViewPort));
    EXPECT_EQ(Row(LeaderBoardPaths::kTopRows, 1).txtName->text(), "Bob");

    // A later tab skips the check: without a network it still loads.
    prefs().SetString(game::Commons::kReachabilityAddressKey, "not-an-address");
    Find<engine::ui::Button>(LeaderBoardPaths::kEndlessTab)->onClick.Invoke();
    EXPECT_TRUE(Shown(LeaderBoardPaths::kLoading));
    EXPECT_FALSE(Find<engine::ui::Button>(LeaderBoardPaths::kEndlessTab)->IsInteractable());
    EXPECT_TRUE(Find<engine::ui::Button>(LeaderBoardPaths::kStoryTab)->IsInteractable());
    // The shown tab is drawn as the chosen one: lit, not dimmed.
    const auto brightness = [this](const char* tab) {
        // Multiplying by alpha makes a darker tint and a more transparent one both count as
        // dimmer.
        const engine::Color c = Find<engine::ui::Button>(tab)->CurrentTint();
        return (c.r + c.g + c.b) * c.a;
    };
    EXPECT_GT(brightness(LeaderBoardPaths::kEndlessTab), brightness(LeaderBoardPaths::kStoryTab));
    Run(0.12f);
    EXPECT_FALSE(Shown(LeaderBoardPaths::kLoading));
    EXPECT_EQ(Row(LeaderBoardPaths::kTopRows, 0).txtName->text(), "Cy");
    EXPECT_EQ(Row(LeaderBoardPaths::kTopRows, 0).txtTime->text(), "1h 2m 5s");
    // Di's time is 0 and is still written out, unlike the blank time of a player without a result.
    EXPECT_EQ(Row(LeaderBoardPaths::kTopRows, 1).txtTime->text(), "0m 0s");
}

TEST_F(LeaderBoardTest, WithoutAConnectionTheFailureMessageStaysAndTheListsStayHidden) {
    prefs().SetString(game::Commons::kReachabilityAddressKey, "not-an-address");
    Open();
    Run(2.1f);
    // The failure shows between 2.1 s and 2.3 s after opening, so the message must not be there
    // yet.
    EXPECT_NE(LoadingText(), "Sync leaderboard failed!<br>Please check your network connection");
    Run(0.2f);
    EXPECT_EQ(LoadingText(), "Sync leaderboard failed!<br>Please check your network connection");
    // 15 s would be thirty ticks of 0.5 s, and the first of them would have written the syncing
    // text over the message.
    Run(15);
    EXPECT_EQ(LoadingText(), "Sync leaderboard failed!<br>Please check your network connection")
        << "the ticker stopped";
    EXPECT_TRUE(Shown(LeaderBoardPaths::kLoading));
    EXPECT_FALSE(Shown(LeaderBoardPaths::kTopViewPort));

    // Opening again retries, with the long load since none succeeded yet.
    prefs().SetString(game::Commons::kReachabilityAddressKey, "127.0.0.1");
    // The panel is still active after the failure, so it is closed first to make Open a real
    // change.
    Close();
    Open();
    // 2.6 s and then 2.8 s lie on either side of the 2.7 s that a first successful load takes.
    Run(2.6f);
    EXPECT_TRUE(Shown(LeaderBoardPaths::kLoading));
    Run(0.2f);
    EXPECT_TRUE(Shown(LeaderBoardPaths::kTopViewPort));
}

TEST_F(LeaderBoardTest, NoStoredScoreIsUnrankedWithNoTimeAndNoNeighbours) {
    OpenOn(0);
    EXPECT_EQ(PlayerRow().txtRank->text(), "Unranked");
    EXPECT_EQ(PlayerRow().txtTime->text(), "");
    EXPECT_EQ(Find(LeaderBoardPaths::kNearbyRows)->childCount(), 0u);
    Find<engine::ui::Button>(LeaderBoardPaths::kNearMe)->onClick.Invoke();
    EXPECT_FALSE(Shown(LeaderBoardPaths::kNearby));
    // Only the start of the default name is fixed, so the full name is compared with the stored
    // one below.
    EXPECT_EQ(PlayerRow().txtName->text().rfind("Player#2", 0), 0u);
    EXPECT_EQ(prefs().GetString(LeaderBoard::PLAYER_NAME_KEY), PlayerRow().txtName->text())
        << "the default name is fixed at the first build";
}

TEST_F(LeaderBoardTest, SecondPlaceShowsItsMedalAndTheNumberOnceLoaded) {
    StoreBest(0, -1, 20);  // a win at a fifth of the estimate: 0 + 0.2 * 10
    Open();
    // One second in, the board is still loading: the rank and its medal are already set, while the
    // number stays blank. Two more seconds pass the end of the load.
    Run(1);
    game::RankItem& row = PlayerRow();
    EXPECT_EQ(row.rank, 2);
    EXPECT_TRUE(row.rankImg->activeSelf());
    EXPECT_EQ(row.rankImg->sprite().name, "medal_2");
    EXPECT_EQ(row.txtRank->text(), "");
    EXPECT_EQ(row.txtScore->text(), "Win");
    Run(2);
    EXPECT_EQ(row.txtRank->text(), "2");
    EXPECT_EQ(Row(LeaderBoardPaths::kTopRows, 0).rankImg->sprite().name, "medal_1");
}

TEST_F(LeaderBoardTest, RankEstimateFollowsTheTablesAndClampsCountsBeyondThem) {
    struct Case {
        int mode, notebooks, seconds, rank;
    } cases[] = {
        {0, 1, 50, 1000 + 4999500},  // one notebook: from bound 1 up to the far bound
        {0, 2, 25, 875},             // two: from 1000 towards 500
        {0, 3, 500, 200},            // past the estimate time: the far end
        {0, 5, 500, 200},            // five would read past the table: the last row's range
        {1, 999, 50, 350},           // endless allows 999: the last row's range, 500 to 200
    };
    // The time moves the rank along its range in proportion to the 100 s estimate. Two notebooks
    // in 25 s lie a quarter of the way from 1000 to 500, which is 875. 500 s counts as the full
    // 100 s and gives 200, and 50 s on the last row gives 500 - 150 = 350.
    for (const Case& c : cases) {
        StoreBest(c.mode, c.notebooks, c.seconds);
        // The mode is set and the data built directly, without opening the panel, so there is no
        // load to wait for.
        board->viewGameMode = c.mode;
        board->InitDataSet();
        EXPECT_EQ(PlayerRow().rank, c.rank) << c.mode << " " << c.notebooks << " " << c.seconds;
    }
}

TEST_F(LeaderBoardTest, TheSameRankKeepsItsNeighboursAndAChangedRankGetsNewOnes) {
    StoreBest(1, 3, 50);  // rank 350
    OpenOn(1);
    std::vector<std::string> first = NeighbourNames();
    // Five rows above the player, the player at index 5 and five rows below. The test stops here
    // on another count, because the rows are then read by index.
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(Row(LeaderBoardPaths::kNearbyRows, 0).rank, 345);
    EXPECT_EQ(Row(LeaderBoardPaths::kNearbyRows, 5).rank, 350);
    EXPECT_EQ(Row(LeaderBoardPaths::kNearbyRows, 5).txtRank->text(), "350");
    EXPECT_EQ(Row(LeaderBoardPaths::kNearbyRows, 10).rank, 355);
    EXPECT_EQ(Row(LeaderBoardPaths::kNearbyRows, 4).data().time, 50);
    EXPECT_EQ(Row(LeaderBoardPaths::kNearbyRows, 6).data().time, 51);
    // Two rows further down the time may have grown by another second or not, so both values are
    // right.
    const int later = Row(LeaderBoardPaths::kNearbyRows, 8).data().time;
    EXPECT_TRUE(later == 51 || later == 52);
    Find<engine::ui::Button>(LeaderBoardPaths::kNearMe)->onClick.Invoke();
    EXPECT_TRUE(Shown(LeaderBoardPaths::kNearby));
    EXPECT_FALSE(Shown(LeaderBoardPaths::kTopRows));

    Close();
    OpenOn(1);
    EXPECT_EQ(NeighbourNames(), first);

    StoreBest(1, 3, 75);  // rank 275
    // Changing to the tab builds the rows from the new best at once: 500 - 0.75 * 300 = 275. The
    // names can be read without waiting for the load to end.
    board->ChangeTab(1);
    std::vector<std::string> moved = NeighbourNames();
    int same = 0;
    // Index 5 is the player, whose name does not change with the rank, so it is left out. Up to
    // two chance repeats among the other names are let through.
    for (size_t i = 0; i < moved.size(); ++i) same += i != 5 && moved[i] == first[i];
    EXPECT_LT(same, 3);
}

TEST_F(LeaderBoardTest, PlayerNamesShowAsTypedNeverAsMarkup) {
    prefs().SetString(LeaderBoard::PLAYER_NAME_KEY, "<color=red>x");
    StoreBest(0, 3, 40);
    OpenOn(0);
    EXPECT_EQ(PlayerRow().txtName->text(), "<color=red>x");
    // The text reads the same with markup on or off, so the flag itself has to be checked, in the
    // player's row and in both lists.
    EXPECT_FALSE(PlayerRow().txtName->richText());
    EXPECT_FALSE(Row(LeaderBoardPaths::kNearbyRows, 5).txtName->richText());
    EXPECT_FALSE(Row(LeaderBoardPaths::kTopRows, 0).txtName->richText());
}
