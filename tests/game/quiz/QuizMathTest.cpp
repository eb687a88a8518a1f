// The arithmetic subject: what it asks, what it accepts, and its keypad,
// pressed through the screen.
#include <map>
#include <regex>

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "game/quiz/Math.h"
#include "tests/game/quiz/QuizTestBed.h"

namespace {

using game::GameplayCore;
using game::Math;

// Checks the arithmetic subject from the outside: ReadQuestion works the wanted number out of the
// question label, and the tests compare it with requiredAnswer or type it on the keypad. The
// fixture reaches the widgets by their path below kPanel, so a tap needs an opened notebook whose
// panel is active. Some tests deal many questions with SetupNewQuestion, others play whole
// notebooks. The number of notebooks already collected matters throughout, because it decides
// whether the third question is a series.
constexpr const char* kPanel = "ThinkPad/Board/Math/";

// What the question on the screen asks for, worked out from its text alone.
struct AskedSum {
    bool series = false;
    bool evenOnly = false;
    int n = 0;
    int answer = 0;
};

// Either pattern must match the whole text, so one changed character in the wording ends in the
// failure branch. ADD_FAILURE doesn't stop the test, and the caller then gets an AskedSum whose
// answer is 0. "Question 1:<br> 7 - 3 =" gives 4.
AskedSum ReadQuestion(const std::string& text) {
    static const std::regex simple(R"(Question \d:<br> (\d) ([+-]) (\d) =)");
    static const std::regex series(
        R"(Question 3:<br>n = (\d+);<br> (1\+2\+3\+4\+5|2\+4\+6\+8)\+\.\.\.\+n=\?)");
    std::smatch m;
    AskedSum asked;
    if (std::regex_match(text, m, simple)) {
        const int x = std::stoi(m[1]), y = std::stoi(m[3]);
        asked.answer = m[2] == "+" ? x + y : x - y;
    } else if (std::regex_match(text, m, series)) {
        asked.series = true;
        asked.n = std::stoi(m[1]);
        asked.evenOnly = m[2] == "2+4+6+8";
        // Start and step are both 2 for the even series and both 1 otherwise: n = 8 gives 2+4+6+8
        // = 20, while n = 5 gives 15 when every number counts.
        for (int k = asked.evenOnly ? 2 : 1; k <= asked.n; k += asked.evenOnly ? 2 : 1) asked.answer += k;
    } else {
        ADD_FAILURE() << "not a question: " << text;
    }
    return asked;
}

class QuizMathTest : public quiz_test::QuizTest {
  protected:
    // With Math as the only listed subject every notebook deals it, which the cast to Math in
    // OpenSubject relies on.
    QuizMathTest() { BuildPad({game::SubjectKind::Math}); }

