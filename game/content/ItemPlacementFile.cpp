/*
 * Reads the list of items to lay out, keeping file order and repeats, since the length of the list
 * is what GameContent::Load asks the level to match in placeholders.
 */
#include "game/content/ItemPlacementFile.h"

#include <array>

#include "engine/content/ContentReader.h"

namespace game::ItemPlacementFile {

namespace {

engine::ContentResult<std::vector<ItemPlacement>> Read(engine::ContentReader& reader) {
    std::array<std::string_view, kItemKindNames.size()> names{};
    // Same order as kItemKindNames, so the index OneOf returns also finds the id.
    for (size_t i = 0; i < names.size(); ++i) names[i] = kItemKindNames[i].name;
    std::vector<ItemPlacement> placements;
    for (engine::ContentObject& entry : reader.Root().Objects("items")) {
        const int kind = entry.OneOf("kind", names);
        const float chance = entry.Number("chance");
        if (chance < 0 || chance > 1) entry.Fail("chance", "must be between 0 and 1");
        if (kind >= 0) placements.push_back({kItemKindNames[static_cast<size_t>(kind)].id, chance});
    }
    // Asked only if nothing failed before: a list whose one kind is misspelt ends up empty too,
    // but its fault is the kind.
    if (!reader.failed() && placements.empty()) reader.Fail("items", "the list needs at least one item");
    if (auto error = reader.Finish()) return *error;
    return placements;
}

}  // namespace

engine::ContentResult<std::vector<ItemPlacement>> Load(const std::filesystem::path& path) {
    return engine::ReadContentFile(path, Read);
}

engine::ContentResult<std::vector<ItemPlacement>> Parse(std::string_view text) {
    return engine::ReadContentText(kFileName, text, Read);
}

}  // namespace game::ItemPlacementFile
