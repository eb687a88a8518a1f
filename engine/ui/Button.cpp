/*
 * Adds clicks to Selectable's pointer handling: onClick runs first if the button is interactable,
 * then the base class receives the event, clicks included.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

Button::Button(std::string name) : Selectable(std::move(name)) {}

bool Button::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::Click || Selectable::HandlesPointer(type);
}

void Button::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    if (type == PointerEventType::Click && IsInteractable()) onClick.Invoke();
    Selectable::OnPointerEvent(type, data);
}

}  // namespace engine::ui
