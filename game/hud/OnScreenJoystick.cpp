#include "game/hud/OnScreenJoystick.h"

#include <algorithm>

namespace game {

using engine::ui::PointerEventType;

OnScreenJoystick::OnScreenJoystick(std::string name) : Widget(std::move(name)) {
    SetRaycastTarget(true);
}

bool OnScreenJoystick::HandlesPointer(PointerEventType type) const {
    // Taking the drag too keeps a push on the stick from turning the view.
    return type != PointerEventType::Click;
}

void OnScreenJoystick::OnPointerEvent(PointerEventType type, const engine::ui::PointerEventData& data) {
    if (type == PointerEventType::Down) {
        if (isHeld()) return;  // a second finger on the stick does not take it over
        pointer_ = data.pointerId;
    }
    if (data.pointerId != pointer_) return;
    switch (type) {
        case PointerEventType::Down:
        case PointerEventType::BeginDrag:
        case PointerEventType::Drag:
            Follow(data.position);
            break;
        case PointerEventType::Up:
        case PointerEventType::EndDrag:
            Release();
            break;
        case PointerEventType::Click:
            break;
    }
}

void OnScreenJoystick::Follow(engine::Vector2 screenPosition) {
    const engine::ui::Rect rect = ScreenRect();
    const float radius = std::min(rect.width, rect.height) * 0.5f;
    if (radius <= 0) return;
    engine::Vector2 offset = (screenPosition - rect.center()) / radius;
    const float length = offset.Magnitude();
    if (length > 1) offset = offset / length;
    value_ = offset;
    if (auto* knob = handle.Get()) {
        // The handle sits at the stick's centre; its position is in canvas units.
        const float canvasRadius = std::min(Size().x, Size().y) * 0.5f;
        knob->rectTransform().anchoredPosition = offset * canvasRadius;
    }
}

void OnScreenJoystick::Release() {
    pointer_ = -1;
    value_ = {};
    if (auto* knob = handle.Get()) knob->rectTransform().anchoredPosition = {};
}

}  // namespace game
