// The bot's view of a question: the widgets to tap for a right answer. Taking
// the first tap of the plan again and again answers every subject right,
// through the screen, and the plan itself changes nothing.
#include "game/quiz/Math.h"
#include "tests/game/quiz/QuizTestBed.h"

namespace {

using game::GameplayCore;
using game::Subject;
using game::SubjectKind;

class QuizAnswerPlanTest : public quiz_test::QuizTest, public ::testing::WithParamInterface<SubjectKind> {};

TEST_P(QuizAnswerPlanTest, TappingThePlanStepByStepAnswersAWholeNotebookRight) {
    BuildPad({GetParam()});
    GameplayCore::CollectNotebook();  // a later notebook, so the hard question comes too
    Subject& subject = OpenSubject<Subject>(StartedNotebook());
    for (int taps = 0; subject.CurrentQuestionIndex() < Subject::kQuestionCount; ++taps) {
        ASSERT_LT(taps, 400) << "the plan never got the notebook done";
        const std::vector<std::string> plan = subject.AnswerPlan();
        ASSERT_FALSE(plan.empty());
        EXPECT_EQ(subject.AnswerPlan(), plan) << "asking twice changes nothing";
        TapPath(plan.front());
    }
    EXPECT_TRUE(subject.AnswerPlan().empty()) << "nothing left to answer";
    EXPECT_EQ(Marks(subject), (std::vector<std::string>{"check", "check", "check"}));
    EXPECT_EQ(GameplayCore::WrongCount(), 0);
    WaitForClose();
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(EverySubject, QuizAnswerPlanTest,
                         ::testing::Values(SubjectKind::Math, SubjectKind::Writing, SubjectKind::Art,
                                           SubjectKind::Match2),
                         [](const auto& info) { return std::string(game::NameOf(info.param)); });

using QuizMathPlanTest = quiz_test::QuizTest;

TEST_F(QuizMathPlanTest, APlanStartsFromWhatIsAlreadyEntered) {
    BuildPad({SubjectKind::Math});
    auto& math = OpenSubject<game::Math>(StartedNotebook());
    const std::string keypad = "ThinkPad/Board/Math/Keypad/";
    TapPath(keypad + "Digit9");
    TapPath(keypad + "Digit9");
    std::vector<std::string> expected = {keypad + "Clear"};
    for (char digit : std::to_string(math.requiredAnswer)) expected.push_back(keypad + "Digit" + digit);
    expected.push_back("ThinkPad/Board/Math/Confirm");
    EXPECT_EQ(math.AnswerPlan(), expected);

    // A right start is kept.
    TapPath(keypad + "Clear");
    const std::string wanted = std::to_string(math.requiredAnswer);
    TapPath(keypad + "Digit" + wanted[0]);
    expected = {};
    for (char digit : wanted.substr(1)) expected.push_back(keypad + "Digit" + digit);
    expected.push_back("ThinkPad/Board/Math/Confirm");
    EXPECT_EQ(math.AnswerPlan(), expected);
}

}  // namespace
