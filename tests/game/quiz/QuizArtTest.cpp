// The colour subject: when two colours count as the same, the boxes of a
// simple and of a hard question, ticking, and a notebook answered by looking
// at the shapes and tapping them.
#include <regex>
#include <set>

#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "game/quiz/Art.h"
#include "game/run/UserConfig.h"
#include "tests/game/quiz/QuizTestBed.h"

namespace {

using engine::Color;
using game::Art;
using game::GameplayCore;
using game::SelectableBox;
using game::UserConfig;

// Each test opens a notebook on a pad built with only the colour subject, then reads the question
// text and the box pictures from the canvas and compares them with the subject's required colour.
// Taps on boxes and on the confirm key go through the screen, while SetupNewQuestion is called
// directly to redraw a question without moving on to the next one. Tests that need the hard third
// question collect a notebook before opening theirs, because the opened one must be a later
// notebook.
constexpr const char* kPanel = "ThinkPad/Board/Art/";

// The listed cases bracket the tolerance: a channel off by 0.000009 gives a squared difference of
// about 8.1e-11 and still matches, while 0.00002 gives 4e-10 and does not. Alpha counts like any
// other channel, so the same red at half alpha is another colour.
TEST(QuizArtColor, ColoursAreTheSameWhenTheirSquaredDifferenceIsBelowTheTolerance) {
    struct Case {
        Color other;
        bool same;
    };
    const Color pure{1, 0, 0, 1};
    for (const Case& c : {Case{{1, 0, 0, 1}, true}, Case{{1, 0.000009f, 0, 1}, true},
                          Case{{0.999991f, 0, 0, 1}, true}, Case{{1, 0.00002f, 0, 1}, false},
                          Case{{1, 0, 0, 0.5f}, false}, Case{{235 / 255.f, 0, 0, 1}, false}})
        EXPECT_EQ(Art::SameColor(pure, c.other), c.same) << c.other.r << " " << c.other.g << " " << c.other.a;
    // Half of 255 is 127.5, which truncates to 127 or 7F; rounding up would give 80.
    EXPECT_EQ(Art::ToHex({1, 0.5f, 0, 1}), "FF7F00FF") << "each channel truncated to a byte";
    EXPECT_EQ(Art::ToHex({0, 0, 0, 0}), "00000000");
}

class QuizArtTest : public quiz_test::QuizTest {
  protected:
    QuizArtTest() { BuildPad({game::SubjectKind::Art}); }

