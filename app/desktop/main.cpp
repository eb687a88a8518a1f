// The desktop game: the school in a window, heard through the speakers, with
// the mouse acting as a finger and W A S D or the arrows as the joystick.
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/platform/SdlAudioDevice.h"
#include "app/platform/SdlWindow.h"
#include "app/render/Presenter.h"
#include "app/shared/GameApp.h"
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
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool usedNext = false;
        if (app::ParseCommonOption(a, i + 1 < argc ? argv[i + 1] : nullptr, o.app, usedNext)) {
            i += usedNext;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &o.width, &o.height) == 2) {
            ++i;
        } else {
            std::fprintf(stderr,
                         "unknown option '%s'\nusage: school_desktop [--fullscreen] [--size WxH] [--data-dir DIR] "
                         "[--content-dir DIR] [--gles]\n",
                         a.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    DesktopOptions options;
    if (!Parse(argc, argv, options)) return 2;
    app::GameApp game;
    std::string error;
    if (!game.Start(options.app, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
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
    auto onPointer = [&eng](const app::PointerEvent& e) {
        engine::Vector2 p{e.x, e.y};
        auto& screens = eng.canvases();
        if (e.kind == app::PointerEvent::Kind::Down) screens.PointerDown(p, e.fingerId);
        if (e.kind == app::PointerEvent::Kind::Move) screens.PointerMove(p, e.fingerId);
        if (e.kind == app::PointerEvent::Kind::Up) screens.PointerUp(p, e.fingerId);
    };
    auto onText = [&eng](const std::string& text) {
        if (engine::ui::Canvas* c = eng.canvases().Focused()) c->TextInput(text);
    };

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (window.PumpEvents(eng.input(), onPointer, onText)) {
        window.SetTextInput(eng.canvases().Focused() != nullptr);
        if (engine::ui::Canvas* c = eng.canvases().Focused()) {
            if (eng.input().GetKeyDown(engine::Key::Backspace)) c->KeyDown(engine::ui::EditKey::Backspace);
            if (eng.input().GetKeyDown(engine::Key::Enter)) c->KeyDown(engine::ui::EditKey::Enter);
        }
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
    return 0;
}
