// The think pad with each subject's panel, at each of its three questions
// (the last one the hard kind), on every screen shape a phone or a window
// has: nothing sticks out of the screen, and no two shown siblings overlap
// (see SiblingFaults). The subject panels only group their widgets on the
// board, so a panel's widgets are compared with the board's own (the danger
// gauge) too. A key's face and caption, and the dim screen under the board,
// are layers; a result mark's picture is not drawn until the question is
// answered, but its place is kept clear all the same.
#include <string>
#include <vector>

#include "tests/game/quiz/QuizTestBed.h"
#include "tests/game/support/ScreenLayout.h"

namespace {

using game::GameplayCore;
using game::Subject;
using game::SubjectKind;

class QuizLayoutTest : public quiz_test::QuizTest, public ::testing::WithParamInterface<SubjectKind> {};

bool NothingIsMeantToOverlap(const std::string&, const std::string&) {
    return false;
}

TEST_P(QuizLayoutTest, NothingOverlapsOrIsCutOffAtAnyQuestionOnAnyScreenShape) {
    BuildPad({GetParam()});
    GameplayCore::CollectNotebook();  // a later notebook, so the hard question comes too
    Subject& subject = OpenSubject<Subject>(StartedNotebook());
    for (int question = 0; question < Subject::kQuestionCount; ++question) {
        for (const testing_support::ScreenShape& shape : testing_support::kScreenShapes)
            EXPECT_EQ(testing_support::SiblingFaults(canvas, shape, NothingIsMeantToOverlap),
                      std::vector<std::string>{})
                << "question " << question + 1 << " on a " << shape.name << " screen";
        EXPECT_EQ(testing_support::SizeFaults(canvas, testing_support::kUprightPhone),
                  std::vector<std::string>{})
            << "question " << question + 1 << ", readable and pressable on a phone held upright";
        // On to the next question, answered right through the screen.
        for (int taps = 0; subject.CurrentQuestionIndex() == question; ++taps) {
            ASSERT_LT(taps, 400) << "the question never got answered";
            TapPath(subject.AnswerPlan().front());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySubject, QuizLayoutTest,
                         ::testing::Values(SubjectKind::Math, SubjectKind::Writing, SubjectKind::Art,
                                           SubjectKind::Match2),
                         [](const auto& info) { return std::string(game::NameOf(info.param)); });

}  // namespace
