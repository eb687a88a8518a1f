#pragma once
// The scene data of the leaderboard, per game mode (0 story, 1 endless): the
// rows of its top list in display order, the rank bounds by notebook count
// (index 0 for a story win, n for n notebooks) and the play time that reaches
// the far end of a rank range.
#include <vector>

#include "game/foundation/FakeMap.h"
#include "game/menu/RankItemData.h"

namespace game {

struct LeaderBoardContent {
    FakeMap<int, std::vector<RankItemData>> fakeTopData;
    FakeMap<int, std::vector<int>> fakeScoreRangeReference;
    FakeMap<int, int> estimateTime;
};

}  // namespace game
