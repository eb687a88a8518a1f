#include "app/shared/GameApp.h"

#include "app/render/SpriteLooks.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/scenes/GameScenes.h"

namespace app {

bool ParseCommonOption(const std::string& arg, const char* next, AppOptions& options, bool& usedNext) {
    usedNext = false;
    if (arg == "--gles") {
        options.graphics = GraphicsApi::Es3;
        return true;
    }
    if ((arg == "--data-dir" || arg == "--content-dir") && next) {
        (arg == "--data-dir" ? options.dataFolder : options.contentFolder) = next;
        usedNext = true;
        return true;
    }
    return false;
}

bool GameApp::Start(const AppOptions& options, std::string& error) {
    if (!options.dataFolder.empty()) engine::DataFolder::SetOverride(options.dataFolder);
    engine::Log::SetQuiet(options.quietLog);
    if (!folderLock_.Acquire(engine::DataFolder::Path(), error)) return false;
    std::filesystem::path folder =
        options.contentFolder.empty() ? game::GameContent::DefaultFolder() : options.contentFolder;
    auto content = game::GameContent::Load(folder);
    if (!content) {
        error = "The game's files are damaged: " + content.error().message;
        return false;
    }
    if (auto unknownLook = content.value().CheckLooks(&SpriteLooks::Knows)) {
        error = "The game's files are damaged: " + unknownLook->message;
        return false;
    }
    content_ = std::make_shared<const game::GameContent>(std::move(content).value());
    if (!fontAtlas_.Load((folder / "fonts/DejaVuSans.ttf").string(), error, engine::DataFolder::Path() / "cache"))
        return false;
    font_ = std::make_shared<AtlasFont>(fontAtlas_);

    engine_ = std::make_unique<engine::Engine>();
    engine_->canvases().SetDefaultFont(font_);
    game::GameScenes::Register(*engine_, content_);
    if (!engine_->LoadScene(game::GameScenes::kMenuScene)) {
        error = "The first scene could not be built";
        return false;
    }
    return true;
}

void GameApp::Tick(float realSeconds, int screenWidth, int screenHeight) {
    engine::Vector2 size{float(screenWidth), float(screenHeight)};
    if (!(engine_->canvases().screenSize() == size)) engine_->canvases().SetScreenSize(size);
    engine_->Tick(realSeconds);
}

}  // namespace app
