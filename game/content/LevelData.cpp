/*
 * Looks up parts of the school by walking its lists from the front, so the first match wins.
 */
#include "game/content/LevelData.h"

namespace game {

int LevelData::NodeIndex(std::string_view id) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].id == id) return static_cast<int>(i);
    return -1;
}

int LevelData::RoomIndex(std::string_view id) const {
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].id == id) return static_cast<int>(i);
    return -1;
}

// Null when the school lacks the character; otherwise a pointer into characters.
const LevelCharacter* LevelData::Character(CharacterName who) const {
    for (const LevelCharacter& c : characters)
        if (c.name == who) return &c;
    return nullptr;
}

}  // namespace game
