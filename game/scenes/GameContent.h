#pragma once
// Everything the game reads from content/ before the first frame: the tuning,
// the HUD's looks, the item catalogue, the school, the sounds and the quiz. Loaded once;
// a bad file stops the start with one message naming the file, the field and
// the rule, so the game never runs half-built.
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/content/ContentResult.h"
#include "game/run/GameDesign.h"
#include "game/run/ItemDefine.h"
#include "game/quiz/QuizContent.h"
#include "game/run/UIDefine.h"
#include "game/scenes/ItemPlacementFile.h"
#include "game/scenes/LevelData.h"

namespace game {

struct GameContent {
    std::shared_ptr<const GameDesign> design;
    std::shared_ptr<const UIDefine> uiDefine;
    std::shared_ptr<ItemDefine> items;
    std::shared_ptr<const LevelData> level;
    std::shared_ptr<const engine::AudioClipLibrary> clips;
    std::shared_ptr<const QuizContent> quiz;
    std::vector<ItemPlacement> placements;

    static engine::ContentResult<GameContent> Load(const std::filesystem::path& contentFolder);
    // content/ of this build.
    static std::filesystem::path DefaultFolder();
};

}  // namespace game
