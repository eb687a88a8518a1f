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
#include "app/shared/StopRequest.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

struct DesktopOptions {
    app::AppOptions app;
    bool fullscreen = false;
    int width = 1280, height = 720;
};

bool Parse(int argc, char** argv, DesktopOptions& o) {
    app::ArgReader args(argc, argv);
    while (!args.Done()) {
        const std::string flag = args.NextFlag();
        if (app::ParseCommonOption(args, flag, o.app)) continue;
        if (flag == "--fullscreen")
            o.fullscreen = true;
        else if (flag == "--size") {
            if (auto size = args.Size(16384)) std::tie(o.width, o.height) = *size;
        } else
            args.FailUnknown();
    }
    if (args.error().empty()) return true;
    std::fprintf(stderr, "%s\nusage: school_desktop [--fullscreen] [--size WxH]\n%s", args.error().c_str(),
                 app::CommonUsage());
    return false;
}

// M captures the mouse, which then turns the view while the world runs;
// whenever the game stops (the think pad, the pause menu, an end screen) the
// pointer comes back for the screen's buttons, and goes away again when play
// goes on.
void FollowMouseLook(app::SdlWindow& window, engine::InputState& input, bool& wanted) {
    const bool running = engine::Time::timeScale() > 0;
    // M is a letter on the think pad too: it switches the look only while the world runs.
    if (running && input.GetKeyDown(engine::Key::M)) wanted = !wanted;
    window.CaptureMouse(wanted && running);
}

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    if (!Parse(argc, argv, options)) return 2;
    app::StopRequest::Install();
    app::GameApp game;
    std::string error;
    if (!game.Start(options.app, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (game.tape().replaying()) {
        // The screens are laid out at the recorded size, so the window opens at it.
        options.width = game.tape().FirstFrame().width;
        options.height = game.tape().FirstFrame().height;
    }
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
    auto speakers = std::make_unique<app::SdlAudioDevice>();
    if (speakers->Open(error))
        engine::AudioSystem::Current().SetDevice(std::move(speakers));
    else
        engine::Log::Warning("No sound: " + error);

    engine::Engine& eng = game.engine();
    // A replay plays the recorded input only; the window's own is dropped.
    engine::InputFeed* feed = game.tape().replaying() ? nullptr : &eng.inputFeed();
    bool mouseLook = false;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!app::StopRequest::Requested() && !game.ReplayFinished() && window.PumpEvents(eng.input(), feed)) {
        // Typed text goes to a focused field, or to the think pad's keys while it
        // stops the game; in play the letters are only walking keys.
        window.SetTextInput(eng.canvases().Focused() != nullptr || engine::Time::timeScale() == 0);
        if (feed) FollowMouseLook(window, eng.input(), mouseLook);
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        game.Tick(dt, window.width(), window.height());
        presenter.Draw(eng, window.width(), window.height());
        window.Swap();
        // Without vsync (some virtual displays), keep to the target frame rate.
        float budget = 1.f / float(std::max(engine::Time::targetFrameRate(), 1));
        float spent = std::chrono::duration<float>(Clock::now() - now).count();
        if (spent < budget) std::this_thread::sleep_for(std::chrono::duration<float>(budget - spent));
    }
    game.Stop();
    return 0;
}
