#pragma once
// What both executables share: content loaded and checked, the engine with the
// game's scenes, and the first scene loaded. The desktop game adds a window,
// renderers and speakers; the headless runner drives frames itself.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/platform/GraphicsApi.h"
#include "app/render/AtlasFont.h"
#include "app/render/FontAtlas.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolderLock.h"
#include "game/scenes/GameContent.h"

namespace app {

struct AppOptions {
    std::filesystem::path contentFolder;  // empty: this build's content/
    std::filesystem::path dataFolder;     // empty: the usual data folder
    bool quietLog = false;
    GraphicsApi graphics = GraphicsApi::Desktop;
};

class GameApp {
public:
    // False, with one clear message, when content is damaged or missing, or
    // another copy of the game already runs on the same data folder.
    bool Start(const AppOptions& options, std::string& error);
    engine::Engine& engine() { return *engine_; }
    const game::GameContent& content() const { return *content_; }
    const FontAtlas& fontAtlas() const { return fontAtlas_; }
    // One frame of `realSeconds`, with the screens sized to the window.
    void Tick(float realSeconds, int screenWidth, int screenHeight);

private:
    // Declared first so it is released last, after the engine's final save.
    engine::DataFolderLock folderLock_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<const game::GameContent> content_;
    FontAtlas fontAtlas_;
    std::shared_ptr<AtlasFont> font_;
};

// Parses --data-dir, --content-dir and --gles from the command line into `options`;
// the remaining arguments stay for the caller.
bool ParseCommonOption(const std::string& arg, const char* next, AppOptions& options, bool& usedNext);

}  // namespace app
