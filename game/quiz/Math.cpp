/*
 * Makes an arithmetic question, keeps its answer in requiredAnswer and builds the player's entry
 * in currentAnswer one digit at a time. The entry is held as a number, not as text, so 0 stands
 * for an empty entry and leading zeros vanish. Every change to the entry is followed by
 * DisplayAnswer, which keeps the label in step with it.
 */
#include "game/quiz/Math.h"

#include "engine/core/Random.h"

namespace game {

namespace {

// "Question {0}:<br> ..." with the number of the question filled in.
std::string Numbered(int questionIndex, const std::string& rest) {
    return "Question " + std::to_string(questionIndex + 1) + ":<br>" + rest;
}

// Gives 0 for 0, so zeros typed ahead of a number use up none of the allowed digits.
int DigitCount(int value) {
    int digits = 0;
    for (; value > 0; value /= 10) ++digits;
    return digits;
}

}  // namespace

// The keys must be in inputDigits before this runs, since empty slots are skipped and get no
// listener. The listener holds a Ref and checks it, so a click after this object is gone does
// nothing.
void Math::Awake() {
    for (size_t i = 0; i < inputDigits.size(); ++i) {
        engine::ui::Button* key = inputDigits[i].Get();
        if (!key) continue;
        const int digit = static_cast<int>(i);
        const engine::Ref<Math> self(this);
        key->onClick.AddListener([self, digit] {
            if (Math* math = self.Get()) math->Input(digit);
        });
    }
}

void Math::SetupNewQuestion() {
    currentAnswer = 0;
    DisplayAnswer(true);
    if (IsAdvancedQuestion()) {
        GenerateAdvancedQuest();
        return;
    }
    const bool subtraction = engine::Random::Range(0, 2) == 1;
    // The upper bound is excluded, so x is 2 to 9. Differences then run from 1 to 9 and sums from
    // 2 to 18.
    const int x = engine::Random::Range(2, 10);
    // Taking away less than the first number keeps every answer at 1 or more.
    const int y = subtraction ? engine::Random::Range(0, x) : engine::Random::Range(0, 10);
    requiredAnswer = subtraction ? x - y : x + y;
    SetQuestion(Numbered(currentQuestionIndex,
                         " " + std::to_string(x) + (subtraction ? " - " : " + ") + std::to_string(y) + " ="));
}

void Math::GenerateAdvancedQuest() {
    const int a = engine::Random::Range(50, 200);
    const bool evenOnly = engine::Random::Range(0, 2) == 1;
    int n = a;
    if (evenOnly) {
        // An odd draw steps down to the even number below it, so 51 becomes 50 and the answer is
        // 25 * 26 = 650.
        n = a % 2 == 0 ? a : a - 1;
        requiredAnswer = (n / 2) * (n / 2 + 1);  // 2 + 4 + ... + n
        SetQuestion(Numbered(currentQuestionIndex, "n = " + std::to_string(n) + ";<br> 2+4+6+8+...+n=?"));
    } else {
        // One of n and n + 1 is even, so the division is exact. The largest n, 199, gives 19900.
        requiredAnswer = n * (n + 1) / 2;
        SetQuestion(Numbered(currentQuestionIndex, "n = " + std::to_string(n) + ";<br> 1+2+3+4+5+...+n=?"));
    }
}

void Math::OnResetState() {
    currentAnswer = 0;
    DisplayAnswer(true);
    for (const auto& line : txtQuestionSub)
        if (auto* label = line.Get()) label->SetText({});
}

std::vector<std::string> Math::AnswerPlan() const {
    if (currentQuestionIndex >= kQuestionCount) return {};
    const std::string wanted = std::to_string(requiredAnswer);
    const std::string entered = currentAnswer == 0 ? std::string() : std::to_string(currentAnswer);
    std::vector<std::string> steps;
    // Go on from a right start; clear anything else first.
    size_t from = entered.size();
    // With 125 wanted, an entry of 12 only needs the 5, while 13 or 1250 is cleared and typed from
    // the start. An empty entry matches any answer and needs no clearing.
    if (wanted.compare(0, entered.size(), entered) != 0 || entered.size() > wanted.size()) {
        steps.push_back(PathOf(clearButton.Get()));
        from = 0;
    }
    for (char digit : wanted.substr(from)) {
        const size_t index = static_cast<size_t>(digit - '0');
        if (index < inputDigits.size()) steps.push_back(PathOf(inputDigits[index].Get()));
    }
    return WithConfirm(std::move(steps));
}

void Math::Input(int digit) {
    // The length is checked before the digit is added, so the entry stops at 999999 and cannot
    // overflow an int.
    if (digit < 0 || digit > 9 || DigitCount(currentAnswer) >= kMaxDigits) return;
    currentAnswer = currentAnswer * 10 + digit;
    DisplayAnswer(false);
}

void Math::Del() {
    currentAnswer /= 10;
    DisplayAnswer(true);
}

void Math::ClearAll() {
    currentAnswer = 0;
    DisplayAnswer(true);
}

// The flag tells an emptied entry from a typed zero, as both are 0: erasing down to nothing blanks
// the label, while pressing 0 shows "0".
void Math::DisplayAnswer(bool isClear) {
    auto* label = txtAnswer.Get();
    if (!label) return;
    label->SetText(isClear && currentAnswer == 0 ? std::string() : std::to_string(currentAnswer));
}

void Math::SetQuestion(const std::string& text) {
    if (auto* label = txtQuestion.Get()) label->SetText(text);
}

}  // namespace game