    Math& Open() { return OpenSubject<Math>(StartedNotebook()); }
    std::string QuestionText() {
        return static_cast<engine::ui::Label*>(Find(std::string(kPanel) + "Question"))->text();
    }
    std::string Entry() {
        return static_cast<engine::ui::Label*>(Find(std::string(kPanel) + "AnswerBox/Answer"))->text();
    }
    void Key(const std::string& name) { TapPath(std::string(kPanel) + "Keypad/" + name); }
    // Presses one key per decimal digit from the left, so 407 is Digit4, Digit0, Digit7. The
    // digits join whatever is already entered, and the number must not be negative, since a minus
    // sign would become part of a key name.
    void Type(int number) {
        for (char digit : std::to_string(number)) Key("Digit" + std::string(1, digit));
    }
    void Confirm() { TapPath(std::string(kPanel) + "Confirm"); }
};

TEST_F(QuizMathTest, SimpleQuestionsAskOneDigitSumsAndDifferencesWhoseAnswerIsNeverBelowOne) {
    Math& math = Open();
    std::map<char, int> operators;
    for (int i = 0; i < 400; ++i) {
        math.SetupNewQuestion();
        const std::string text = QuestionText();
        const AskedSum asked = ReadQuestion(text);
        ASSERT_FALSE(asked.series);
        EXPECT_EQ(math.requiredAnswer, asked.answer) << text;
        // The lower bound rules out 4 - 4 and 0 + 0; the upper bound of 18 is 9 + 9.
        EXPECT_GE(math.requiredAnswer, 1) << text;
        EXPECT_LE(math.requiredAnswer, 18) << text;
        ++operators[text.find(" - ") != std::string::npos ? '-' : '+'];
    }
    // Over 400 questions this only shows that both operators come up often; it fixes no exact
    // share.
    EXPECT_GT(operators['-'], 100);
    EXPECT_GT(operators['+'], 100);
}

TEST_F(QuizMathTest, TheThirdQuestionIsASeriesFromTheSecondNotebookOn) {
    Math& first = Open();
    for (int question = 0; question < 3; ++question) {
        EXPECT_FALSE(ReadQuestion(QuestionText()).series) << "first notebook, question " << question + 1;
        // Nothing is typed, because only the kind of question matters here and an empty entry
        // moves on as well. The third Confirm starts the closing delay.
        Confirm();
    }
    WaitForClose();
    ASSERT_EQ(GameplayCore::CollectedNotebookCount(), 1);
    Math& second = Open();
    // One Math object serves both notebooks, so the second one begins with whatever state the
    // first left in it.
    EXPECT_EQ(&second, &first);
    for (int question = 0; question < 3; ++question) {
        EXPECT_EQ(ReadQuestion(QuestionText()).series, question == 2) << "question " << question + 1;
        Confirm();
    }
}

TEST_F(QuizMathTest, SeriesQuestionsNeedTheSumTheirTextAsksFor) {
    // One notebook collected beforehand and two questions passed lead to the series question.
    // SetupNewQuestion then deals again without moving the index, so the whole loop stays on the
    // third question.
    GameplayCore::CollectNotebook();
    Math& math = Open();
    Confirm();
    Confirm();
    ASSERT_EQ(math.CurrentQuestionIndex(), 2);
    // (even only, n) -> the sum it needs, for the ends and the round cases.
    std::map<std::pair<bool, int>, int> wanted = {
        {{false, 100}, 5050}, {{true, 50}, 650}, {{true, 198}, 9900}, {{false, 199}, 19900}};
    int largest = 0;
    for (uint32_t seed = 1; seed < 4000; ++seed) {
        engine::Random::SeedForTests(seed);
        math.SetupNewQuestion();
        const AskedSum asked = ReadQuestion(QuestionText());
        ASSERT_TRUE(asked.series);
        ASSERT_EQ(math.requiredAnswer, asked.answer) << QuestionText();
        EXPECT_GE(asked.n, 50);
        EXPECT_LE(asked.n, 199);
        if (asked.evenOnly) {
            EXPECT_EQ(asked.n % 2, 0);
        }
        largest = std::max(largest, math.requiredAnswer);
        // A named case is erased when it first comes up, so what is left after the loop was never
        // dealt. For (true, 50) the sum is 2 * (1 + ... + 25) = 25 * 26 = 650.
        if (auto it = wanted.find({asked.evenOnly, asked.n}); it != wanted.end()) {
            EXPECT_EQ(math.requiredAnswer, it->second);
            wanted.erase(it);
        }
    }
    EXPECT_TRUE(wanted.empty()) << wanted.size() << " of the named cases never came up";
    // The largest sum is the plain series at the top of the range, 199 * 200 / 2; the even series
    // ends at 99 * 100 = 9900.
    EXPECT_EQ(largest, 19900);
}

TEST_F(QuizMathTest, TheKeypadEntersDeletesAndClears) {
    Math& math = Open();
    EXPECT_EQ(Entry(), "");
    Key("Digit1");
    Key("Digit2");
    EXPECT_EQ(Entry(), "12");
    Key("Delete");
    EXPECT_EQ(Entry(), "1");
    Key("Delete");
    EXPECT_EQ(Entry(), "");
    // A Delete on an empty entry must leave the number at 0.
    Key("Delete");
    EXPECT_EQ(math.currentAnswer, 0);
    Type(407);
    Key("Clear");
    EXPECT_EQ(Entry(), "");
    // A lone 0 shows, and reads as 0, which no question wants.
    Key("Digit0");
    EXPECT_EQ(Entry(), "0");
    EXPECT_EQ(math.currentAnswer, 0);
    EXPECT_FALSE(math.ValidateAnswer());
    Key("Digit5");
    EXPECT_EQ(Entry(), "5") << "the leading zero goes";
}

TEST_F(QuizMathTest, DigitsBeyondTheSixthAreIgnoredInsteadOfOverflowing) {
    Math& math = Open();
    for (int i = 0; i < 12; ++i) Key("Digit9");
    EXPECT_EQ(math.currentAnswer, 999999);
    EXPECT_EQ(Entry(), "999999");
    // The limit must not lock the entry: Delete turns 999999 into 99999, and the 4 then fits as
    // the sixth digit.
    Key("Delete");
    Key("Digit4");
    EXPECT_EQ(math.currentAnswer, 999994);
}

TEST_F(QuizMathTest, ANotebookAnsweredByReadingTheScreenAndPressingTheKeypad) {
    GameplayCore::CollectNotebook();  // a later notebook, so the third question is a series
    Math& math = Open();
    for (int question = 0; question < 3; ++question) {
        const AskedSum asked = ReadQuestion(QuestionText());
        EXPECT_EQ(asked.series, question == 2);
        Type(question == 1 ? asked.answer + 1 : asked.answer);  // the second one wrong on purpose
        Confirm();
    }
    EXPECT_EQ(Marks(math), (std::vector<std::string>{"check", "cross", "check"}));
    EXPECT_EQ(GameplayCore::WrongCount(), 1);
    WaitForClose();
    // One notebook was collected by hand at the start and one by the closing pad, which collects
    // it despite the wrong answer.
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 2);
}

}  // namespace
