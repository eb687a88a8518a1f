// The copy-typing subject: its libraries, how the keys are dealt and dealt
// again, deleting, what it accepts, and a notebook typed through the keys.
#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "game/foundation/Commons.h"
#include "game/quiz/Writing.h"
#include "game/quiz/WritingPanelBuilder.h"
#include "tests/game/quiz/QuizTestBed.h"

namespace {

using game::GameplayCore;
using game::TextButton;
using game::Writing;

// Plays the copy-typing subject by what its panel shows: Shown reads the text to copy, KeyShowing
// looks for a key with the next letter, and TypeOnKeys joins them into whole entries. Each press
// can deal the keys anew, so a key has to be looked up again for every letter instead of being
// remembered. The tests cover the word lists, the dealing of keys, the typing line, deleting, and
// the comparison in ValidateAnswer. A sentence is the third question once a notebook has been
// collected, which is why several tests collect one first.
constexpr const char* kPanel = "ThinkPad/Board/Writing/";

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class QuizWritingTest : public quiz_test::QuizTest {
  protected:
    QuizWritingTest() { BuildPad({game::SubjectKind::Writing}); }

    Writing& Open() { return OpenSubject<Writing>(StartedNotebook()); }
    std::string LabelAt(const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Label*>(Find(std::string(kPanel) + path));
        return label ? label->text() : "<missing " + path + ">";
    }
    // The text to copy, as the question shows it.
    std::string Shown() {
        // The text begins right after the first "<br> ", whose five characters are skipped, so a
        // question ending in "<br> baby" gives "baby". Without that mark the whole label comes
        // back and the lookup in the library fails with it printed.
        const std::string question = LabelAt("Question");
        const size_t at = question.find("<br> ");
        return at == std::string::npos ? question : question.substr(at + 5);
    }
    std::string Line() { return LabelAt("Answer"); }
    // The name of a shown key whose letter (either case) is `letter`, or "".
    std::string KeyShowing(char letter) {
        for (int i = 0; i < game::WritingPanelBuilder::kLetterKeys; ++i) {
            const std::string key = "Letters/Letter" + std::to_string(i);
            // Hidden keys may still carry a letter from an earlier deal, and TapPath would refuse
            // them.
            if (!Find(std::string(kPanel) + key)->activeInHierarchy()) continue;
            // Only the label is lowercased, so `letter` has to be lowercase already. Among several
            // matching keys the first in panel order wins.
            if (Lower(LabelAt(key + "/Button/Text")) == std::string(1, letter)) return key;
        }
        return {};
    }
    void Press(const std::string& key) { TapPath(std::string(kPanel) + key); }
    void Delete() { Press("Delete"); }
    void Confirm() { Press("Confirm"); }

    // Types `text` (without spaces) on the keys as shown. When the letter
    // needed next is on no key, takes back the last one and types it again,
    // which deals the keys anew. False when that did not help either.
    bool TypeOnKeys(const std::string& text) {
        const std::string letters = Lower(game::Commons::RemoveWhiteSpace(text));
        size_t typed = 0;
        // Counting starts at no letters, so the entry must be empty at the call. The limit counts
        // presses and deletes alike and ends a search that keeps deleting and retyping. With "ba"
        // typed and no key for the next b, Delete takes back the a, the next turn types it again,
        // and the new deal may bring the b.
        for (int tries = 0; typed < letters.size() && tries < 200; ++tries) {
            const std::string key = KeyShowing(letters[typed]);
            if (!key.empty()) {
                Press(key);
                ++typed;
            } else if (typed > 0) {
                Delete();
                --typed;
            } else {
                // With nothing typed there is no letter to take back, so no new deal can be
                // forced.
                return false;
            }
        }
        return typed == letters.size();
    }
};

TEST_F(QuizWritingTest, TheLibrariesAreTheSchoolsOwnWordsAndSentences) {
    ASSERT_EQ(Writing::libraryWord.size(), 424u);
    EXPECT_EQ(Writing::libraryWord.front(), "act");
    EXPECT_EQ(Writing::libraryWord[16], "baby");
    EXPECT_EQ(Writing::libraryWord.back(), "zero");
    for (const std::string& word : Writing::libraryWord) {
        EXPECT_TRUE(word.size() == 3 || word.size() == 4) << word;
        EXPECT_EQ(Lower(word), word);
    }
    // The size is asserted first because the lines below read fixed positions that a shorter list
    // would not have.
    ASSERT_EQ(Writing::libraryQuote.size(), 17u);
    EXPECT_EQ(Writing::libraryQuote.front(), "She always looking for a friend to play with");
    EXPECT_EQ(Writing::libraryQuote[7], "Gum is very sticky");
    EXPECT_EQ(Writing::libraryQuote.back(), "Spray on the door to block out any sounds");
    ASSERT_EQ(Writing::allChar.size(), 26u);
    EXPECT_EQ(Writing::allChar.front(), 'a');
    EXPECT_EQ(Writing::allChar.back(), 'z');
}

TEST_F(QuizWritingTest, AWordIsDealtAsExactlyItsLettersInOrderWithEveryOtherKeyHidden) {
    Writing& writing = Open();
    for (int round = 0; round < 40; ++round) {
        // The first round checks the question that opening the notebook dealt; the later ones deal
        // again in the same panel.
        if (round > 0) writing.SetupNewQuestion();
        const std::string word = Shown();
        ASSERT_TRUE(std::find(Writing::libraryWord.begin(), Writing::libraryWord.end(), word) !=
                    Writing::libraryWord.end())
            << word;
        EXPECT_EQ(Line(), std::string(word.size(), '_'));
        for (size_t i = 0; i < writing.buttons.size(); ++i) {
            const TextButton& key = *writing.buttons[i].Get();
            // Key i carries letter i, repeats included: "baby" needs four keys b, a, b, y, and all
            // keys from the fifth on are hidden.
            EXPECT_EQ(key.activeSelf(), i < word.size()) << word;
            if (i < word.size()) {
                EXPECT_EQ(key.data, word[i]) << word;
            }
        }
        // Scramble the key order the way presses do, for the next deal.
        Press(KeyShowing(word[0]));
    }
}

TEST_F(QuizWritingTest, LaterNotebooksEndWithASentenceWhoseTypingLineKeepsItsSpaces) {
    GameplayCore::CollectNotebook();
    Writing& writing = Open();
    // Two empty entries are enough to reach the third question, since a wrong answer moves on too.
    Confirm();
    Confirm();
    const std::string sentence = Shown();
    ASSERT_TRUE(std::find(Writing::libraryQuote.begin(), Writing::libraryQuote.end(), sentence) !=
                Writing::libraryQuote.end())
        << sentence;
    // "Gum is very sticky" becomes "___ __ ____ ______": one blank for each letter, with the
    // spaces where they were.
    std::string blanks = sentence;
    for (char& c : blanks)
        if (c != ' ') c = '_';
    EXPECT_EQ(Line(), blanks);
    // Every key shows; the first three letters are among them, as written.
    std::string dealt;
    for (const auto& key : writing.buttons) {
        EXPECT_TRUE(key->activeSelf());
        dealt.push_back(key->data);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(dealt.find(game::Commons::RemoveWhiteSpace(sentence)[i]), std::string::npos);

    ASSERT_TRUE(TypeOnKeys(game::Commons::RemoveWhiteSpace(sentence).substr(0, 6)));
    std::string line = blanks;
    // `i` walks the whole line while `typed` counts letters only, so spaces are stepped over. Six
    // letters of "Gum is very sticky" give "gum is v___ ______".
    for (size_t i = 0, typed = 0; typed < 6; ++i) {
        if (line[i] == ' ') continue;
        line[i] = Lower(sentence)[i];
        ++typed;
    }
    // Both sides are compared in lowercase because a key may show its letter in either case.
    EXPECT_EQ(Lower(Line()), line) << "typed letters fill the blanks, spaces stay";
}

TEST_F(QuizWritingTest, KeysPressedPastTheLastLetterOrDeleteWithNothingTypedDoNothing) {
    Writing& writing = Open();
    const std::string word = Shown();
    Delete();
    EXPECT_EQ(Line(), std::string(word.size(), '_'));
    ASSERT_TRUE(TypeOnKeys(word));
    ASSERT_EQ(writing.currentAnswer, word);
    // The word is complete, so any visible key will do; the first one is pressed and must change
    // nothing.
    for (const auto& key : writing.buttons)
        if (key->activeSelf()) {
            Tap(key.Get());
            break;
        }
    EXPECT_EQ(writing.currentAnswer, word);
    EXPECT_EQ(Line(), word);
    EXPECT_TRUE(writing.ValidateAnswer());
}

TEST_F(QuizWritingTest, DeleteTakesBackTheLastLetterAndGivesItBackToItsKey) {
    Writing& writing = Open();
    const std::string word = Shown();
    // The key's name is kept because the press may change its letter, and the last check has to
    // look at this same key.
    const std::string key = KeyShowing(word[0]);
    Press(key);
    EXPECT_EQ(Line(), word.substr(0, 1) + std::string(word.size() - 1, '_'));
    Delete();
    EXPECT_EQ(writing.currentAnswer, "");
    EXPECT_EQ(Line(), std::string(word.size(), '_'));
    EXPECT_EQ(LabelAt(key + "/Button/Text"), word.substr(0, 1)) << "the pressed key shows its letter again";
}

TEST_F(QuizWritingTest, CaseDoesNotMatterSpacesAreNeverTypedAndAnUnfinishedEntryIsWrong) {
    Writing& writing = Open();
    // Both fields are set by hand, so only the comparison is tested. The spaces count for nothing
    // in the required text but are not forgiven in the entry: "gumisverysticky" is right, "gum is
    // very sticky" is wrong.
    writing.requiredAnswer = "gum is very sticky";
    for (const char* entry : {"Gumisverysticky", "gumisverysticky", "GUMISVERYSTICKY"}) {
        writing.currentAnswer = entry;
        EXPECT_TRUE(writing.ValidateAnswer()) << entry;
    }
    for (const char* entry : {"gumisverystick", "gum is very sticky", ""}) {
        writing.currentAnswer = entry;
        EXPECT_FALSE(writing.ValidateAnswer()) << entry;
    }
}

TEST_F(QuizWritingTest, AfterEachPressTheThirdNextLetterIsDealtWhenTooFewKeysHoldIt) {
    GameplayCore::CollectNotebook();
    Writing& writing = Open();
    Confirm();
    Confirm();
    int lookAheads = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::SeedForTests(seed);
        writing.SetupNewQuestion();
        const std::string needed = game::Commons::RemoveWhiteSpace(writing.requiredAnswer);
        // `needed` holds no spaces, so k counts key presses, and `after` is the number of letters
        // typed once this press is done.
        for (size_t k = 0; k < needed.size(); ++k) {
            const std::string key = KeyShowing(needed[k]);
            if (key.empty()) break;  // the deal left this letter out; the next sentence goes on
            const TextButton* pressed = dynamic_cast<TextButton*>(Find(std::string(kPanel) + key));
            const size_t after = k + 1;
            // The third letter ahead must exist; for the last three letters there is none, so they
            // are pressed without a check.
            if (after + 2 < needed.size()) {
                const char third = needed[after + 2];
                // Counts how often the third letter occurs among the next three. If those are l,
                // o, o, the third is o and two keys are wanted; if they are u, m, i, one key for i
                // is enough.
                const auto wanted = std::count(needed.begin() + after, needed.begin() + after + 3, third);
                // Counted before the press, which changes the keys. The pressed key is left out
                // because its letter is being used up and can't serve again.
                const auto others =
                    std::count_if(writing.buttons.begin(), writing.buttons.end(),
                                  [&](auto& b) { return b.Get() != pressed && b->data == third; });
                Press(key);
                if (others < wanted) {
                    ++lookAheads;
                    const auto now = std::count_if(writing.buttons.begin(), writing.buttons.end(),
                                                   [&](auto& b) { return b->data == third; });
                    // Only one more key than before is required, not the full number wanted, since
                    // a single press may add just one.
                    EXPECT_GT(now, others) << writing.requiredAnswer << " after " << after << " letters";
                }
            } else {
                Press(key);
            }
        }
    }
    // Guards against an empty success: the break and both conditions above could otherwise skip
    // every check.
    EXPECT_GT(lookAheads, 20);
}

TEST_F(QuizWritingTest, ANotebookTypedByReadingTheScreenAndPressingTheKeys) {
    GameplayCore::CollectNotebook();  // the third question is a sentence
    Writing& writing = Open();
    for (int question = 0; question < 3; ++question) {
        const std::string text = Shown();
        if (question == 1) {
            // Library words have three or four letters, so a single one can never complete the
            // second question.
            Press(KeyShowing(Lower(text)[0]));  // one letter only: unfinished, so wrong
        } else {
            ASSERT_TRUE(TypeOnKeys(text)) << text;
        }
        Confirm();
    }
    EXPECT_EQ(Marks(writing), (std::vector<std::string>{"check", "cross", "check"}));
    EXPECT_EQ(GameplayCore::WrongCount(), 1);
    WaitForClose();
    // One notebook was collected by hand before opening, and the closing pad adds this one
    // although an answer was wrong.
    EXPECT_EQ(GameplayCore::CollectedNotebookCount(), 2);
}

}  // namespace
