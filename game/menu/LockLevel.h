#pragma once
// A lock over a menu choice that opens once the player has collected
// `noteBookRequired` notebooks in one story run, or won the story. It is
// checked each time it is switched on (each time the menu shows); an open
// lock switches its own object off.
#include "engine/core/Component.h"

namespace game {

class LockLevel : public engine::Component {
  public:
    int noteBookRequired = 5;

    // The story mode's best result, as the leaderboard keeps it.
    static constexpr const char* kStoryHighScoreKey = "high_score_0";

    void OnEnable() override;
};

}  // namespace game
