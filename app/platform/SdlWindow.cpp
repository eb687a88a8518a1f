/*
 * Owns the SDL window and its OpenGL context, and translates SDL's event queue into engine input
 * once per PumpEvents call. Open must succeed before the other methods are of use. The size kept
 * here is in drawable pixels, and PumpEvents scales and flips positions by it. Whether the mouse
 * is captured and whether its button is down decide together if a movement turns the view, drags a
 * finger or is dropped.
 */
#include "app/platform/SdlWindow.h"

#include "app/platform/Gl.h"

namespace app {

namespace {
// Goes by the key's meaning in the player's keyboard layout, not by its place on the board. A key
// without a match gives Key::Count, the end marker that the loop over all keys stops before.
engine::Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_w:
            return engine::Key::W;
        case SDLK_a:
            return engine::Key::A;
        case SDLK_s:
            return engine::Key::S;
        case SDLK_d:
            return engine::Key::D;
        case SDLK_UP:
            return engine::Key::Up;
        case SDLK_DOWN:
            return engine::Key::Down;
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_ESCAPE:
            return engine::Key::Escape;
        case SDLK_SPACE:
            return engine::Key::Space;
        case SDLK_RETURN:
            return engine::Key::Enter;
        case SDLK_BACKSPACE:
            return engine::Key::Backspace;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return engine::Key::Shift;
        case SDLK_F11:
            return engine::Key::F11;
        case SDLK_e:
            return engine::Key::E;
        case SDLK_r:
            return engine::Key::R;
        case SDLK_m:
            return engine::Key::M;
        default:
            return engine::Key::Count;
    }
}
// Fingers of a real touch screen are numbered from 1, so the mouse never shares an id with one of
// them.
constexpr int kMouseFinger = 0;
}  // namespace

// The context goes before the window it was made for. Either may be null when Open failed halfway.
SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On failure the error holds SDL's message, and whatever was already made is left to the
// destructor.
bool SdlWindow::Open(const std::string& title, int width, int height, bool visible, GraphicsApi api,
                     std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const bool es = api == GraphicsApi::Es3;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
#ifdef __EMSCRIPTEN__
    // In the page the canvas takes the size the page's style gives it, in the
    // screen's own pixels (the device pixel ratio), not CSS pixels.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = SDL_GetError();
        return false;
    }
    // The size is asked back instead of taken from the arguments, since a high-density canvas 800
    // units wide can have 1600 pixels.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    // SDL can start with text input on, while textInput_ starts as false; without this call
    // SetTextInput(false) would return early and leave it on.
    SDL_StopTextInput();  // until a text field takes the keyboard
    return true;
}

void SdlWindow::SetTextInput(bool on) {
    // SDL is called on a change only, so a caller may repeat its wish every frame.
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    // The desktop kind of fullscreen keeps the display's mode. The new size reaches width_ and
    // height_ through the size event in PumpEvents.
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::CaptureMouse(bool on) {
    // After a refusal captured_ still differs from the wish, so the next call tries again.
    if (on == captured_) return;
    // SDL may refuse (no relative mode on some virtual displays): then the mouse stays a finger.
    if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0) captured_ = on;
}

// The queue is emptied even without a feed, so old input does not pile up and the size, fullscreen
// and mouse button state stay current.
bool SdlWindow::PumpEvents(engine::InputState& input, engine::InputFeed* feed) {
    using engine::InputEvent;
    auto send = [feed](const InputEvent& e) {
        if (feed) feed->Apply(e);
    };
    SDL_Event e;
    bool open = true;
    // SDL counts y from the top and the engine from the bottom: at height 600, y 100 becomes 500.
    auto flipY = [&](float y) { return float(height_) - y; };
    // Window coordinates can differ from drawable pixels on high-density screens.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // The lower bound of 1 avoids a division by zero for a window without size.
    float sx = float(width_) / float(std::max(ww, 1)), sy = float(height_) / float(std::max(wh, 1));
    // Scaling comes before the flip because height_ is in pixels: with 1200 pixels over 600 units,
    // y 100 becomes 200 and then 1000.
    auto mouseAt = [&](InputEvent::Kind kind, int x, int y) {
        send(InputEvent::Touch(kind, kMouseFinger, {float(x) * sx, flipY(float(y) * sy)}));
    };
    // SDL also reports touches as made-up mouse events; without this filter one touch would arrive
    // as two fingers.
    auto fromMouse = [](Uint32 which) { return which == SDL_TOUCH_MOUSEID; };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on, so events queued behind the quit are still handled.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    SDL_GL_GetDrawableSize(window_, &width_, &height_);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Nothing stays held down while the player is in another window.
                    for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k)
                        send(InputEvent::KeyChange(static_cast<engine::Key>(k), false));
                    if (mouseDown_)
                        send(InputEvent::Touch(
                            InputEvent::Kind::TouchUp, kMouseFinger,
                            input.touchCount() ? input.GetTouch(0).position : engine::Vector2::zero()));
                    // Clearing this makes the button's later release be ignored, so the finger is
                    // not lifted twice.
                    mouseDown_ = false;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key counts as one press; the system's repeats are dropped.
                if (e.key.repeat) break;
                // The window's own key, on the press itself: a tap shorter than a
                // frame counts, and it works while a replay drops the window's input.
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                send(InputEvent::KeyChange(MapKey(e.key.keysym.sym), e.type == SDL_KEYDOWN));
                break;
            case SDL_TEXTINPUT:
                send(InputEvent::Typed(e.text.text));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT || fromMouse(e.button.which) || captured_) break;
                mouseDown_ = true;
                mouseAt(InputEvent::Kind::TouchDown, e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (fromMouse(e.motion.which)) break;
                // Movement is a difference, so y is only negated, not taken from the height: 10
                // units up is yrel -10 and gives a positive look. Without capture or a held button
                // the movement is dropped, as a finger cannot hover.
                if (captured_)
                    send(InputEvent::Look({float(e.motion.xrel) * sx, -float(e.motion.yrel) * sy}));
                else if (mouseDown_)
                    mouseAt(InputEvent::Kind::TouchMove, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                // Capture is not tested here, because a press begun before the mouse was captured
                // must still end, or its finger would stay down.
                if (e.button.button != SDL_BUTTON_LEFT || fromMouse(e.button.which) || !mouseDown_) break;
                mouseDown_ = false;
                mouseAt(InputEvent::Kind::TouchUp, e.button.x, e.button.y);
                break;
            case SDL_MOUSEWHEEL:
                send(InputEvent::Scroll(float(e.wheel.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Real touch screens: fingers after the mouse's id.
                int id = 1 + int(e.tfinger.fingerId & 0xffff);
                // SDL gives finger positions as fractions of the window, so they are multiplied by
                // the pixel size directly: 0.25 of a height of 400 is 100 from the top, 300 after
                // the flip.
                float x = e.tfinger.x * float(width_), y = flipY(e.tfinger.y * float(height_));
                InputEvent::Kind kind = e.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                                        : e.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                                                 : InputEvent::Kind::TouchMove;
                send(InputEvent::Touch(kind, id, {x, y}));
                break;
            }
            default:
                break;
        }
    }
    return open;
}

}  // namespace app
