#pragma once
// What the rest of the game needs from a level, beyond the level's own rules.
#include <string>
#include <vector>

namespace game {

struct LevelRequirements {
    // Places the run's item list needs at least, and the file that list comes
    // from: a list longer than the school's places is that file's fault, and
    // the message names it (empty: the level's own file).
    int itemPlaceholders = 0;
    std::string itemListFile;
    // Item kinds the catalogue knows; a vending machine must sell one of them.
    // Empty: not checked.
    std::vector<std::string> itemNames;
};

}  // namespace game
