/*
 * Loads a level from a path or from text already in memory, with one shared step that reads and
 * then checks it, so both sources meet the same rules. The engine's content functions hand that
 * step a reader, and the caller gets back either the complete level or a single error.
 */
#include "game/content/LevelLoader.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/ContentReader.h"
#include "game/content/LevelReader.h"
#include "game/content/LevelValidator.h"

namespace game {

namespace {

engine::ContentResult<LevelData> ReadAndCheck(engine::ContentReader& reader,
                                              const LevelRequirements& requirements) {
    LevelData level = LevelReader::Read(reader);
    // Must come before validation: after a failed read the fields mean nothing, and checking them
    // would hide the real cause.
    if (auto error = reader.Finish()) return *error;
    // More than a check: this also fills in the neighbour indices of the patrol nodes in level.
    if (auto error = LevelValidator::Validate(level, requirements, reader.fileName())) return *error;
    return level;
}

}  // namespace

engine::ContentResult<LevelData> LevelLoader::LoadFile(const std::filesystem::path& path,
                                                       const LevelRequirements& requirements) {
    return engine::ReadContentFile(
        path, [&](engine::ContentReader& reader) { return ReadAndCheck(reader, requirements); });
}

engine::ContentResult<LevelData> LevelLoader::LoadText(std::string fileName, std::string_view text,
                                                       const LevelRequirements& requirements) {
    return engine::ReadContentText(std::move(fileName), text, [&](engine::ContentReader& reader) {
        return ReadAndCheck(reader, requirements);
    });
}

std::filesystem::path LevelLoader::SchoolPath() {
    return engine::ContentFolder::Path() / "school.json";
}

}  // namespace game
