#include "app/platform/SdlWindow.h"

#include <epoxy/gl.h>

namespace app {

namespace {
engine::Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_w: return engine::Key::W;
        case SDLK_a: return engine::Key::A;
        case SDLK_s: return engine::Key::S;
        case SDLK_d: return engine::Key::D;
        case SDLK_UP: return engine::Key::Up;
        case SDLK_DOWN: return engine::Key::Down;
        case SDLK_LEFT: return engine::Key::Left;
        case SDLK_RIGHT: return engine::Key::Right;
        case SDLK_ESCAPE: return engine::Key::Escape;
        case SDLK_SPACE: return engine::Key::Space;
        case SDLK_RETURN: return engine::Key::Enter;
        case SDLK_BACKSPACE: return engine::Key::Backspace;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return engine::Key::Shift;
        case SDLK_F11: return engine::Key::F11;
        default: return engine::Key::Count;
    }
}
constexpr int kMouseFinger = 0;
}  // namespace

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const std::string& title, int width, int height, bool visible, GraphicsApi api,
                     std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const bool es = api == GraphicsApi::Es3;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = SDL_GetError();
        return false;
    }
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    SDL_StopTextInput();  // until a text field takes the keyboard
    return true;
}

void SdlWindow::SetTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::PumpEvents(engine::InputState& input, const std::function<void(const PointerEvent&)>& onPointer,
                           const std::function<void(const std::string&)>& onText) {
    input.NewFrame();
    SDL_Event e;
    bool open = true;
    auto flipY = [&](float y) { return float(height_) - y; };
    // Window coordinates can differ from drawable pixels on high-density screens.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = float(width_) / float(std::max(ww, 1)), sy = float(height_) / float(std::max(wh, 1));
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SDL_GL_GetDrawableSize(window_, &width_, &height_);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.repeat) break;
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                input.SetKey(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                if (onText) onText(e.text.text);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                mouseDown_ = true;
                input.TouchDown(kMouseFinger, {e.button.x * sx, flipY(e.button.y * sy)});
                if (onPointer) onPointer({PointerEvent::Kind::Down, kMouseFinger, e.button.x * sx, flipY(e.button.y * sy)});
                break;
            case SDL_MOUSEMOTION:
                if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.TouchMove(kMouseFinger, {e.motion.x * sx, flipY(e.motion.y * sy)});
                if (onPointer) onPointer({PointerEvent::Kind::Move, kMouseFinger, e.motion.x * sx, flipY(e.motion.y * sy)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                mouseDown_ = false;
                input.TouchUp(kMouseFinger, {e.button.x * sx, flipY(e.button.y * sy)});
                if (onPointer) onPointer({PointerEvent::Kind::Up, kMouseFinger, e.button.x * sx, flipY(e.button.y * sy)});
                break;
            case SDL_MOUSEWHEEL: input.Scroll(float(e.wheel.y)); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Real touch screens: fingers after the mouse's id.
                int id = 1 + int(e.tfinger.fingerId & 0xffff);
                float x = e.tfinger.x * float(width_), y = flipY(e.tfinger.y * float(height_));
                PointerEvent::Kind kind = e.type == SDL_FINGERDOWN   ? PointerEvent::Kind::Down
                                          : e.type == SDL_FINGERUP   ? PointerEvent::Kind::Up
                                                                     : PointerEvent::Kind::Move;
                if (kind == PointerEvent::Kind::Down) input.TouchDown(id, {x, y});
                if (kind == PointerEvent::Kind::Move) input.TouchMove(id, {x, y});
                if (kind == PointerEvent::Kind::Up) input.TouchUp(id, {x, y});
                if (onPointer) onPointer({kind, id, x, y});
                break;
            }
            default: break;
        }
    }
    return open;
}

}  // namespace app
