// The think pad: dealing subjects to notebooks, stopping the world, the
// answer timer on real time, counting wrong answers, collecting the notebook
// when the pad closes, the verdict, the danger gauge and the notebooks' life.
#include <optional>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderers.h"
#include "game/cast/Gorvo.h"
#include "game/quiz/Math.h"
#include "game/run/GlobalData.h"
#include "tests/game/quiz/QuizTestBed.h"
#include "tests/game/support/RunFakes.h"

namespace {

using game::GameplayCore;
using game::Math;
using game::NoteBook;
using game::Subject;
using game::SubjectKind;
using game::YouCanThinkPad;

// Follows a notebook through the think pad: it is dealt a subject when it starts, Interact opens
// the pad and stops game time, three answers are judged, and after a delay the pad closes and
// collects it. The tests build the pad before any notebook starts and then move time with Step and
// Run, often to just before and just after a limit. Wrong answers and collected notebooks are
// counted in GameplayCore, which the base fixture clears around each test. The last tests cover
// the danger gauge, the return of notebooks in endless mode and their visibility.
class QuizThinkPadTest : public quiz_test::QuizTest {
  protected:
    // The entry of a Math question set right (or wrong) through its keypad.
    void EnterMath(Math& math, bool right) {
        // One more than the right number is certain to be wrong, whatever the question was.
        const int answer = right ? math.requiredAnswer : math.requiredAnswer + 1;
        // Digits are appended to the entry, so leftovers from an earlier call would spoil the
        // number without this.
        TapPath("ThinkPad/Board/Math/Keypad/Clear");
        for (char digit : std::to_string(answer))
            TapPath("ThinkPad/Board/Math/Keypad/Digit" + std::string(1, digit));
    }
    void Confirm(const std::string& subject) { TapPath("ThinkPad/Board/" + subject + "/Confirm"); }
};

TEST_F(QuizThinkPadTest, SevenNotebooksTakeFourDifferentSubjectsThenThreeFromAFreshDeal) {
    BuildPad();
    std::vector<NoteBook*> notebooks;
    // Attaching deals nothing yet. The subjects are handed out when the notebooks start in the
    // next Step, so this loop fixes the order of the deal.
    for (int i = 0; i < 7; ++i) notebooks.push_back(&MakeNotebook("Notebook" + std::to_string(i)));
    Step(0.016f);  // they start in the order they were made

    std::vector<const Subject*> dealt;
    for (NoteBook* notebook : notebooks) {
        ASSERT_NE(notebook->subject.Get(), nullptr);
        dealt.push_back(notebook->subject.Get());
        // The look of the notebook's own subject went into its container.
        engine::Transform& container = notebook->container.Get()->transform();
        ASSERT_EQ(container.childCount(), 1);
        EXPECT_EQ(container.GetChild(0)->gameObject().name(),
                  "Look" + notebook->subject->gameObject().name());
        auto* look = container.GetChild(0)->gameObject().GetComponent<engine::FigureRenderer>();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->model->name, "notebook");
    }
    // Four notebooks use up the first deal, so these four differ, and the last three come from the
    // next one and differ among themselves. A subject from the first group may well return in the
    // second.
    EXPECT_EQ(std::set<const Subject*>(dealt.begin(), dealt.begin() + 4).size(), 4u);
    EXPECT_EQ(std::set<const Subject*>(dealt.begin() + 4, dealt.end()).size(), 3u);

    // Each refill is a new shuffle, not the first order again.
    bool orderChanged = false;
    std::vector<const Subject*> previous(dealt.begin(), dealt.begin() + 4);
    for (int round = 0; round < 20 && !orderChanged; ++round) {
        // Emptying the queue forces a new shuffle on the next request. Four subjects have only 24
        // orders, so a single repeat proves nothing; the loop allows up to twenty rounds and stops
        // at the first different order.
        pad->subjectQueue = {};
        std::vector<const Subject*> next;
        for (int i = 0; i < 4; ++i) next.push_back(pad->GetRandomSubject().Value.Get());
        EXPECT_EQ(std::set<const Subject*>(next.begin(), next.end()).size(), 4u);
        orderChanged = next != previous;
    }
    EXPECT_TRUE(orderChanged);
}