    Art& Open() { return OpenSubject<Art>(StartedNotebook()); }
    // Returns the label's raw text, colour tags included, since the tests compare the tags as well
    // as the words.
    std::string Question() {
        return dynamic_cast<engine::ui::Label*>(Find(std::string(kPanel) + "Question"))->text();
    }
    void Confirm() { TapPath(std::string(kPanel) + "Confirm"); }
    // The boxes on screen, in grid order.
    std::vector<SelectableBox*> Boxes() { return GridBoxes(kPanel); }
    static Color ShapeColor(const SelectableBox* box) { return box->image->color(); }
};

TEST_F(QuizArtTest, ASimpleQuestionShowsFourDifferentShapesAtLeastOneInTheAskedColour) {
    Art& art = Open();
    // Round 0 checks the question that opening the notebook dealt, and the other 59 redraw it in
    // place, so the rules are tried on many draws.
    for (int round = 0; round < 60; ++round) {
        if (round > 0) art.SetupNewQuestion();
        const std::vector<SelectableBox*> boxes = Boxes();
        ASSERT_EQ(boxes.size(), 4u);
        EXPECT_EQ(game::ResponsiveGridLayout::Of(Find(std::string(kPanel) + "Grid"))->columns, 2);
        std::set<std::string> shapes;
        int asked = 0;
        for (const SelectableBox* box : boxes) {
            shapes.insert(box->image->sprite().name);
            if (Art::SameColor(ShapeColor(box), art.requiredColor)) ++asked;
        }
        // A set drops duplicates, so four names from four boxes mean that no shape is repeated.
        EXPECT_EQ(shapes.size(), 4u);
        EXPECT_GE(asked, 1);
        // The question names the colour and shows it in that colour.
        const auto named = std::find_if(content.colors.begin(), content.colors.end(), [&](const auto& c) {
            return Art::SameColor(c.Value, art.requiredColor);
        });
        ASSERT_NE(named, content.colors.end());
        EXPECT_EQ(Question(), "<color=#DEDEDE>Select all the <color=#" + Art::ToHex(art.requiredColor) + ">" +
                                  named->Key + "</color> shapes");
    }
}

TEST_F(QuizArtTest, TickingOnlyTheForcedBoxIsWrongWhenAnotherBoxDrewTheSameColour) {
    Art& art = Open();
    // The new palette only shows once a question is set up again, hence the call that follows.
    art.colorDefine = {{"Red", {0.9f, 0.2f, 0.2f, 1}}};  // every box draws the asked colour
    art.SetupNewQuestion();
    int forced = 0;
    // Two entries in a box's data mark the forced box, and the second entry is the shape it shows.
    for (const SelectableBox* box : Boxes())
        if (box->data.size() == 2) {
            ++forced;
            EXPECT_EQ(std::get<engine::ui::Sprite>(box->data[1]), box->image->sprite());
        }
    EXPECT_EQ(forced, 1) << "one box carries its colour and shape";
    // All four boxes have the asked colour, so one tick leaves three missing, whichever box was
    // the forced one.
    Tap(Boxes()[0]);
    EXPECT_FALSE(art.ValidateAnswer());
    // Starts at 1 because a second tap on box 0 would untick it.
    for (size_t i = 1; i < 4; ++i) Tap(Boxes()[i]);
    EXPECT_TRUE(art.ValidateAnswer());
}

TEST_F(QuizArtTest, TappingABoxTwiceLeavesItUnticked) {
    Art& art = Open();
    SelectableBox* box = Boxes()[0];
    Tap(box);
    EXPECT_TRUE(box->IsSelecting());
    EXPECT_TRUE(box->tick->activeSelf());
    Tap(box);
    EXPECT_FALSE(box->IsSelecting());
    EXPECT_FALSE(box->tick->activeSelf());
    EXPECT_EQ(art.selectableBoxes.size(), 4u);
}

TEST_F(QuizArtTest, AFingerHeldOnABoxDoesNotShadeItsColour) {
    Open();
    SelectableBox* box = Boxes()[0];
    // The box needs its final place before its centre is used as the touch point.
    canvas.UpdateLayout();
    canvas.PointerDown(box->ScreenRect().center());
    // Checked between press and release, while the finger is still down: a pressed tint would
    // change the very colour the player has to judge.
    EXPECT_EQ(box->image->DrawColor(box->image->color(), 1), box->image->color());
    canvas.PointerUp(box->ScreenRect().center());
}

TEST_F(QuizArtTest, TheHardQuestionShowsNineShadesAndAnUntouchedGridIsRightWhenNoneIsPure) {
    GameplayCore::CollectNotebook();
    Art& art = Open();
    // Confirming without a tick still moves on, so two confirms lead from question 0 to question
    // 2.
    Confirm();
    Confirm();
    ASSERT_EQ(art.CurrentQuestionIndex(), 2);
    const game::QuizContent::ColorFamily* family = nullptr;
    // The whole text is rebuilt for each family and compared exactly, including the space at its
    // end.
    for (const auto& f : content.artFamilies)
        if (Question() == "<color=#DEDEDE>Select all the </color>Pure " + f.Key + "<color=#DEDEDE> shapes ")
            family = &f;
    ASSERT_NE(family, nullptr) << Question();
    // The first colour of a family is its pure one, and that is what the hard question asks for.
    EXPECT_EQ(art.requiredColor, family->Value.front());
    ASSERT_EQ(Boxes().size(), 9u);
    EXPECT_EQ(game::ResponsiveGridLayout::Of(Find(std::string(kPanel) + "Grid"))->columns, 3);
    for (const SelectableBox* box : Boxes()) {
        const Color shade = ShapeColor(box);
        EXPECT_TRUE(std::any_of(family->Value.begin(), family->Value.end(),
                                [&](const Color& c) { return c == shade; }));
    }

    // A family whose pure colour is rare, until a grid comes up without it.
    art.advancedColorDefine = {{"Grey", {{0.5f, 0.5f, 0.5f, 1}}}};
    // Adds nine shades with blue from 0.51 to 0.59 beside the pure 0.5. Even the nearest differs
    // by 0.01, or 0.0001 squared, far above the tolerance, so none of them passes for pure.
    for (int i = 1; i < 10; ++i)
        art.advancedColorDefine[0].Value.push_back({0.5f, 0.5f, 0.5f + i * 0.01f, 1});
    bool sawNoPure = false;
    // Stops at the first grid without the pure colour and leaves it on screen, because the confirm
    // below must answer that very grid.
    for (int round = 0; round < 50 && !sawNoPure; ++round) {
        art.SetupNewQuestion();
        const auto boxes = Boxes();
        sawNoPure = std::none_of(boxes.begin(), boxes.end(), [&](const SelectableBox* b) {
            return Art::SameColor(ShapeColor(b), art.requiredColor);
        });
    }
    ASSERT_TRUE(sawNoPure);
    Confirm();
    // With no box in the asked colour, ticking nothing is the right answer and earns a check.
    EXPECT_EQ(Marks(art)[2], "check");
}

TEST_F(QuizArtTest, ANotebookAnsweredByLookingAtTheShapesAndTappingThem) {
    GameplayCore::CollectNotebook();  // the third question is the hard one
    Art& art = Open();
    const std::regex asked(R"(<color=#([0-9A-F]{8})>)");
    for (int question = 0; question < 3; ++question) {
        const std::string text = Question();
        std::string wanted;  // the asked colour, as the question shows it
        std::smatch m;
        // Cuts off the opening grey tag, so the search starts at the words of the question.
        const std::string afterIntro = text.substr(std::string("<color=#DEDEDE>").size());
        // Only the simple question has a tag with eight hex digits. The hard one has six-digit
        // tags alone, so the search fails there and the family's name gives the colour instead.
        if (std::regex_search(afterIntro, m, asked)) {
            wanted = m[1];
        } else {
            for (const auto& family : content.artFamilies)
                if (text.find("Pure " + family.Key + "<") != std::string::npos)
                    wanted = Art::ToHex(family.Value.front());
        }
        ASSERT_FALSE(wanted.empty()) << text;
        // Questions 0 and 2 tick exactly the boxes in the asked colour, and question 1 ticks
        // exactly the others. With two red boxes of four and red asked for, question 1 ticks the
        // two that are not red.
        for (SelectableBox* box : Boxes()) {
            const bool inColour = Art::ToHex(ShapeColor(box)) == wanted;
            // The second question gets every box wrong on purpose.
            if (inColour != (question == 1)) Tap(box);
        }
        Confirm();
    }
    EXPECT_EQ(Marks(art), (std::vector<std::string>{"check", "cross", "check"}));
    // The spoilt second question counts as one wrong answer, yet the notebook is still collected:
    // one from the call at the start plus this one makes two.
    EXPECT_EQ(GameplayCore::WrongCount(), 1);
    WaitForClose();
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 2);
}

}  // namespace

