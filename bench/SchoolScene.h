#pragma once
// The real game scene for a benchmark (the school, the player, the HUD, the
// head teacher and the run) in a data folder of the benchmark's own: the
// menu is opened first, since it holds GlobalData, which the game scene
// keeps; then the game, ticked until the player is in it.
#include <memory>
#include <string>

#include "bench/ScratchDataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/content/GameContent.h"
#include "game/player/PlayerController.h"
#include "game/scenes/GameScenes.h"

namespace bench {

// The game's content as it ships, read once for the whole program; null when
// it cannot be read.
inline std::shared_ptr<const game::GameContent> ShippedContent() {
    static const std::shared_ptr<const game::GameContent> content = [] {
        auto loaded = game::GameContent::Load(game::GameContent::DefaultFolder());
        return loaded.ok() ? std::make_shared<const game::GameContent>(std::move(loaded).value()) : nullptr;
    }();
    return content;
}

class SchoolScene {
  public:
    static constexpr float kFrame = 1.f / 60.f;

    SchoolScene() {
        if (!content_) {
            error_ = "the game's content could not be loaded";
            return;
        }
        engine::Random::SeedForTests(42);
        game::GameScenes::Register(engine_, content_);
        engine_.LoadScene(game::GameScenes::kMenuScene);
        engine_.LoadScene(game::GameScenes::kGameScene);
        for (int i = 0; i < 10 && !game::PlayerController::Instance(); ++i) engine_.Tick(kFrame);
        player_ = game::PlayerController::Instance();
        if (!player_) error_ = "the game scene has no player";
    }

    // Why the scene is not there; empty when it is.
    const std::string& error() const { return error_; }
    engine::Engine& engine() { return engine_; }
    game::PlayerController& player() { return *player_; }
    const game::GameContent& content() const { return *content_; }

  private:
    // Before the engine: its files go to the folder, which outlives it.
    ScratchDataFolder folder_;
    engine::Engine engine_;
    std::shared_ptr<const game::GameContent> content_ = ShippedContent();
    game::PlayerController* player_ = nullptr;
    std::string error_;
};

}  // namespace bench
