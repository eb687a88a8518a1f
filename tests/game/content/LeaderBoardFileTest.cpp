/*
 * Tests the reader of the leader board file, which holds a story half and an endless half with an
 * estimate time, rank bounds and made-up top rows. The shipped file is checked for its shape, and
 * a table of damaged texts is checked for the field that the refusal names. File joins the two
 * halves, so a case can damage one while the other stays valid.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/content/LeaderBoardFile.h"

using namespace game;

namespace {

// The default endless half is valid, so a case that passes only a story is refused for that story
// alone.
std::string File(const std::string& story,
                 const std::string& endless = R"("estimateTime": 60, "rankBounds": [1, 90, 40], "top": [])") {
    return R"({"story": {)" + story + R"(}, "endless": {)" + endless + "}}";
}
// The bounds must fall from the second one on: 90, 40 passes, while 40, 90 is refused below at
// index 2. The first bound stands outside that order. A score of -1 is accepted here but refused
// in the endless half.
const std::string kGoodStory =
    R"("estimateTime": 60, "rankBounds": [10, 90, 40], "top": [{"name": "Ann", "score": -1, "time": 65}])";

}  // namespace

TEST(LeaderBoardFile, TheShippedBoardLoadsWithTenRowsAndABoundPerStoryNotebook) {
    auto board = LeaderBoardFile::Load(std::filesystem::path(SH_CONTENT_DIR) / LeaderBoardFile::kFileName);
    ASSERT_TRUE(board.ok()) << board.error().message;
    // Mode 0 is the story and mode 1 the endless game.
    for (int mode : {0, 1}) {
        ASSERT_TRUE(board.value().fakeTopData.ContainsKey(mode));
        const auto& rows = *board.value().fakeTopData.TryGet(mode);
        ASSERT_EQ(rows.size(), 10u);
        // Ranks count from 1 in the order of the rows.
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].rank, int(i) + 1);
        EXPECT_GT(*board.value().estimateTime.TryGet(mode), 0);
    }
    EXPECT_EQ(board.value().fakeScoreRangeReference.TryGet(0)->size(), 8u) << "a win and 1 to 7 notebooks";
}

TEST(LeaderBoardFile, RefusesWhatTheBoardCouldNotShowNamingTheField) {
    // The field is searched for inside the message, so the wording may change as long as the path
    // to the field stays.
    struct Case {
        std::string text, field;
    } cases[] = {
        {R"({"story": {)" + kGoodStory + "}}", "endless"},
        {File(R"("estimateTime": 0, "rankBounds": [10, 90], "top": [])"), "story.estimateTime"},
        {File(R"("estimateTime": 60, "rankBounds": [10], "top": [])"), "story.rankBounds"},
        {File(R"("estimateTime": 60, "rankBounds": [10, 0], "top": [])"), "story.rankBounds[1]"},
        {File(R"("estimateTime": 60, "rankBounds": [10, 90, 2.5], "top": [])"), "story.rankBounds[2]"},
        {File(R"("estimateTime": 60, "rankBounds": [10, 40, 90], "top": [])"), "story.rankBounds[2]"},
        {File(R"("estimateTime": 60, "rankBounds": [10, 90], "top": [{"name": "A", "score": 0, "time": 5}])"),
         "story.top[0].score"},
        {File(kGoodStory,
              R"("estimateTime": 60, "rankBounds": [1, 90], "top": [{"name": "A", "score": -1, "time": 5}])"),
         "endless.top[0].score"},
        {File(
             R"("estimateTime": 60, "rankBounds": [10, 90], "top": [{"name": "A_very_long_name", "score": 2, "time": 5}])"),
         "story.top[0].name"},
        {File(
             R"("estimateTime": 60, "rankBounds": [10, 90], "top": [{"name": "A", "score": 2, "time": -1}])"),
         "story.top[0].time"},
        {File(
             R"("estimateTime": 60, "rankBounds": [10, 90], "top": [{"name": "A", "score": 2, "time": 1000000}])"),
         "story.top[0].time"},
        {File(kGoodStory + R"(, "rank": 3)"), "story.rank"},
    };
    for (const Case& c : cases) {
        auto result = LeaderBoardFile::Parse(c.text);
        ASSERT_FALSE(result.ok()) << c.text;
        EXPECT_NE(result.error().message.find("leaderboard.json"), std::string::npos)
            << result.error().message;
        EXPECT_NE(result.error().message.find(c.field), std::string::npos) << result.error().message;
    }
    // The shared good parts must load, or the cases above could be refused for something they did
    // not mean to break.
    EXPECT_TRUE(LeaderBoardFile::Parse(File(kGoodStory)).ok());
}
