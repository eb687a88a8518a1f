/*
 * Runs a copy-typing question from the deal of its keys to the check of the answer.
 * SetupNewQuestion picks a text, deals letters and stores the text in lower case; a key press then
 * runs Input, which appends the key's letter, redraws the line and re-deals one or two keys.
 * currentAnswer and textButtons grow and shrink together, so Delete can undo the last press.
 * Input, ValidateAnswer and AnswerPlan measure the typing against NeededLetters. The order of
 * buttons is shared state too: Input shuffles it, and the next deal builds on that order.
 */
#include "game/quiz/Writing.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "game/foundation/CommonCollection.h"
#include "game/foundation/Commons.h"
#include "game/quiz/RandomPick.h"

namespace game {

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

const std::vector<char> Writing::allChar = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                                            'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

// Every word here is shorter than kShortAnswerLength, so its keys start with exactly its letters.
// A word of six letters or more would be dealt with random ones mixed in.
const std::vector<std::string> Writing::libraryWord = {
    "act",  "add",  "age",  "ago",  "air",  "all",  "and",  "any",  "are",  "area", "arm",  "army", "art",
    "ask",  "aunt", "away", "baby", "base", "back", "bad",  "bag",  "ball", "bank", "bath", "bean", "bear",
    "beer", "bed",  "bell", "best", "big",  "bird", "bit",  "bite", "blow", "blue", "boat", "body", "boil",
    "bone", "book", "born", "both", "bowl", "box",  "boy",  "burn", "bus",  "busy", "but",  "buy",  "cake",
    "call", "can",  "cap",  "car",  "card", "care", "case", "cat",  "city", "coat", "coin", "cold", "comb",
    "come", "cook", "cool", "corn", "cost", "cry",  "cup",  "cut",  "dark", "day",  "dead", "deep", "deer",
    "desk", "dish", "dog",  "door", "down", "draw", "drop", "dry",  "duck", "dust", "duty", "each", "ear",
    "earn", "east", "easy", "eat",  "egg",  "else", "end",  "even", "ever", "eye",  "face", "fact", "fail",
    "fall", "far",  "farm", "fast", "fat",  "fear", "feed", "feel", "few",  "fill", "film", "find", "fine",
    "fire", "fit",  "five", "fix",  "flag", "flat", "fly",  "fold", "food", "fool", "foot", "for",  "fork",
    "form", "fox",  "four", "free", "from", "full", "fun",  "game", "gate", "get",  "gift", "give", "glad",
    "goat", "god",  "gold", "good", "grey", "grow", "gun",  "hair", "half", "hall", "hand", "hard", "hat",
    "hate", "have", "head", "hear", "help", "hen",  "her",  "here", "hers", "hide", "high", "hill", "him",
    "his",  "hit",  "hold", "hole", "home", "hope", "hot",  "how",  "hour", "hurt", "ice",  "idea", "into",
    "iron", "its",  "job",  "join", "jump", "just", "keep", "key",  "kill", "kind", "king", "knee", "know",
    "lady", "lamp", "land", "last", "late", "lazy", "lead", "leaf", "leg",  "left", "lend", "less", "let",
    "lie",  "life", "like", "lion", "lip",  "list", "live", "lock", "long", "look", "lose", "lot",  "love",
    "low",  "luck", "main", "make", "male", "man",  "many", "map",  "mark", "may",  "meal", "mean", "meat",
    "meet", "milk", "mind", "miss", "mix",  "moon", "more", "most", "move", "much", "must", "name", "near",
    "neck", "need", "net",  "new",  "news", "next", "nice", "nine", "none", "nor",  "nose", "not",  "now",
    "obey", "off",  "oil",  "old",  "one",  "only", "open", "our",  "out",  "over", "own",  "page", "pain",
    "pair", "pan",  "park", "part", "pass", "past", "path", "pay",  "pen",  "per",  "pick", "pig",  "pin",
    "pink", "play", "pool", "poor", "pour", "pull", "push", "put",  "rain", "read", "real", "red",  "rent",
    "rest", "rice", "rich", "ride", "ring", "rise", "road", "rob",  "rock", "room", "rude", "rule", "run",
    "rush", "sad",  "safe", "sail", "salt", "same", "sand", "save", "say",  "seat", "see",  "seem", "she",
    "ship", "shoe", "shop", "show", "sick", "side", "sing", "sink", "sit",  "six",  "size", "skin", "sky",
    "slip", "slow", "snow", "soap", "sock", "soft", "some", "son",  "soon", "soup", "star", "stay", "step",
    "stop", "such", "sun",  "sure", "swim", "take", "talk", "tall", "taxi", "tea",  "team", "tear", "tell",
    "ten",  "test", "than", "that", "the",  "then", "thin", "this", "tidy", "tie",  "toe",  "too",  "tool",
    "top",  "town", "tram", "tree", "true", "try",  "turn", "type", "unit", "use",  "very", "wait", "wake",
    "walk", "want", "warm", "wash", "way",  "weak", "wear", "week", "well", "west", "wet",  "what", "when",
    "who",  "why",  "wide", "wife", "wild", "will", "win",  "wind", "wine", "wire", "wise", "wish", "with",
    "word", "work", "year", "yes",  "yet",  "you",  "your", "zero"};

// These are long enough for the mixed deal. Only white space is left out of the typing, so a comma
// or full stop in a sentence would have to be typed as well.
const std::vector<std::string> Writing::libraryQuote = {"She always looking for a friend to play with",
                                                        "Loves hugging people",
                                                        "Give him something voluntarily",
                                                        "Establish and maintain school rules",
                                                        "Open the door softly",
                                                        "Everything in the hallway needs to be tidy",
                                                        "Nothing venture nothing gains",
                                                        "Gum is very sticky",
                                                        "Do not go against the wind",
                                                        "To buy something",
                                                        "Use buddy to stop classmates",
                                                        "Throw soda can to slow down teacher",
                                                        "Put the tape in cassette player",
                                                        "Teacher will turn off the alarm clock",
                                                        "Eat chocolate to not consume stamina",
                                                        "Universal key can open any door",
                                                        "Spray on the door to block out any sounds"};

// Only keys already in buttons get the handler, so the list must be filled before this runs. The
// handler holds a Ref rather than a raw pointer, so a press after this component is gone does
// nothing.
void Writing::Awake() {
    const engine::Ref<Writing> self(this);
    for (const auto& key : buttons)
        if (TextButton* button = key.Get())
            button->onClick = [self](TextButton& pressed) {
                if (Writing* writing = self.Get()) writing->Input(pressed);
            };
}

void Writing::SetupNewQuestion() {
    currentAnswer.clear();
    const std::vector<std::string>& library = IsAdvancedQuestion() ? libraryQuote : libraryWord;
    const std::string answer = RandomPick(library);
    textButtons.clear();
    GenerateButtons(answer);
    if (auto* label = txtQuestion.Get())
        label->SetText("Session " + std::to_string(currentQuestionIndex + 1) + ":<br> " + answer);
    // Stored before DisplayAnswer, which draws the line from it. The deal above works from the
    // answer in its original spelling.
    requiredAnswer = Lower(answer);
    DisplayAnswer();
}

bool Writing::ValidateAnswer() const {
    // currentAnswer holds the letters as the keys carried them, so it is lowered to match the
    // stored text.
    return Lower(currentAnswer) == NeededLetters();
}

// Plans one press at a time, since typing a letter changes the keys. With "cake" needed, "ca"
// typed leads to a key with k, "ck" to the delete key and "cake" to confirm.
std::vector<std::string> Writing::AnswerPlan() const {
    if (currentQuestionIndex >= kQuestionCount) return {};
    const std::string needed = NeededLetters();
    const std::string typed = Lower(currentAnswer);
    if (typed.size() > needed.size() || needed.compare(0, typed.size(), typed) != 0)
        return {PathOf(deleteButton.Get())};
    if (typed.size() == needed.size()) return WithConfirm({});
    const char next = needed[typed.size()];
    for (const auto& key : buttons) {
        const TextButton* button = key.Get();
        if (button && button->activeSelf() && Lower(button->data) == next) return {PathOf(button)};
    }
    // The letter is on no key: typing the last letter again deals the keys anew.
    if (!typed.empty()) return {PathOf(deleteButton.Get())};
    return WithConfirm({});
}

void Writing::Delete() {
    if (currentAnswer.empty()) return;
    const char removed = currentAnswer.back();
    currentAnswer.pop_back();
    // The key may carry another letter by now, which the removed one overwrites: if a was typed on
    // a key that then became e, the key reads a again and that e is gone.
    if (!textButtons.empty()) {
        if (TextButton* key = textButtons.back().Get()) key->Init(removed);
        textButtons.pop_back();
    }
    DisplayAnswer();
}

void Writing::GenerateButtons(const std::string& answer) {
    const std::string letters = Commons::RemoveWhiteSpace(answer);
    // The second test guards the fixed reads of letters 0 to 2 below: a text can reach six
    // characters through its spaces and still hold fewer than three letters.
    if (answer.size() < kShortAnswerLength || letters.size() < 3) {
        GenerateButtonEasy(letters);
        return;
    }
    // The first three letters, two more from the rest, and random ones to fill the keys.
    const int count = static_cast<int>(letters.size());
    std::vector<char> dealt = {letters[0], letters[1], letters[2],
                               letters[static_cast<size_t>(engine::Random::Range(1, count))],
                               letters[static_cast<size_t>(engine::Random::Range(1, count))]};
    while (dealt.size() < buttons.size()) dealt.push_back(RandomLetter());
    // With ten keys the deal is five letters from the text and five random ones. With fewer than
    // five keys the cut comes off the end, before the shuffle, so the opening letters are the last
    // to go.
    dealt.resize(buttons.size());
    CommonCollection::Shuffle(dealt);
    for (size_t i = 0; i < buttons.size(); ++i) {
        TextButton* key = buttons[i].Get();
        if (!key) continue;
        key->Init(dealt[i]);
        key->SetActive(true);
    }
}

void Writing::GenerateButtonEasy(const std::string& letters) {
    // All keys are hidden first, so that "cat" leaves just three of them on show after a longer
    // question.
    for (const auto& key : buttons)
        if (TextButton* button = key.Get()) button->SetActive(false);
    // No shuffle: the letters stand in answer order on whichever keys lead the list now.
    for (size_t i = 0; i < letters.size() && i < buttons.size(); ++i) {
        TextButton* key = buttons[i].Get();
        if (!key) continue;
        key->Init(letters[i]);
        key->SetActive(true);
    }
}

void Writing::Input(TextButton& pressed) {
    const std::string needed = NeededLetters();
    // Extra letters are ignored. This also keeps k within the length of needed, which substr below
    // relies on: a start position past the end would throw.
    if (currentAnswer.size() >= needed.size()) return;
    // The letter is read before the re-deal below, where Init puts another one on the key.
    currentAnswer.push_back(pressed.data);
    textButtons.emplace_back(&pressed);
    DisplayAnswer();

    const size_t k = currentAnswer.size();
    char replacement = RandomLetter();
    // Look-ahead: keep the third-next letter on as many keys as the next three letters need it.
    if (k + 2 < needed.size()) {
        const char third = needed[k + 2];
        // With "usebuddy" needed and "useb" typed, the next three letters are u, d and d, so third
        // is d and wanted is 2. One d on another key is not enough, and the replacement becomes d.
        // The pressed key is left out of the count because its own letter has just been used up.
        const auto wanted = std::count(needed.begin() + static_cast<std::ptrdiff_t>(k),
                                       needed.begin() + static_cast<std::ptrdiff_t>(k + 3), third);
        const auto offered = std::count_if(buttons.begin(), buttons.end(), [&](const auto& key) {
            const TextButton* button = key.Get();
            return button && button != &pressed && button->data == third;
        });
        if (offered < wanted) replacement = third;
    }
    const std::string window = needed.substr(k, kWindowLength);
    // This reorders the list, not the keys on the screen, and lets the search for a spare key
    // below start from a random one.
    CommonCollection::Shuffle(buttons);
    // In a short word another key may hold a letter still to come, so only the pressed one
    // changes.
    if (requiredAnswer.size() < kShortAnswerLength) {
        pressed.Init(replacement);
        return;
    }
    TextButton* spare = nullptr;
    // A spare key's letter is not among the next four, so it can be overwritten without losing one
    // needed soon. The draw below decides which of the two keys gets the replacement, so that it
    // does not always appear on the key just pressed.
    for (const auto& key : buttons) {
        TextButton* button = key.Get();
        if (button && button != &pressed && window.find(button->data) == std::string::npos) {
            spare = button;
            break;
        }
    }
    if (!spare) {
        pressed.Init(replacement);
    } else if (engine::Random::Range(0, 2) == 1) {
        pressed.Init(RandomLetter());
        spare->Init(replacement);
    } else {
        pressed.Init(replacement);
        spare->Init(RandomLetter());
    }
}

void Writing::DisplayAnswer() {
    auto* label = txtAnswer.Get();
    if (!label) return;
    std::string line;
    size_t typed = 0;
    // Spaces are copied without using up a typed letter: with "to buy" required and "tob" typed,
    // the line reads "to b__".
    for (char c : requiredAnswer) {
        if (c == ' ')
            line.push_back(' ');
        else if (typed < currentAnswer.size())
            line.push_back(currentAnswer[typed++]);
        else
            line.push_back('_');
    }
    label->SetText(line);
}

std::string Writing::NeededLetters() const {
    return Commons::RemoveWhiteSpace(requiredAnswer);
}

char Writing::RandomLetter() {
    return RandomPick(allChar);
}

}  // namespace game
