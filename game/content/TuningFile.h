#pragma once
// Reads the run's tuning (content/tuning.json): a flat object of GameDesign's
// values by name. A value left out keeps its default; a wrong type, a
// negative value or an unknown name refuses the file.
#include <filesystem>

#include "engine/content/ContentResult.h"
#include "game/run/GameDesign.h"

namespace game::TuningFile {

inline constexpr const char* kFileName = "tuning.json";

engine::ContentResult<GameDesign> Load(const std::filesystem::path& path);
engine::ContentResult<GameDesign> Parse(std::string_view text);

}  // namespace game::TuningFile
