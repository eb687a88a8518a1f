/*
 * Works out a widget's press and hover state each time it is asked for and maps that state to a
 * tint. Pointer events set pointerDown_, the dispatcher adjusts hoverCount_, and state() combines
 * both with the check up the parent chain. Since no state is stored, a change to an ancestor shows
 * at the next query.
 */
#include "engine/ui/Selectable.h"

namespace engine::ui {

Selectable::Selectable(std::string name) : Widget(std::move(name)) {
    SetRaycastTarget(true);
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !IsAlive()) return false;
    for (const Widget* w = this; w; w = w->parent()) {
        if (!w->activeSelf()) return false;
        if (const CanvasGroup* group = w->canvasGroup(); group && !group->interactable()) return false;
    }
    return true;
}

SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Both conditions are needed: with the pointer held down but hoverCount_ at 0 the result is
    // Normal, and it turns back to Pressed if hovering resumes before the Up event.
    if (pointerDown_ && hoverCount_ > 0) return SelectionState::Pressed;
    if (hoverCount_ > 0) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
    switch (state()) {
        case SelectionState::Normal:
            return colors_.normal;
        case SelectionState::Highlighted:
            return colors_.highlighted;
        case SelectionState::Pressed:
            return colors_.pressed;
        case SelectionState::Disabled:
            return colors_.disabled;
    }
    return colors_.normal;
}

// The old graphic's link is cleared only if it still points here, so a claim made since by another
// selectable survives. Null just releases the current graphic.
void Selectable::SetTargetGraphic(Graphic* graphic) {
    // A graphic is tinted by at most one selectable: the last one to claim it.
    if (Graphic* old = targetGraphic_.Get(); old && old->tintSource_.Raw() == this) old->tintSource_.Reset();
    targetGraphic_ = graphic;
    if (graphic) graphic->tintSource_ = this;
}

bool Selectable::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Up || Widget::HandlesPointer(type);
}

void Selectable::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    if (type == PointerEventType::Down) pointerDown_ = true;
    if (type == PointerEventType::Up) pointerDown_ = false;
    Widget::OnPointerEvent(type, data);
}

}  // namespace engine::ui
