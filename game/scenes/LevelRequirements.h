#pragma once
// What the rest of the game needs from a level, beyond the level's own rules.
#include <string>
#include <vector>

namespace game {

struct LevelRequirements {
    // Places the run's item list needs at least.
    int itemPlaceholders = 0;
    // Item kinds the catalogue knows; a vending machine must sell one of them.
    // Empty: not checked.
    std::vector<std::string> itemNames;
};

}  // namespace game
