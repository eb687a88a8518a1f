/*
 * The map of fingers that are down decides which events reach the engine's input feed. Press adds
 * an entry, Move updates it and Lift removes it, so moves and lifts of a finger that is not down
 * are dropped. The hit tests only look at the screens and send no input.
 */
#include "app/headless/BotTouchScreen.h"

namespace app {

void BotTouchScreen::Press(int finger, engine::Vector2 position) {
    // A finger already down is lifted at its old position first, so every down event is paired
    // with an up.
    if (IsDown(finger)) Lift(finger);
    down_[finger] = position;
    engine_.inputFeed().Apply(
        engine::InputEvent::Touch(engine::InputEvent::Kind::TouchDown, finger, position));
}

void BotTouchScreen::Move(int finger, engine::Vector2 position) {
    auto it = down_.find(finger);
    if (it == down_.end()) return;
    it->second = position;
    engine_.inputFeed().Apply(
        engine::InputEvent::Touch(engine::InputEvent::Kind::TouchMove, finger, position));
}

void BotTouchScreen::Lift(int finger) {
    auto it = down_.find(finger);
    if (it == down_.end()) return;
    // The position is copied out because erasing the entry invalidates the iterator.
    const engine::Vector2 position = it->second;
    down_.erase(it);
    engine_.inputFeed().Apply(engine::InputEvent::Touch(engine::InputEvent::Kind::TouchUp, finger, position));
}

void BotTouchScreen::LiftAll() {
    while (!down_.empty()) Lift(down_.begin()->first);
}

void BotTouchScreen::Tap(int finger, engine::Vector2 position) {
    Press(finger, position);
    Lift(finger);
}

// A lifted finger gives zero, which is also a valid spot on screen; IsDown tells the two apart.
engine::Vector2 BotTouchScreen::PositionOf(int finger) const {
    auto it = down_.find(finger);
    return it == down_.end() ? engine::Vector2::zero() : it->second;
}

engine::ui::Widget* BotTouchScreen::WidgetAt(engine::Vector2 position) const {
    const std::vector<engine::ui::Canvas*> screens = engine_.canvases().Ordered();
    // The order is walked backwards to ask the topmost screen first; a screen with nothing under
    // the point lets the search go on below.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (engine::ui::Widget* hit = (*it)->Raycast(position)) return hit;
    return nullptr;
}

engine::Vector2 BotTouchScreen::CentreOf(engine::ui::Widget& widget) {
    // Without this, a widget just shown or moved could still report its old rectangle.
    if (engine::ui::Canvas* canvas = widget.canvas()) canvas->UpdateLayout();
    return widget.ScreenRect().center();
}

bool BotTouchScreen::CanReach(engine::ui::Widget& widget) const {
    // A label or icon on a button takes the hit and hands the press up to it.
    for (const engine::ui::Widget* hit = WidgetAt(CentreOf(widget)); hit; hit = hit->parent())
        if (hit == &widget) return true;
    // Only the hit and its parents are compared, so hitting a container of the widget does not
    // count.
    return false;
}

}  // namespace app
