// The pair-matching subject: the boxes of a simple and of a hard question,
// picking pairs, vanishing, and a notebook answered by matching on screen.
#include <map>
#include <set>

#include "engine/storage/Prefs.h"
#include "game/quiz/Art.h"
#include "game/quiz/Match2.h"
#include "game/run/UserConfig.h"
#include "tests/game/quiz/QuizTestBed.h"

namespace {

using engine::Color;
using game::GameplayCore;
using game::Match2;
using game::SelectableBox;

// Each test opens a notebook on a pad built with only the pair-matching subject and works from the
// colours the boxes show. Pairs groups the boxes on screen by colour, Match taps the two boxes of
// a group, and Confirm moves on to the next question. Groups belong to the question they were read
// from, so they are read again after a confirm. A matched box is recognised by its alpha of 0.
constexpr const char* kPanel = "ThinkPad/Board/Match2/";

class QuizMatch2Test : public quiz_test::QuizTest {
  protected:
    QuizMatch2Test() { BuildPad({game::SubjectKind::Match2}); }

    Match2& Open() { return OpenSubject<Match2>(StartedNotebook()); }
    void Confirm() { TapPath(std::string(kPanel) + "Confirm"); }
    std::vector<SelectableBox*> Boxes() { return GridBoxes(kPanel); }
    static Color Shown(const SelectableBox* box) { return box->image->color(); }
    // The boxes on screen grouped by the colour they show, in grid order.
    std::vector<std::vector<SelectableBox*>> Pairs() {
        // Colours are compared exactly, so near shades fall into separate groups. Groups stand in
        // the order their colour first appears, which makes pairs[0][0] the first box of the grid.
        std::vector<std::vector<SelectableBox*>> pairs;
        for (SelectableBox* box : Boxes()) {
            auto same =
                std::find_if(pairs.begin(), pairs.end(), [&](auto& p) { return Shown(p[0]) == Shown(box); });
            if (same == pairs.end())
                pairs.push_back({box});
            else
                same->push_back(box);
        }
        return pairs;
    }
    // "AABB" style: the grid's colours in order, a letter per colour.
    std::string Pattern() {
        std::string pattern;
        std::vector<Color> seen;
        for (const SelectableBox* box : Boxes()) {
            auto it = std::find(seen.begin(), seen.end(), Shown(box));
            // Takes the iterator that insert returns, because growing the vector may invalidate
            // older ones. Its distance from the start picks the letter: red, blue, blue, red reads
            // as ABBA.
            if (it == seen.end()) it = seen.insert(seen.end(), Shown(box));
            pattern.push_back(static_cast<char>('A' + (it - seen.begin())));
        }
        return pattern;
    }
    // The first tap makes the box the held pick, and the second is compared with it.
    void Match(const std::vector<SelectableBox*>& pair) {
        Tap(pair[0]);
        Tap(pair[1]);
    }
};

TEST_F(QuizMatch2Test, ASimpleQuestionShowsTwoPairsOfPureColoursMixedByOneMove) {
    Match2& match2 = Open();
    std::set<std::string> patterns;
    // Both arrangements have to turn up for the final comparison to pass, hence the many rounds.
    for (int round = 0; round < 40; ++round) {
        if (round > 0) match2.SetupNewQuestion();
        ASSERT_EQ(Boxes().size(), 4u);
        EXPECT_EQ(game::ResponsiveGridLayout::Of(Find(std::string(kPanel) + "Grid"))->columns, 2);
        patterns.insert(Pattern());
        for (const auto& pair : Pairs()) {
            ASSERT_EQ(pair.size(), 2u);
            EXPECT_TRUE(std::any_of(content.match2Families.begin(), content.match2Families.end(),
                                    [&](const auto& f) { return f.Value.front() == Shown(pair[0]); }))
                << "a family's pure colour";
        }
    }
    EXPECT_EQ(patterns, (std::set<std::string>{"AABB", "ABBA"}));  // A A B B, or B A A B read as ABBA
}

TEST_F(QuizMatch2Test, AMismatchLetsGoOfTheFirstPickAndTheNextTapStartsANewPair) {
    Match2& match2 = Open();
    const auto pairs = Pairs();
    // Boxes from two different groups, so their colours are sure to differ.
    SelectableBox* a = pairs[0][0];
    SelectableBox* b = pairs[1][0];
    Tap(a);
    EXPECT_TRUE(a->IsSelecting());
    EXPECT_TRUE(a->tick->activeSelf());
    Tap(b);
    EXPECT_FALSE(a->IsSelecting());
    EXPECT_FALSE(a->tick->activeSelf());
    EXPECT_FALSE(b->IsSelecting()) << "the second pick is never ticked";
    // The mismatch clears the held pick, so the next tap on b is a first pick and not a comparison
    // with a.
    EXPECT_EQ(match2.selectingBox.Get(), nullptr);
    EXPECT_EQ(a->Alpha(), 1);
    EXPECT_EQ(b->Alpha(), 1);
    Tap(b);
    EXPECT_EQ(match2.selectingBox.Get(), b);
}

TEST_F(QuizMatch2Test, MatchingBothPairsIsRightAndAPairLeftIsWrong) {
    Match2& match2 = Open();
    auto pairs = Pairs();
    Match(pairs[0]);
    EXPECT_EQ(pairs[0][0]->Alpha(), 0);
    EXPECT_EQ(pairs[0][1]->Alpha(), 0);
    // One matched pair is not enough while the other is still on screen.
    EXPECT_FALSE(match2.ValidateAnswer());
    Match(pairs[1]);
    Confirm();
    // The confirm brought a new question, so the old groups no longer describe the grid.
    pairs = Pairs();
    Match(pairs[0]);
    Confirm();
    // The third mark is empty because that question has not been answered yet.
    EXPECT_EQ(Marks(match2), (std::vector<std::string>{"check", "cross", ""}));
}

TEST_F(QuizMatch2Test, AHeldBoxTappedAgainVanishesAloneAndItsPartnerCanStillMatchIt) {
    Match2& match2 = Open();
    const auto pairs = Pairs();
    Tap(pairs[0][0]);
    // The second tap compares the box with itself; the colours are equal, so it counts as a match
    // and only this box vanishes.
    Tap(pairs[0][0]);
    EXPECT_EQ(pairs[0][0]->Alpha(), 0);
    EXPECT_EQ(pairs[0][1]->Alpha(), 1);
    // The vanished box still answers taps.
    Tap(pairs[0][1]);
    // The partner is now the held pick, and tapping the vanished box completes the match, so the
    // partner vanishes too.
    Tap(pairs[0][0]);
    EXPECT_EQ(pairs[0][1]->Alpha(), 0);
    Match(pairs[1]);
    EXPECT_TRUE(match2.ValidateAnswer());
}

TEST_F(QuizMatch2Test, TheHardQuestionShowsFourPairsOfLookAlikeShadesThatOnlyMatchExactly) {
    GameplayCore::CollectNotebook();
    Match2& match2 = Open();
    // Confirms the two simple questions unanswered to reach the hard one.
    Confirm();
    Confirm();
    ASSERT_EQ(Boxes().size(), 8u);
    EXPECT_EQ(game::ResponsiveGridLayout::Of(Find(std::string(kPanel) + "Grid"))->columns, 4);
    const auto pairs = Pairs();
    ASSERT_EQ(pairs.size(), 4u);
    const auto family =
        std::find_if(content.match2Families.begin(), content.match2Families.end(), [&](auto& f) {
            return std::all_of(pairs.begin(), pairs.end(), [&](auto& p) {
                return std::find(f.Value.begin(), f.Value.end(), Shown(p[0])) != f.Value.end();
            });
        });
    EXPECT_NE(family, content.match2Families.end()) << "all four shades come from one family";
    // Takes one box from each of two groups: their shades belong to the same family but are not
    // equal, so neither may vanish.
    Tap(pairs[0][0]);
    Tap(pairs[1][0]);
    EXPECT_EQ(pairs[0][0]->Alpha(), 1) << "shades that look alike are not a pair";
    EXPECT_EQ(pairs[1][0]->Alpha(), 1);
    EXPECT_FALSE(match2.ValidateAnswer());
}

TEST_F(QuizMatch2Test, ANotebookAnsweredByMatchingTheColoursOnScreen) {
    GameplayCore::CollectNotebook();  // the third question is the hard one
    Match2& match2 = Open();
    for (int question = 0; question < 3; ++question) {
        auto pairs = Pairs();
        // Leaves the last group unmatched, which earns the second question its cross.
        if (question == 1) pairs.pop_back();  // one pair left on purpose
        for (const auto& pair : pairs) Match(pair);
        Confirm();
    }
    EXPECT_EQ(Marks(match2), (std::vector<std::string>{"check", "cross", "check"}));
    EXPECT_EQ(GameplayCore::WrongCount(), 1);
    WaitForClose();
    // The notebook counts despite the wrong answer: one collected at the start and this one make
    // two.
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 2);
}

}  // namespace

TEST_F(QuizMatch2Test, WithColourLabelsOnTheTwoBoxesOfAPairShareANameNoOtherBoxHas) {
    GameplayCore::CollectNotebook();  // the third question is the hard one, all shades of one family
    // Set before the notebook is opened, so the first question already shows the names.
    eng().prefs().SetInt(game::UserConfig::ColourLabelsKey, 1);
    Match2& match2 = Open();
    for (int question = 0; question < 3; ++question) {
        if (question > 0) Confirm();  // on to the next question, answered or not
        ASSERT_EQ(match2.CurrentQuestionIndex(), question);
        std::set<std::string> names;
        for (const auto& pair : Pairs()) {
            ASSERT_EQ(pair.size(), 2u);
            ASSERT_TRUE(pair[0]->colourName->activeSelf());
            EXPECT_EQ(pair[0]->colourName->text(), pair[1]->colourName->text());
            names.insert(pair[0]->colourName->text());
        }
        // The set drops repeated names, so equal sizes mean that no two pairs share one: two names
        // on a simple question and four on the hard one.
        EXPECT_EQ(names.size(), Pairs().size()) << "each pair has a name of its own";
    }
}
