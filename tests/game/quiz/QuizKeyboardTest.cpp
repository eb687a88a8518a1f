// The keyboard on the think pad: digits and letters press the shown
// subject's keys, Backspace its delete key and Enter its confirm key.
#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/ui/Label.h"
#include "game/quiz/Math.h"
#include "game/quiz/TextButton.h"
#include "game/quiz/Writing.h"
#include "tests/game/quiz/QuizTestBed.h"

namespace {

// Sends keyboard events through the engine's input feed to the open think pad and reads the
// subject's answer afterwards. Feed gives each event an input frame of its own and then steps the
// engine, so the effect can be checked as soon as it returns. Type sends a whole text as one
// event, while Press sends a key's down and up in two separate frames.
class QuizKeyboardTest : public quiz_test::QuizTest {
  protected:
    void Feed(const engine::InputEvent& event) {
        eng().input().NewFrame();
        eng().inputFeed().Apply(event);
        Step(0.016f);
    }
    void Type(const std::string& text) { Feed(engine::InputEvent::Typed(text)); }
    void Press(engine::Key key) {
        Feed(engine::InputEvent::KeyChange(key, true));
        Feed(engine::InputEvent::KeyChange(key, false));
    }
};

}  // namespace

TEST_F(QuizKeyboardTest, DigitsBackspaceAndEnterWorkTheArithmeticKeypad) {
    BuildPad({game::SubjectKind::Math});
    auto& math = OpenSubject<game::Math>(StartedNotebook());
    Type("4xc2");  // a letter the keypad lacks does nothing, and c is not its clear key
    EXPECT_EQ(math.txtAnswer->text(), "42");
    Press(engine::Key::Backspace);
    EXPECT_EQ(math.txtAnswer->text(), "4");
    Press(engine::Key::Enter);
    EXPECT_EQ(math.txtAnswer->text(), "") << "confirmed: the next question starts empty";
    // Only asks for some mark, since 4 may or may not be the right answer.
    EXPECT_NE(quiz_test::QuizTest::Marks(math)[0], "") << "the first answer was marked";
}

TEST_F(QuizKeyboardTest, LettersPressTheCopyTypingKeysThatShowThemInEitherCase) {
    BuildPad({game::SubjectKind::Writing});
    auto& writing = OpenSubject<game::Writing>(StartedNotebook());
    const game::TextButton* key = nullptr;
    // Keeps the last key that is present and shown, as a hidden key could not stand for what the
    // player sees.
    for (const auto& k : writing.buttons)
        if (k.Get() && k->activeInHierarchy()) key = k.Get();
    ASSERT_NE(key, nullptr);
    const char letter = key->data;
    // The cast keeps the argument in the range toupper accepts, as a negative char would be
    // undefined.
    Type(std::string(1, char(std::toupper(static_cast<unsigned char>(letter)))));
    // The answer receives the key's own letter, not the capital that was typed.
    EXPECT_EQ(writing.currentAnswer, std::string(1, letter));
    Press(engine::Key::Backspace);
    EXPECT_EQ(writing.currentAnswer, "");
}

TEST_F(QuizKeyboardTest, TheKeysDoNothingWhileThePadIsClosed) {
    BuildPad({game::SubjectKind::Math});
    auto& math = OpenSubject<game::Math>(StartedNotebook());
    pad->Hide();
    // Lets a frame pass with the pad hidden before the digit arrives.
    Step(0.016f);
    Type("7");
    EXPECT_EQ(math.txtAnswer->text(), "");
}
