#pragma once
// The rules a loaded level must keep for the game to work: a patrol graph
// whose links are listed at both ends, references that resolve, a principal's
// office behind its locked door, enough item places, a start for every
// character, someone to expel, everything inside the level, one door per
// doorway. Fills in the resolved node neighbours on the way.
#include <optional>
#include <string>

#include "engine/content/ContentError.h"
#include "game/content/LevelData.h"
#include "game/content/LevelRequirements.h"

namespace game {

class LevelValidator {
  public:
    // The first broken rule, or nothing. `fileName` starts the message.
    static std::optional<engine::ContentError> Validate(LevelData& level,
                                                        const LevelRequirements& requirements,
                                                        const std::string& fileName);
};

}  // namespace game
