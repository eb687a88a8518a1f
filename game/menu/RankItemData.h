#pragma once
// One row of the leaderboard: a place, a name, the notebooks collected (-1 for
// a finished story run) and the seconds played. Rank 0 means unranked.
#include <string>

namespace game {

struct RankItemData {
    int rank = 0;
    std::string name;
    int score = 0;
    int time = 0;

    RankItemData() = default;
    RankItemData(int rank, std::string name, int score, int time)
        : rank(rank), name(std::move(name)), score(score), time(time) {}
    bool operator==(const RankItemData&) const = default;
};

}  // namespace game
