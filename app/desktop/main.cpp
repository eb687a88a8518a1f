// The desktop game: the school in a window, heard through the speakers, with
// the mouse acting as a finger (or, captured with M, turning the view) and the
// keyboard as the joystick, the hand button, the run toggle, the pause and the
// think pad's keys.
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/platform/SdlAudioDevice.h"
#include "app/platform/SdlWindow.h"
#include "app/render/Presenter.h"
#include "app/shared/ArgReader.h"
#include "app/shared/GameApp.h"
#include "app/shared/GameFrame.h"
#include "app/shared/StopRequest.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/menu/MainMenu.h"

namespace {

constexpr const char* kUsage = "usage: school_desktop [--help] [--fullscreen] [--size WxH]\n";

struct DesktopOptions {
    app::AppOptions app;
    bool help = false;
    bool fullscreen = false;
    int width = 1280, height = 720;
};

// Tries the shared options first and the window's own flags after them. On false the error and the
// usage have already been printed to stderr, so the caller just exits.
bool Parse(int argc, char** argv, DesktopOptions& o) {
    app::ArgReader args(argc, argv);
    while (!args.Done()) {
        const std::string flag = args.NextFlag();
        if (app::ParseCommonOption(args, flag, o.app)) continue;
        if (flag == "--help" || flag == "-h")
            o.help = true;
        else if (flag == "--fullscreen")
            o.fullscreen = true;
        else if (flag == "--size") {
            // An empty result leaves the width and height as they were, 1280 by 720 unless an
            // earlier --size changed them.
            if (auto size = args.Size(16384)) std::tie(o.width, o.height) = *size;
        } else
            args.FailUnknown();
    }
    if (args.error().empty()) return true;
    std::fprintf(stderr, "%s\n%s%s", args.error().c_str(), kUsage, app::CommonUsage());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    // Exit codes: 2 for a bad command line, 1 when something fails to start, 0 for help and a
    // normal end.
    if (!Parse(argc, argv, options)) return 2;
    if (options.help) {
        std::printf("%s%s", kUsage, app::CommonUsage());
        return 0;
    }
    app::StopRequest::Install();
    app::GameApp game;
    std::string error;
    if (!game.Start(options.app, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Whether a tape is replaying is known only after Start, and the size must be settled before
    // the window opens. The recorded size overrides --size.
    if (game.tape().replaying()) {
        // The screens are laid out at the recorded size, so the window opens at it.
        options.width = game.tape().FirstFrame().width;
        options.height = game.tape().FirstFrame().height;
    }
    // Locals are destroyed in reverse order: the presenter goes before the window, and both before
    // the game.
    app::SdlWindow window;
    if (!window.Open("School", options.width, options.height, true, options.app.graphics, error)) {
        std::fprintf(stderr, "cannot open the window: %s\n", error.c_str());
        return 1;
    }
    if (options.fullscreen) window.ToggleFullscreen();
    window.SetVsync(true);
    app::Presenter presenter;
    if (!presenter.Init(game.fontAtlas(), error)) {
        std::fprintf(stderr, "cannot start the renderer: %s\n", error.c_str());
        return 1;
    }
    // Sound is optional: a failure is logged and told to the player, but does not end the program.
    // On success the audio system takes ownership and speakers is left null.
    auto speakers = std::make_unique<app::SdlAudioDevice>();
    if (speakers->Open(error))
        engine::AudioSystem::Current().SetDevice(std::move(speakers));
    else {
        engine::Log::Warning("No sound: " + error);
        game::MainMenu::TellAtNextOpening("No sound device found: playing without sound");
    }

    // Both callbacks capture by reference, so game, window and presenter must outlive frame. The
    // window's size is read anew at each draw.
    app::GameFrame frame(
        game.engine(), game.tape(), window,
        {[&](engine::InputFeed* feed) { return window.PumpEvents(game.engine().input(), feed); },
         [&] {
             presenter.Draw(game.engine(), window.width(), window.height());
             window.Swap();
         }});
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!app::StopRequest::Requested() && !game.ReplayFinished()) {
        auto now = Clock::now();
        // Measured from frame start to frame start, so the sleep at the end of the loop counts
        // too.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!frame.Run(dt)) break;
        // Without vsync (some virtual displays), keep to the target frame rate.
        float budget = 1.f / float(std::max(engine::Time::targetFrameRate(), 1));
        float spent = std::chrono::duration<float>(Clock::now() - now).count();
        // At a target of 60 the budget is about 16.7 ms, so a frame that took 10 ms sleeps about
        // 6.7. The floor of 1 above keeps a target of zero from dividing by zero.
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<float>(budget - spent));
    }
    game.Stop();
    return 0;
}
