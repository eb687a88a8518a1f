/*
 * Flips a flag on a click and keeps the checkmark's active state equal to it; SetIsOn goes through
 * SetIsOnWithoutNotify, so the mark is already up to date when listeners run.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

Toggle::Toggle(std::string name) : Selectable(std::move(name)) {}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetCheckmark(Widget* checkmark) {
    checkmark_ = checkmark;
    ShowState();
}

void Toggle::ShowState() {
    if (Widget* mark = checkmark_.Get()) mark->SetActive(isOn_);
}

bool Toggle::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::Click || Selectable::HandlesPointer(type);
}

void Toggle::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    // The flip comes before the base call, so Click listeners already read the new isOn().
    if (type == PointerEventType::Click && IsInteractable()) SetIsOn(!isOn_);
    Selectable::OnPointerEvent(type, data);
}

}  // namespace engine::ui
