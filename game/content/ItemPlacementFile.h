#pragma once
// Which items a run lays out in the school and how likely each one is
// (content/placement.json): a list of kinds, a kind listed twice lies twice.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/content/ContentResult.h"
#include "game/foundation/ItemIdentity.h"

namespace game {

struct ItemPlacement {
    ItemIdentity kind;
    float chance;  // 0..1
};

namespace ItemPlacementFile {
inline constexpr const char* kFileName = "placement.json";
engine::ContentResult<std::vector<ItemPlacement>> Load(const std::filesystem::path& path);
engine::ContentResult<std::vector<ItemPlacement>> Parse(std::string_view text);
}  // namespace ItemPlacementFile

}  // namespace game