TEST_F(QuizThinkPadTest, OpeningANotebookStopsTheWorldAndShowsOnlyItsSubject) {
    BuildPad();
    NoteBook& notebook = StartedNotebook();
    // Taken before opening, because the notebook is gone after the next Step. From then on only
    // this Ref may be asked about it; the plain reference would dangle. The subject belongs to the
    // pad and stays usable.
    const engine::Ref<engine::GameObject> notebookObject(&notebook.gameObject());
    Subject* subject = notebook.subject.Get();
    ASSERT_FALSE(pad->IsShown());
    ASSERT_FALSE(Find("ThinkPad")->activeInHierarchy());

    notebook.Interact(nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(pad->IsShown());
    // Each panel must be active exactly when its name is that of the dealt subject, so this
    // catches a missing panel as well as a second one left open.
    for (const char* name : {"Math", "Writing", "Art", "Match2"})
        EXPECT_EQ(Find(std::string("ThinkPad/Board/") + name)->activeInHierarchy(),
                  subject->gameObject().name() == name)
            << name;
    Step(0.016f);
    EXPECT_FALSE(notebookObject) << "story mode: an opened notebook is gone";
    EXPECT_EQ(pad->distance->color(), engine::Color(0.5f, 0.5f, 0.5f, 1))
        << "no teacher here: no reassuring green";
}

TEST_F(QuizThinkPadTest, AnUnansweredQuestionRunsOutAfterFiveSecondsOfRealTimeAndCountsAtOnce) {
    BuildPad({SubjectKind::Math});
    Math& math = OpenSubject<Math>(StartedNotebook());
    const float gameTime = engine::Time::time();

    // 4.9 seconds stay just under the five-second limit and the next 0.2 go just past it, which
    // pins the limit without depending on a single frame.
    Run(4.9f);
    EXPECT_EQ(math.CurrentQuestionIndex(), 0);
    EXPECT_GT(math.timeBar->fillAmount(), 0);
    Run(0.2f);
    EXPECT_EQ(math.CurrentQuestionIndex(), 1);
    EXPECT_EQ(Marks(math)[0], "cross") << "an untouched entry is wrong";
    EXPECT_EQ(GameplayCore::WrongCount(), 1) << "counted when it happened, not when the pad closes";
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 0);
    EXPECT_FLOAT_EQ(engine::Time::time(), gameTime) << "the world stood still meanwhile";
}

TEST_F(QuizThinkPadTest, ATimedOutQuestionTakesWhatWasEnteredSoFar) {
    BuildPad({SubjectKind::Math});
    Math& math = OpenSubject<Math>(StartedNotebook());
    EnterMath(math, true);
    // Confirm is not pressed, so it is the end of the bar that submits the typed number.
    Run(5.1f);
    EXPECT_EQ(Marks(math)[0], "check");
    EXPECT_EQ(GameplayCore::WrongCount(), 0);
}

TEST_F(QuizThinkPadTest, AConfirmedAnswerRestartsTheBarAndTheOldTimerNeverAnswersAgain) {
    BuildPad({SubjectKind::Math});
    Math& math = OpenSubject<Math>(StartedNotebook());
    Run(1);
    Confirm("Math");
    ASSERT_EQ(math.CurrentQuestionIndex(), 1);
    EXPECT_FLOAT_EQ(math.timeBar->fillAmount(), 1);

    // One second passed before Confirm, so the clock now stands at 5.2, beyond the 5.0 of the
    // first bar. The second bar has used 4.2 of its 5 seconds, which leaves 0.8 / 5 = 0.16 of its
    // length.
    Run(4.2f);  // past the moment the first bar would have ended
    EXPECT_EQ(math.CurrentQuestionIndex(), 1);
    EXPECT_NEAR(math.timeBar->fillAmount(), 0.8f / 5, 0.02f);
    // The second bar is now 5.1 seconds old and has run out by itself.
    Run(0.9f);
    EXPECT_EQ(math.CurrentQuestionIndex(), 2);
}

