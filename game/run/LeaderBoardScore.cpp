#include "game/run/LeaderBoardScore.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/run/GameplayCore.h"

namespace game {

namespace {
constexpr int kScoreUnit = 1000000;

// The integer not above a / b (C++ division rounds towards zero).
int FloorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

std::string LeaderBoardScore::ModeKey(const char* prefix, int gameMode) {
    return std::string(prefix) + "_" + std::to_string(gameMode);
}

int LeaderBoardScore::GenerateScore(int score, int time) {
    return score * kScoreUnit + (kMaxEncodedTime - time);
}

std::pair<int, int> LeaderBoardScore::ExtractScore(int score) {
    const int notebooks = FloorDiv(score, kScoreUnit);
    return {notebooks, kMaxEncodedTime - (score - notebooks * kScoreUnit)};
}

// Among non-wins (positive) the larger value is more notebooks or, with as
// many, the shorter time; a win (negative) beats every non-win. Two wins keep
// the larger value too, which is the shorter time: the end screens pass the
// best win time, and the board must not slip back to an older, longer one.
int LeaderBoardScore::BetterScore(int score1, int score2) {
    const bool bothWins = score1 < 0 && score2 < 0;
    const bool bothRuns = score1 > 0 && score2 > 0;
    return bothWins || bothRuns ? std::max(score1, score2) : std::min(score1, score2);
}

void LeaderBoardScore::RecordScore(int score, int time) {
    if (score == 0) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    const std::string key = ModeKey(HIGH_SCORE_KEY, GameplayCore::GameMode);
    const int old = prefs.GetInt(key, 1);
    prefs.SetInt(key, BetterScore(GenerateScore(score, time), old));
}

}  // namespace game
