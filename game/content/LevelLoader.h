#pragma once
// Loads a level file (content/school.json) into LevelData and checks it. A bad
// file is refused with one message naming the file, the field and the rule it
// breaks; the game then does not build a half school.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/ContentResult.h"
#include "game/content/LevelData.h"
#include "game/content/LevelRequirements.h"

namespace game {

class LevelLoader {
  public:
    static engine::ContentResult<LevelData> LoadFile(const std::filesystem::path& path,
                                                     const LevelRequirements& requirements);
    static engine::ContentResult<LevelData> LoadText(std::string fileName, std::string_view text,
                                                     const LevelRequirements& requirements);
    // content/school.json of this build.
    static std::filesystem::path SchoolPath();
};

}  // namespace game
