#pragma once
// Reads content/leaderboard.json: for each game mode ("story", "endless") its
// top rows, its rank bounds and its estimate time. A file that would make the
// board read past a table, show a row it cannot show, or divide by zero is
// refused with one message naming the field and the rule.
#include <filesystem>
#include <string_view>

#include "engine/content/ContentResult.h"
#include "game/menu/LeaderBoardContent.h"

namespace game::LeaderBoardFile {

inline constexpr const char* kFileName = "leaderboard.json";

engine::ContentResult<LeaderBoardContent> Load(const std::filesystem::path& path);
engine::ContentResult<LeaderBoardContent> Parse(std::string_view text);

}  // namespace game::LeaderBoardFile
