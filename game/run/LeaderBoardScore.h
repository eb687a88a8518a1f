#pragma once
// The leaderboard's score format, one int per game mode in the preferences:
// notebooks x 1000000 + (999999 - seconds), so more notebooks rank higher and,
// with as many, the shorter time; a finished story run is recorded with -1
// notebooks and so stored as -1 - seconds. The end screens record a run's
// result here; the leaderboard panel and the mode lock read it back.
#include <string>
#include <utility>

namespace game {

struct LeaderBoardScore {
    static constexpr const char* HIGH_SCORE_KEY = "high_score";
    static constexpr int kWinScore = -1;
    // Times at or above a million seconds would not decode.
    static constexpr int kMaxEncodedTime = 999999;

    static int GenerateScore(int score, int time);
    // (notebooks, seconds); a stored win decodes to (-1, seconds).
    static std::pair<int, int> ExtractScore(int score);
    // Keeps the better of this result and the stored one for the current
    // game mode; a run without notebooks is never recorded.
    static void RecordScore(int score, int time);
    // The preference key of a per-mode prefix ("high_score_0").
    static std::string ModeKey(const char* prefix, int gameMode);

  private:
    static int BetterScore(int score1, int score2);
};

}  // namespace game
