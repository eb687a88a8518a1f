#pragma once
// What both executables share: content loaded and checked, the engine with the
// game's scenes, the first scene loaded, and the run's recording or replay.
// Every loop runs its frames through `GameFrame`; the desktop game adds a
// window, renderers and speakers.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/platform/GraphicsApi.h"
#include "app/render/AtlasFont.h"
#include "app/render/FontAtlas.h"
#include "app/shared/ArgReader.h"
#include "app/shared/InputTape.h"
#include "engine/core/Engine.h"
#include "engine/storage/DataFolderLock.h"
#include "game/content/GameContent.h"

namespace app {

// The game's one font, in the content folder; the browser build bakes its
// atlas ahead (app/web/prebake).
inline constexpr const char* kGameFont = "fonts/DejaVuSans.ttf";

struct AppOptions {
    std::filesystem::path contentFolder;  // empty: beside the executable, or this build's content/
    std::filesystem::path dataFolder;     // empty: the usual data folder
    std::optional<uint32_t> seed;         // the engine generator's seed; none: a fresh one
    int mode = 0;                         // 0 story, 1 endless
    int coins = 0;                        // added to the wallet once the menu is built
    // How rewarded advertisements go: "" as the ad settings say, "reward"
    // (every one is there and watched to the end), "none" (none is ever there).
    std::string ads;
    std::filesystem::path record;  // write the run's input here
    std::filesystem::path replay;  // play the run's input from here
    bool quietLog = false;
    GraphicsApi graphics = GraphicsApi::Desktop;
};

class GameApp {
  public:
    ~GameApp();
    // False, with one clear message, when content is damaged or missing,
    // another copy of the game already runs on the same data folder, or the
    // replay cannot be played with this content.
    bool Start(const AppOptions& options, std::string& error);
    engine::Engine& engine() { return *engine_; }
    const game::GameContent& content() const { return *content_; }
    const FontAtlas& fontAtlas() const { return fontAtlas_; }
    InputTape& tape() { return tape_; }
    // The seed the run plays with (a replay's own).
    uint32_t seed() const { return seed_; }
    // A replay has played its last frame.
    bool ReplayFinished() const { return tape_.Finished(*engine_); }
    // Closes the recording and saves the wallet and settings one last time.
    void Stop();

  private:
    // Declared first so it is released last, after the engine's final save.
    engine::DataFolderLock folderLock_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<const game::GameContent> content_;
    FontAtlas fontAtlas_;
    std::shared_ptr<AtlasFont> font_;
    InputTape tape_;
    uint32_t seed_ = 0;
    bool stopped_ = false;
};

// Reads the options both executables take (--data-dir, --content-dir,
// --seed, --record, --replay, --gles) into `options`. False when `flag` is not one of
// them; a bad value leaves its message in `args`.
bool ParseCommonOption(ArgReader& args, const std::string& flag, AppOptions& options);
// The lines of the usage text for those options.
const char* CommonUsage();

}  // namespace app