TEST_F(QuizThinkPadTest, ThreeWrongAnswersStillCollectTheNotebookWhenThePadClosesTwoSecondsLater) {
    BuildPad({SubjectKind::Math});
    Math& math = OpenSubject<Math>(StartedNotebook());
    // Kept while the button is on screen. TapPath refuses a hidden widget, so the tap after
    // closing has to go to a remembered point.
    const engine::Vector2 confirmSpot = Find("ThinkPad/Board/Math/Confirm")->ScreenRect().center();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GameplayCore::WrongCount(), i);
        EnterMath(math, false);
        Confirm("Math");
    }
    EXPECT_EQ(GameplayCore::WrongCount(), 3);
    EXPECT_EQ(math.wrongCount, 3);
    EXPECT_EQ(Marks(math), (std::vector<std::string>{"cross", "cross", "cross"}));

    // Again just before and just after a limit: 1.9 seconds leave the pad open and uncollected,
    // 2.1 seconds close it.
    Run(1.9f);
    EXPECT_TRUE(pad->IsShown());
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 0);
    EXPECT_TRUE(Heard(quiz_test::kScolding));
    Run(0.2f);
    EXPECT_FALSE(pad->IsShown());
    EXPECT_FALSE(Find("ThinkPad")->activeInHierarchy());
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The scolding clip lasts 3.1 seconds and about 2.1 have passed, so it must still be among the
    // voices of this frame.
    Step(0.016f);
    EXPECT_TRUE(Heard(quiz_test::kScolding)) << "the voice outlives the pad";

    // The third bar was never stopped; when it ends it finds nothing to answer.
    Run(5);
    EXPECT_EQ(GameplayCore::WrongCount(), 3);
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 1);
    EXPECT_EQ(math.CurrentQuestionIndex(), 3);
    canvas.Tap(confirmSpot);  // hidden now: the tap reaches nothing
    EXPECT_EQ(GameplayCore::WrongCount(), 3);
}

TEST_F(QuizThinkPadTest, ThreeRightAnswersArePraisedAndNeverCountAgainstTheRun) {
    BuildPad({SubjectKind::Math});
    Math& math = OpenSubject<Math>(StartedNotebook());
    for (int i = 0; i < 3; ++i) {
        EnterMath(math, true);
        Confirm("Math");
    }
    // Heard looks at what the speakers got on the last frame, so one frame has to pass after the
    // final answer.
    Step(0.016f);
    EXPECT_TRUE(Heard(quiz_test::kPraise));
    EXPECT_FALSE(Heard(quiz_test::kScolding));
    WaitForClose();
    EXPECT_EQ(GameplayCore::WrongCount(), 0);
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 1);
    EXPECT_EQ(Marks(math), (std::vector<std::string>{"check", "check", "check"}));
}

