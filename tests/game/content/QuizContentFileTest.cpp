// The quiz's content file: the shipped one holds to the rules, and a file
// that breaks one is refused with a message naming the place and the rule.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/content/QuizContentFile.h"
#include "game/quiz/Art.h"

namespace {

using game::QuizContentFile::Parse;
using Json = nlohmann::json;

// Reads the file from disk again on every call, so a caller can spoil the result without touching
// another case's copy. If the file cannot be opened the text stays empty, and Json::parse throws
// on that.
Json Shipped() {
    std::ifstream in(game::QuizContentFile::DefaultPath());
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

TEST(QuizContentFile, TheShippedQuizIsFairToThePlayer) {
    auto loaded = game::QuizContentFile::Load(game::QuizContentFile::DefaultPath());
    // Asserted, not just expected, because value() is read straight after.
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    const game::QuizContent& quiz = loaded.value();
    // The notebook count and the box sprite are pinned exactly while the rest are lower bounds: a
    // fifth colour can pass here, a fifth notebook cannot.
    EXPECT_EQ(quiz.notebooks.size(), 4u);
    EXPECT_GE(quiz.colors.size(), 4u);
    EXPECT_GE(quiz.shapes.size(), 4u);
    EXPECT_FALSE(quiz.artFamilies.empty());
    EXPECT_GE(quiz.match2Families.size(), 2u);
    EXPECT_EQ(quiz.match2BoxSprite.name, "square");
}

TEST(QuizContentFile, AFileThatBreaksARuleIsRefusedWithThePlaceAndTheRule) {
    struct Case {
        std::function<void(Json&)> breakIt;
        std::string message;
    };
    // The edits lean on what the file holds. Red and Teal appear in the expected messages, and
    // circle and Math must already stand in an entry other than the second for the copies to
    // clash, so renaming any of these in the quiz means changing the cases too.
    const std::vector<Case> cases = {
        {[](Json& j) { j["colours"][1]["colour"] = "#E63A36"; },
         "quiz.json: colours[1].colour: too close to Red to tell apart at a glance"},
        {[](Json& j) { j["colours"][2]["name"] = "Red"; },
         "quiz.json: colours[2].name: \"Red\" is listed twice"},
        {[](Json& j) { j["artFamilies"][0]["colours"][2] = j["artFamilies"][0]["colours"][0]; },
         "quiz.json: artFamilies[0].colours[2]: the same colour is in the family twice"},
        {[](Json& j) { j["artFamilies"][0]["colours"][1] = "#800000"; },
         "quiz.json: artFamilies[0].colours[1]: too far from the family's pure colour to pass for it"},
        {[](Json& j) { j["artFamilies"][0]["colours"][1] = "#GG0000"; },
         "quiz.json: artFamilies[0].colours[1]: expected a colour written #RRGGBB or #RRGGBBAA"},
        {[](Json& j) { j["artFamilies"][1]["colours"] = Json::array({"#00FF00"}); },
         "quiz.json: artFamilies[1].colours: a family needs at least 2 colours"},
        {[](Json& j) {
             auto& colours = j["match2Families"][0]["colours"];
             // The three entries are copied into a new array before it replaces the old one, so
             // they are still there to read. Three is one short of the required four.
             colours = Json::array({colours[0], colours[1], colours[2]});
         },
         "quiz.json: match2Families[0].colours: a family needs at least 4 colours"},
        {[](Json& j) { j["match2Families"][1]["colours"] = j["match2Families"][0]["colours"]; },
         "quiz.json: match2Families[1]: its pure colour is too close to Teal's to tell apart at a glance"},
        {[](Json& j) {
             j["shapes"] = Json::array({j["shapes"][0], j["shapes"][1], j["shapes"][2]});
         },
         "quiz.json: shapes: the colour quiz shows four different shapes, so it needs at least four"},
        {[](Json& j) { j["shapes"][1]["sprite"] = "circle"; },
         "quiz.json: shapes[1].sprite: \"circle\" is used by two shapes"},
        {[](Json& j) { j["notebooks"][1]["subject"] = "Math"; },
         "quiz.json: notebooks[1].subject: each subject is listed once"},
        {[](Json& j) { j["notebooks"] = Json::array(); },
         "quiz.json: notebooks: the think pad needs at least one subject"},
        {[](Json& j) { j["match2BoxSprite"] = ""; }, "quiz.json: match2BoxSprite: must not be empty"},
    };
    for (const Case& c : cases) {
        Json broken = Shipped();
        c.breakIt(broken);
        auto loaded = Parse(broken.dump());
        ASSERT_FALSE(loaded.ok()) << c.message;
        // The whole message is compared, so the prefix, the path and its zero-based index count as
        // much as the rule's wording.
        EXPECT_EQ(loaded.error().message, c.message);
    }
    // Names the reader itself checks: unknown subjects and keys nobody reads.
    Json unknown = Shipped();
    unknown["notebooks"][0]["subject"] = "Music";
    // Only the place is looked for, so the rest of this message may be reworded freely.
    EXPECT_NE(Parse(unknown.dump()).error().message.find("notebooks[0].subject"), std::string::npos);
    Json typo = Shipped();
    // The right key stays beside the misspelt one, so the refusal cannot come from a missing
    // colour list.
    typo["colors"] = typo["colours"];
    EXPECT_NE(Parse(typo.dump()).error().message.find("colors"), std::string::npos);
}

}  // namespace
