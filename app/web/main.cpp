// The game in a phone's browser: the same content, frame and renderer as the
// desktop game, on WebGL 2 (OpenGL ES 3.0) in the page's canvas, with touch
// as the fingers and Web Audio as the speakers. The browser owns the loop:
// each animation frame runs the one frame function. Saves, settings and
// caches live in /data, which the page keeps in IndexedDB (web/pre.js).
#include <emscripten.h>

#include <memory>
#include <string>

#include "app/platform/SdlAudioDevice.h"
#include "app/platform/SdlWindow.h"
#include "app/render/Presenter.h"
#include "app/shared/ArgReader.h"
#include "app/shared/GameApp.h"
#include "app/shared/GameFrame.h"
#include "app/web/PageProbe.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/CacheFile.h"

namespace {

// Where the page's files are: the game's content packed beside the
// WebAssembly, what the build baked ahead (app/web/prebake), and the player's
// folder kept in IndexedDB.
constexpr const char* kContentFolder = "/content";
constexpr const char* kPrebakedFolder = "/prebaked";
constexpr const char* kDataFolder = "/data";

void ShowError(const std::string& message) {
    EM_ASM({ Module.gameFailed(UTF8ToString($0)); }, message.c_str());
}

// The page's address may carry the options a bug report or a test needs,
// ?seed=N&coins=N, which the loader hands over as --seed N --coins N.
bool Parse(int argc, char** argv, app::AppOptions& options, std::string& error) {
    app::ArgReader args(argc, argv);
    while (!args.Done()) {
        const std::string flag = args.NextFlag();
        if (flag == "--seed") {
            if (auto seed = args.WholeNumber(0, 4294967295LL)) options.seed = static_cast<uint32_t>(*seed);
        } else if (flag == "--coins") {
            if (auto coins = args.WholeNumber(0, 1000000000)) options.coins = int(*coins);
        } else
            args.FailUnknown();
    }
    error = args.error().empty()
                ? ""
                : "The page's address asks for " + args.error() + " (known: ?seed=N, ?coins=N)";
    return error.empty();
}

class WebGame {
  public:
    bool Start(app::AppOptions options, std::string& error) {
        options.contentFolder = kContentFolder;
        options.dataFolder = kDataFolder;
        options.graphics = app::GraphicsApi::Es3;
        engine::CacheFile::SetShippedFolder(kPrebakedFolder);
        if (!game_.Start(options, error)) return false;
        // The page gives the canvas its size; the window follows it.
        if (!window_.Open("School", 1280, 720, true, options.graphics, error)) {
            error = "This browser could not start WebGL 2, which the game draws with (" + error +
                    "). Update the browser, or switch on hardware acceleration (WebGL) in its settings.";
            return false;
        }
        presenter_ = std::make_unique<app::Presenter>();
        if (!presenter_->Init(game_.fontAtlas(), error)) {
            error = "cannot start the renderer: " + error;
            return false;
        }
        auto speakers = std::make_unique<app::SdlAudioDevice>();
        if (speakers->Open(error))
            engine::AudioSystem::Current().SetDevice(std::move(speakers));
        else
            engine::Log::Warning("No sound: " + error);
        error.clear();
        // Every file written is copied to IndexedDB once the frame is over.
        engine::SetAfterWriteHook([this] { written_ = true; });
        frame_ = std::make_unique<app::GameFrame>(
            game_.engine(), game_.tape(), window_,
            app::GameFrame::Steps{
                [this](engine::InputFeed* feed) { return window_.PumpEvents(game_.engine().input(), feed); },
                [this] { presenter_->Draw(game_.engine(), window_.width(), window_.height()); }});
        return true;
    }

    std::string Probe() { return app::PageProbe(game_.engine(), window_.height()); }
    std::string Route(float x, float z) { return app::PageRoute(game_.engine(), x, z); }

    // One animation frame; the browser swaps the canvas when it returns.
    void Frame() {
        const double now = emscripten_get_now();
        const float seconds = last_ > 0 ? float((now - last_) / 1000.0) : 0.f;
        last_ = now;
        frame_->Run(seconds);
        if (!shown_) {
            shown_ = true;
            EM_ASM({ Module.gameShown(); });
        }
        if (written_) {
            written_ = false;
            EM_ASM({ Module.persistData(); });
        }
    }

  private:
    app::GameApp game_;
    app::SdlWindow window_;
    std::unique_ptr<app::Presenter> presenter_;
    std::unique_ptr<app::GameFrame> frame_;
    double last_ = 0;
    bool shown_ = false;
    bool written_ = false;
};

// The page's game: it lives as long as the page does.
std::unique_ptr<WebGame> page;

}  // namespace

// For the browser test: the page's JSON probe (PageProbe.h), valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* school_probe() {
    static std::string answer;
    answer = page ? page->Probe() : "null";
    return answer.c_str();
}

// For the browser test: the way from the player to (x, z) (PageProbe.h), valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* school_route(float x, float z) {
    static std::string answer;
    answer = page ? page->Route(x, z) : "[]";
    return answer.c_str();
}

int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        ShowError(error);
        return 2;
    }
    page = std::make_unique<WebGame>();
    if (!page->Start(options, error)) {
        ShowError(error);
        return 1;
    }
    // 0: at the display's rate, from requestAnimationFrame.
    emscripten_set_main_loop([] { page->Frame(); }, 0, false);
    return 0;
}