TEST_F(QuizThinkPadTest, ANewNotebookOfTheSameSubjectStartsWithClearedMarks) {
    BuildPad({SubjectKind::Math});
    NoteBook& first = StartedNotebook("First");
    // Both notebooks start before either is opened and both hold the one listed subject, so the
    // second meets a Math object that has already been used.
    NoteBook& second = StartedNotebook("Second");
    Math& math = OpenSubject<Math>(first);
    // Three empty entries leave three crosses and a wrongCount of 3, so there is something to
    // clear when the second notebook opens.
    for (int i = 0; i < 3; ++i) Confirm("Math");
    WaitForClose();
    ASSERT_EQ(&OpenSubject<Math>(second), &math);
    EXPECT_EQ(math.CurrentQuestionIndex(), 0);
    EXPECT_EQ(math.wrongCount, 0);
    EXPECT_EQ(Marks(math), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(math.checks[0]->color().a, 0) << "a cleared mark is not drawn as a blank square";
}

TEST(QuizDangerGauge, RedNearTheTeacherGreenFarAwayInBetweenOnAStraightLine) {
    struct Case {
        float distance, red, green;
    };
    // The colour changes evenly between 5 and 80, so 42.5 lies halfway: (42.5 - 5) / 75 = 0.5. The
    // distances 3 and 200 lie outside that stretch and must give the same colours as its ends.
    for (const Case& c :
         {Case{3, 1, 0}, Case{5, 1, 0}, Case{42.5f, 0.5f, 0.5f}, Case{80, 0, 1}, Case{200, 0, 1}}) {
        const engine::Color color = YouCanThinkPad::DangerColor(c.distance);
        EXPECT_NEAR(color.r, c.red, 1e-6f) << c.distance;
        EXPECT_NEAR(color.g, c.green, 1e-6f) << c.distance;
        EXPECT_EQ(color.b, 0);
        EXPECT_EQ(color.a, 1);
    }
}

TEST_F(QuizThinkPadTest, TheGaugeFollowsTheTeachersDistanceWhileThePadIsShown) {
    BuildPad({SubjectKind::Math});
    auto* player = Make("Player")->AddComponent<testing_support::FakePlayer>();
    // The gauge needs a player to measure from, and the fake one stays where it was made while
    // only the teacher moves.
    pad->player.Set(player);
    engine::GameObject* gorvo = Make("Gorvo");
    gorvo->AddComponent<game::Gorvo>();
    gorvo->transform().SetPosition({0, 0, 42.5f});

    OpenSubject<Math>(StartedNotebook());
    // Without a current instance the gauge would show the colour for no teacher, and the checks
    // below would fail for a misleading reason.
    ASSERT_EQ(game::Gorvo::Instance(), gorvo->GetComponent<game::Gorvo>());
    Step(0.016f);
    EXPECT_NEAR(pad->distance->color().r, 0.5f, 1e-5f);
    // A distance of 3 is below the near end of 5, so the colour must be full red once the next
    // frame has updated it.
    gorvo->transform().SetPosition({3, 0, 0});
    Step(0.016f);
    EXPECT_EQ(pad->distance->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(QuizThinkPadTest, InEndlessModeANotebookComesBackWithItsSubjectAfterItsDelay) {
    // Set before the pad and the notebook exist, so both live wholly in endless mode. The base
    // fixture sets it back to 0 when the test ends.
    game::GameplayCore::GameMode = 1;
    BuildPad();
    NoteBook& notebook = StartedNotebook();
    Subject* subject = notebook.subject.Get();
    notebook.Interact(nullptr);
    // Here the notebook is only switched off, unlike in story mode, so the reference stays valid
    // for the rest of the test.
    EXPECT_FALSE(notebook.gameObject().activeSelf());
    // Any of the subjects may have been dealt, so the answers are given directly instead of
    // through the keys of one particular panel.
    for (int i = 0; i < 3; ++i) subject->Answer();
    WaitForClose();
    ASSERT_EQ(engine::Time::timeScale(), 1);

    // The notebook must still be away after 149.5 seconds and be back once another 70.5 have
    // passed, 220 in all. The test therefore brackets the delay and leaves its exact length open.
    Run(149.5f, 0.25f);
    EXPECT_FALSE(notebook.gameObject().activeSelf());
    Run(70.5f, 0.25f);
    ASSERT_TRUE(notebook.gameObject().activeSelf());
    EXPECT_EQ(notebook.subject.Get(), subject);
    notebook.Interact(nullptr);
    EXPECT_EQ(pad->currentSubject.Get(), subject);
    EXPECT_EQ(subject->CurrentQuestionIndex(), 0);
}

// A world with at most one obstacle. While blocked is set, every ray hits at its own origin,
// whatever its direction or length; otherwise none hits.
class OneWall : public engine::Component, public game::IWorldQueries {
  public:
    bool blocked = false;
    // Mutable because the query is const, yet the test has to see which layers the notebook asked
    // about.
    mutable int askedMask = 0;
    std::optional<engine::Vector3> RaycastPoint(engine::Vector3 origin, engine::Vector3, float,
                                                int mask) const override {
        askedMask = mask;
        return blocked ? std::optional<engine::Vector3>(origin) : std::nullopt;
    }
};

TEST_F(QuizThinkPadTest, ANotebookIsOnlyDrawnWhileNothingBlocksTheSightLine) {
    engine::GameObject* global = Make("Global");
    // Kept inactive until the mask is set, so no active GlobalData ever carries an unset
    // blockSightLayer.
    global->SetActive(false);
    auto* data = global->AddComponent<game::GlobalData>();
    // Layer masks hold one bit per layer, so this is 128, and the notebook must pass exactly this
    // value on to the ray query.
    data->blockSightLayer = 1 << 7;
    global->SetActive(true);
    auto* player = Make("Player")->AddComponent<testing_support::FakePlayer>();
    player->position = {0, 0, 10};
    auto* world = Make("World")->AddComponent<OneWall>();
    BuildPad();
    NoteBook& notebook = StartedNotebook();
    // The notebook has already started without these two; setting them now makes the frames below
    // use the fake player and the fake wall.
    notebook.player.Set(player);
    notebook.world.Set(world);
    // The container is what gets hidden, while the notebook object stays active, so both states
    // are checked separately.
    engine::GameObject& look = *notebook.container.Get();

    world->blocked = true;
    Step(0.05f);
    EXPECT_FALSE(notebook.isVisibled);
    EXPECT_FALSE(look.activeSelf());
    EXPECT_TRUE(notebook.gameObject().activeSelf()) << "only the children are switched";
    EXPECT_EQ(world->askedMask, 1 << 7);
    world->blocked = false;
    Step(0.05f);
    EXPECT_TRUE(look.activeSelf());
}

}  // namespace
