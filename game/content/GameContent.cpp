/*
 * Builds the whole game content from one folder, file by file, and gives up at the first file that
 * is refused, handing its error to the caller. The order matters where files lean on each other:
 * the level is checked against the placements, and the item sounds against the clip library.
 * CheckLooks is a second pass over content that has loaded, because the names of drawable pictures
 * come from its caller.
 */
#include "game/content/GameContent.h"

#include "engine/content/ContentFolder.h"
#include "game/content/ItemCatalogueFile.h"
#include "game/content/LeaderBoardFile.h"
#include "game/content/LevelLoader.h"
#include "game/content/QuizContentFile.h"
#include "game/content/TuningFile.h"
#include "game/foundation/ItemIdentity.h"

namespace game {

std::filesystem::path GameContent::DefaultFolder() {
    return engine::ContentFolder::Path();
}

// Content is filled in a local object and returned only at the end, so a caller gets either
// everything or an error, never a part.
engine::ContentResult<GameContent> GameContent::Load(const std::filesystem::path& folder) {
    GameContent content;
    auto design = TuningFile::Load(folder / TuningFile::kFileName);
    if (!design) return design.error();
    content.design = std::make_shared<const GameDesign>(std::move(design).value());
    // The one member with no file behind it: it keeps the defaults of UIDefine.
    content.uiDefine = std::make_shared<const UIDefine>();

    auto items = ItemCatalogueFile::Load(folder / ItemCatalogueFile::kFileName);
    if (!items) return items.error();
    content.items = std::move(items).value();

    auto placements = ItemPlacementFile::Load(folder / ItemPlacementFile::kFileName);
    if (!placements) return placements.error();
    content.placements = std::move(placements).value();

    // Needs the placements read above: with 12 of them the level loader is told 12 placeholders,
    // and placement.json is named as the file that number comes from.
    LevelRequirements requirements;
    requirements.itemPlaceholders = static_cast<int>(content.placements.size());
    requirements.itemListFile = ItemPlacementFile::kFileName;
    // Vending machines name the kind they sell as the catalogue's kinds are named.
    for (const auto& kind : kItemKindNames) requirements.itemNames.emplace_back(kind.name);
    auto level = LevelLoader::LoadFile(folder / "school.json", requirements);
    if (!level) return level.error();
    content.level = std::make_shared<const LevelData>(std::move(level).value());

    auto clips = engine::AudioClipLibrary::Load(folder / "sounds");
    if (!clips) return clips.error();
    content.clips = std::make_shared<const engine::AudioClipLibrary>(std::move(clips).value());
    // An item whose sound names no clip would be used in silence.
    const auto& catalogue = content.items->itemDefines.data;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // The catalogue reader adds an item for each entry in file order, so i is also the index
        // in the file: a bad sound in the third entry is reported as items[2].sound.
        const std::string& sound = catalogue[i].Value->interactSound;
        if (!content.clips->Contains(sound))
            return engine::ContentError::At(
                ItemCatalogueFile::kFileName, "items[" + std::to_string(i) + "].sound",
                "\"" + sound + "\" is not a clip of sounds/" + engine::AudioClipLibrary::kCatalogueFile);
    }

    auto quiz = QuizContentFile::Load(folder / QuizContentFile::kFileName);
    if (!quiz) return quiz.error();
    content.quiz = std::make_shared<const QuizContent>(std::move(quiz).value());

    auto leaderboard = LeaderBoardFile::Load(folder / LeaderBoardFile::kFileName);
    if (!leaderboard) return leaderboard.error();
    content.leaderboard = std::make_shared<const LeaderBoardContent>(std::move(leaderboard).value());
    return content;
}

// Call it only on content that Load returned, since items and quiz are used without a null test.
// It asks for icons, then quiz shapes, then the match box, and stops at the first look refused;
// later ones are not reported until that one is corrected.
std::optional<engine::ContentError> GameContent::CheckLooks(
    const std::function<bool(std::string_view)>& canDraw) const {
    auto unknown = [](const char* file, const std::string& field, const std::string& look) {
        return engine::ContentError::At(file, field, "\"" + look + "\" is not a look the game can draw");
    };
    const auto& catalogue = items->itemDefines.data;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const Item& item = *catalogue[i].Value;
        const std::string at = "items[" + std::to_string(i) + "].";
        if (!canDraw(item.icon)) return unknown(ItemCatalogueFile::kFileName, at + "icon", item.icon);
    }
    for (std::size_t i = 0; i < quiz->shapes.size(); ++i) {
        const std::string& look = quiz->shapes[i].Value.name;
        if (!canDraw(look))
            return unknown(QuizContentFile::kFileName, "shapes[" + std::to_string(i) + "].sprite", look);
    }
    if (!canDraw(quiz->match2BoxSprite.name))
        return unknown(QuizContentFile::kFileName, "match2BoxSprite", quiz->match2BoxSprite.name);
    // Empty means that canDraw accepted every look asked for.
    return std::nullopt;
}

}  // namespace game
