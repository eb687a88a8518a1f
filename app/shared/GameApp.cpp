/*
 * Brings a run up from its options and takes it down again. Start settles the folders, the tape,
 * the lock and the content, then the seed, and only then builds the engine and its first scene; a
 * step that fails leaves its message in `error` and ends the start there. A TapeHeader carries the
 * run's settings through the second half: it is filled from the options or replaced whole by the
 * recording's, so that a replay takes the same path as the run it repeats. Stop ends the tape and
 * saves, whether it is called or left to the destructor.
 */
#include "app/shared/GameApp.h"

#include <random>

#include "app/render/SpriteLooks.h"
#include "app/shared/StartFiles.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/ScriptedAdViewer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/PlayerData.h"
#include "game/run/GameplayCore.h"
#include "game/scenes/GameScenes.h"

namespace app {

namespace {
// "reward": every rewarded advertisement is there and watched to the end;
// "none": none is ever there. Loads start seconds after the services do, so
// the settings are changed in time.
void SetUpAds(const std::string& ads) {
    engine::AdMediationSdk* sdk = engine::AdMediationSdk::Current();
    if (ads.empty() || !sdk) return;
    sdk->settings().format(engine::AdFormat::Rewarded).fillRate = ads == "reward" ? 1.f : 0.f;
    if (ads == "reward") sdk->SetViewer(engine::ScriptedAdViewer::WatchToEnd());
}
}  // namespace

// True says only that the flag is one of these, even when its value is missing or bad: the option
// then keeps its former value, and the caller must look in `args` for the message.
bool ParseCommonOption(ArgReader& args, const std::string& flag, AppOptions& options) {
    if (flag == "--gles") {
        options.graphics = GraphicsApi::Es3;
        return true;
    }
    std::optional<std::string> path;
    if (flag == "--data-dir" || flag == "--content-dir" || flag == "--record" || flag == "--replay") {
        path = args.Text(flag == "--record" || flag == "--replay" ? "a file" : "a folder");
        if (!path) return true;
        if (flag == "--data-dir") options.dataFolder = *path;
        if (flag == "--content-dir") options.contentFolder = *path;
        if (flag == "--record") options.record = *path;
        if (flag == "--replay") options.replay = *path;
        return true;
    }
    if (flag == "--seed") {
        // The upper bound is the largest uint32_t, so the cast keeps the number as it was typed.
        if (auto seed = args.WholeNumber(0, 4294967295LL)) options.seed = static_cast<uint32_t>(*seed);
        return true;
    }
    return false;
}

const char* CommonUsage() {
    return "  --data-dir DIR      saves, settings and caches (default: the usual data folder)\n"
           "  --content-dir DIR   the game's files (default: beside the executable)\n"
           "  --seed N            the run's random seed, 0 to 4294967295\n"
           "  --record FILE       write the run's input to FILE, to be replayed\n"
           "  --replay FILE       play a recorded run again, frame for frame\n"
           "  --gles              an OpenGL ES 3.0 context, as on a phone\n";
}

GameApp::~GameApp() {
    Stop();
}

bool GameApp::Start(const AppOptions& options, std::string& error) {
    if (!options.record.empty() && !options.replay.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    if (options.seed && !options.replay.empty()) {
        error = "--seed is the recording's own: it cannot be used with --replay";
        return false;
    }
    // Both overrides come before the first use of either Path(), since the checksum, the lock and
    // the replay's own folder are worked out from them.
    if (!options.dataFolder.empty()) engine::DataFolder::SetOverride(options.dataFolder);
    if (!options.contentFolder.empty()) engine::ContentFolder::SetOverride(options.contentFolder);
    engine::Log::SetQuiet(options.quietLog);
    const std::filesystem::path folder = engine::ContentFolder::Path();
    if (!options.replay.empty()) {
        if (!tape_.LoadReplay(options.replay, ContentChecksum(folder), error)) return false;
        // A replay plays in a folder of its own, from the settings and the save
        // the run started with: the player's own are never touched.
        engine::DataFolder::SetOverride(engine::DataFolder::Path() / "replay");
    }
    // Taken after the replay has moved the data folder: a replay locks its own subfolder, not the
    // player's. The recorded files are then written under that lock, and before the engine is
    // built, so that it starts from them.
    if (!folderLock_.Acquire(engine::DataFolder::Path(), error)) return false;
    if (tape_.replaying() && !StartFiles::Write(engine::DataFolder::Path(), tape_.header().files, error)) {
        error = options.replay.string() + ": " + error;
        return false;
    }
    auto content = game::GameContent::Load(folder);
    if (!content) {
        error = "The game's files are damaged: " + content.error().message;
        return false;
    }
    if (auto unknownLook = content.value().CheckLooks(&SpriteLooks::Knows)) {
        error = "The game's files are damaged: " + unknownLook->message;
        return false;
    }
    // Shared and const: the scenes and the app hold one copy that none of them can change.
    content_ = std::make_shared<const game::GameContent>(std::move(content).value());

    TapeHeader header;
    header.seed = options.seed ? *options.seed : 0;
    header.mode = options.mode;
    header.coins = options.coins;
    header.ads = options.ads;
    // Read before the engine starts, which writes settings of its own (a new player's name).
    if (!options.record.empty()) header.files = StartFiles::Read(engine::DataFolder::Path());
    if (tape_.replaying()) header = tape_.header();
    // A run that is recorded or replayed must draw the same numbers.
    if (!options.seed && !tape_.replaying()) header.seed = std::random_device{}();
    seed_ = header.seed;
    if (options.seed || tape_.replaying() || !options.record.empty()) engine::Random::SeedForTests(seed_);
    game::GameplayCore::GameMode = header.mode;

    if (!fontAtlas_.Load((folder / kGameFont).string(), error, engine::DataFolder::Path() / "cache"))
        return false;
    font_ = std::make_shared<AtlasFont>(fontAtlas_);

    engine_ = std::make_unique<engine::Engine>();
    // The font and the scenes must be in place before LoadScene, which builds the menu from what
    // was registered.
    engine_->canvases().SetDefaultFont(font_);
    game::GameScenes::Register(*engine_, content_);
    if (!engine_->LoadScene(game::GameScenes::kMenuScene)) {
        error = "The first scene could not be built";
        return false;
    }
    // The header's files were read before these coins are added, so they do not hold them: a save
    // with 200 and 500 coins given makes 700 in the recorded run and 700 again in its replay.
    if (header.coins > 0) game::PlayerData::AddCoin(header.coins);
    SetUpAds(header.ads);
    if (!options.record.empty()) {
        // Worked out only for a recording, as it reads each content file; a replay has had its own
        // check above.
        header.contentChecksum = ContentChecksum(folder);
        if (!tape_.StartRecording(options.record, header, *engine_, error)) return false;
    }
    return true;
}

void GameApp::Stop() {
    // Runs once, though the destructor calls it again after an explicit call, and does nothing
    // when Start failed before there was an engine.
    if (stopped_ || !engine_) return;
    stopped_ = true;
    tape_.Finish(*engine_);
    game::PlayerData::Save();
    engine_->prefs().Flush();
}

}  // namespace app
