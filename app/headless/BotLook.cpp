#include "app/headless/BotLook.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "game/run/UserConfig.h"

namespace app {

namespace {
// The camera's own turn after a drag takes a tenth of a second; give it that
// before judging whether the view really points where the drags said.
constexpr float kSettleSeconds = 0.3f;
constexpr float kOffCourseDegrees = 5;
}  // namespace

void BotLook::Start(float viewYaw, engine::ui::Widget& panel, engine::Vector2 anchor) {
    commanded_ = viewYaw;
    panel_ = &panel;
    anchor_ = anchor;
    started_ = true;
}

void BotLook::TurnTowards(float yaw, float viewYaw, float gameTime) {
    const float sensitivity = game::UserConfig::CameraSensitive;
    if (!started_ || sensitivity <= 0) return;
    float error = engine::Mathf::DeltaAngle(commanded_, yaw);
    const bool offCourse = std::fabs(engine::Mathf::DeltaAngle(viewYaw, commanded_)) > kOffCourseDegrees;
    if (std::fabs(error) < sensitivity && offCourse && gameTime - lastDragTime_ > kSettleSeconds)
        error = kDragStartPixels * sensitivity;  // the wiggle; the next frames bring it back
    const float pixels = std::round(error / sensitivity);
    if (pixels == 0) {
        Release();
        dragging_ = false;
        return;
    }
    Drag(pixels, gameTime);
}

void BotLook::Drag(float pixels, float gameTime) {
    if (!screen_.IsDown(kFinger)) {
        // The stroke begins on the next frame, as a thumb first touches down.
        engine::ui::Widget* panel = panel_.Get();
        if (!panel || screen_.WidgetAt(anchor_) != panel) return;
        screen_.Press(kFinger, anchor_);
        dragging_ = false;
        return;
    }
    float step = std::clamp(pixels, -kPixelsPerFrame, kPixelsPerFrame);
    // Until the drag has begun, movement that does not reach the threshold is
    // lost; the first move goes past it and later frames take back the excess.
    if (!dragging_ && std::fabs(step) < kDragStartPixels) step = std::copysign(kDragStartPixels, step);
    const engine::Vector2 from = screen_.PositionOf(kFinger);
    const float x = from.x + step;
    if (x < kEdgeMargin || x > screen_.Size().x - kEdgeMargin) {
        Release();  // off the edge of the glass: lift and start a new stroke
        dragging_ = false;
        return;
    }
    screen_.Move(kFinger, {x, from.y});
    dragging_ = true;
    commanded_ = engine::Mathf::DeltaAngle(0, commanded_ + step * game::UserConfig::CameraSensitive);
    lastDragTime_ = gameTime;
}

}  // namespace app