TEST_F(QuizArtTest, WithColourLabelsOnEveryShapeNamesItsColourAndTheNamesTellTheAnswer) {
    GameplayCore::CollectNotebook();  // the third question is the hard one
    Art& art = Open();
    EXPECT_FALSE(Boxes().front()->colourName->activeSelf()) << "off by default";
    // Set after the notebook was opened, so the names are only checked once a new question has
    // been set up.
    eng().prefs().SetInt(UserConfig::ColourLabelsKey, 1);
    // The pattern takes the word after the colour tag or after "Pure ", so both "the
    // <color=#FF0000FF>Red</color> shapes" and "Pure Red<color=#DEDEDE> shapes " give "Red".
    const auto expectNamesTell = [&] {
        // The asked name: the simple question's colour word, the hard one's family.
        const std::string asked = std::regex_replace(
            Question(), std::regex("^.*(the <color=#[0-9A-F]+>|Pure )([A-Za-z]+).*$"), "$2");
        for (const SelectableBox* box : Boxes()) {
            ASSERT_TRUE(box->colourName->activeSelf());
            // Holds in both directions: a box in the asked colour must bear the asked name, and a
            // box in another colour must not.
            EXPECT_EQ(box->colourName->text() == asked, Art::SameColor(ShapeColor(box), art.requiredColor))
                << box->colourName->text() << ", asked for " << asked;
        }
    };
    for (int round = 0; round < 20; ++round) {
        art.SetupNewQuestion();
        expectNamesTell();
    }
    Confirm();
    Confirm();
    ASSERT_EQ(art.CurrentQuestionIndex(), 2);
    expectNamesTell();
}
