#pragma once
// Everything the game reads from content/ before the first frame: the tuning,
// the HUD's looks, the item catalogue, the school, the sounds, the quiz and the leaderboard. Loaded once;
// a bad file stops the start with one message naming the file, the field and
// the rule, so the game never runs half-built.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/content/ContentResult.h"
#include "game/content/ItemPlacementFile.h"
#include "game/content/LevelData.h"
#include "game/items/ItemDefine.h"
#include "game/menu/LeaderBoardContent.h"
#include "game/quiz/QuizContent.h"
#include "game/run/GameDesign.h"
#include "game/run/UIDefine.h"

namespace game {

struct GameContent {
    std::shared_ptr<const GameDesign> design;
    std::shared_ptr<const UIDefine> uiDefine;
    std::shared_ptr<ItemDefine> items;
    std::shared_ptr<const LevelData> level;
    std::shared_ptr<const engine::AudioClipLibrary> clips;
    std::shared_ptr<const QuizContent> quiz;
    std::vector<ItemPlacement> placements;
    std::shared_ptr<const LeaderBoardContent> leaderboard;

    static engine::ContentResult<GameContent> Load(const std::filesystem::path& contentFolder);
    // The pictures are drawn by the app, which alone knows their names: it
    // asks, once at start, whether every look the content names is one it can
    // draw (an item's icon, a quiz shape), so a typo in a file is
    // refused by name instead of showing the stand-in picture.
    std::optional<engine::ContentError> CheckLooks(
        const std::function<bool(std::string_view)>& canDraw) const;
    // content/ of this build.
    static std::filesystem::path DefaultFolder();
};

}  // namespace game
