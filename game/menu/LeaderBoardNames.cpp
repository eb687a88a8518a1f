// The neighbours' generated names.
#include <cctype>

#include "engine/core/Random.h"
#include "game/menu/LeaderBoard.h"

namespace game {

// The clusters fr, gr, pr, sc, sk, sp, st and str are listed twice, so an even draw picks each of
// them twice as often as a single letter.
const std::vector<std::string> LeaderBoard::namePrefix = {
    "b",  "c",  "d",  "f",  "g",  "h",  "j",  "k",  "l",  "m",  "n",   "p",   "q",  "r",  "s",
    "t",  "v",  "w",  "x",  "y",  "z",  "ch", "sh", "th", "ph", "wh",  "cr",  "fr", "gr", "pr",
    "tr", "sc", "sk", "sm", "sn", "sp", "st", "sw", "br", "dr", "fr",  "gr",  "pr", "sr", "str",
    "bl", "cl", "fl", "gl", "pl", "sl", "sc", "sk", "sp", "st", "squ", "str",
};

// The nine sounds are listed four times over, which leaves the odds even: 4 entries in 36 is still
// one in nine.
const std::vector<std::string> LeaderBoard::nameVoewl = {
    "a", "e", "i", "o", "u", "ae", "ai", "ao", "au",  //
    "a", "e", "i", "o", "u", "ae", "ai", "ao", "au",  //
    "a", "e", "i", "o", "u", "ae", "ai", "ao", "au",  //
    "a", "e", "i", "o", "u", "ae", "ai", "ao", "au",
};

const std::vector<std::string> LeaderBoard::nameSuffix = {
    "b", "c", "d", "f", "g", "h", "j", "k",  "l",   "m",  "n",    "p",    "q",  "r",
    "s", "t", "v", "w", "x", "y", "z", "rl", "der", "pe", "sion", "tion", "ed", "re",
};

// The first entry is a single space: two parts with it between read as two words.
const std::vector<std::string> LeaderBoard::nameWholeWord = {
    " ",        "wryy",  "UwU",      "OwO",        "alpha",  "beta",   "sigma",  "Fortnite", "minecraft",
    "PvP",      "solo",  "duo",      "squad",      "battle", "vip",    "pro",    "Vjp",      "king",
    "queen",    "god",   "godne",    "vampire",    "coin",   "IAm",    "mother", "mom",      "world",
    "Naruto",   "Goku",  "Rasengan", "Kamehameha", "Nani",   "Baka",   "Senpai", "Kawaii",   "Desu",
    "Sugoi",    "Sama",  "Chan",     "Kun",        "San",    "Sensei", "Senpai", "brother",  "such",
    "wow",      "much",  "very",     "many",       "so",     "doge",   "dog",    "cat",      "meow",
    "wolf",     "bark",  "purr",     "Pemrin",     "Vashko", "vashko", "Lurdo",  "Alex",     "Peter",
    "Megatron", "Steve",
};

namespace {

// Range has to leave out its upper bound, as size() itself would index past the end. The table
// must not be empty, and the result refers into it.
const std::string& Pick(const std::vector<std::string>& table) {
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}
// Range(0, 100) gives 0 to 99, so Chance(15) holds for the 15 values 0 to 14.
bool Chance(int inHundred) {
    return engine::Random::Range(0, 100) < inHundred;
}

std::string Syllable() {
    std::string part;
    if (Chance(50)) part += Pick(LeaderBoard::namePrefix);
    // The vowel is added on every path, so the part is never empty and part[0] below exists.
    part += Pick(LeaderBoard::nameVoewl);
    if (Chance(50)) part += Pick(LeaderBoard::nameSuffix);
    if (Chance(50)) part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
    if (Chance(10))
        for (char& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return part;
}

}  // namespace

std::string LeaderBoard::GenerateFakePlayerName() {
    if (Chance(15)) return "Player#" + std::to_string(engine::Random::Range(42345, 1934567));
    std::string name;
    int parts = 0;
    // The limit is drawn anew after each part: the loop ends after the first with a chance of 1 in
    // 4, after the second with 2 in 4, after the third with 3 in 4, and surely after the fourth.
    for (;;) {
        name += Chance(25) ? Pick(nameWholeWord) : Syllable();
        ++parts;
        // 1 to 4 parts: each further part is less likely than the one before.
        if (parts >= engine::Random::Range(1, 5)) break;
    }
    if (Chance(10)) name += std::to_string(engine::Random::Range(0, 1000));
    // Cut last, so the digits added above count towards the limit and can be lost.
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    return name;
}

}  // namespace game
