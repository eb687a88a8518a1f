#pragma once
// Reads the item catalogue (content/items.json): one entry for each of the
// eight kinds, with its names, descriptions, price, looks, sound and the item
// class it uses. A wrong type, a missing field, an unknown key, a kind listed
// twice or left out refuses the file.
#include <filesystem>
#include <memory>

#include "engine/content/ContentResult.h"
#include "game/items/ItemDefine.h"

namespace game::ItemCatalogueFile {

inline constexpr const char* kFileName = "items.json";

engine::ContentResult<std::shared_ptr<ItemDefine>> Load(const std::filesystem::path& path);
engine::ContentResult<std::shared_ptr<ItemDefine>> Parse(std::string_view text);

}  // namespace game::ItemCatalogueFile
