/*
 * Subscribes to one widget's drag events and passes them on as signals, while Update reads touches
 * and the wheel straight from the input, whether or not a surface is bound. The listener ids kept
 * at binding are what Unbind needs to remove them again, on rebinding and on destruction.
 */
#include "game/widgets/DragComponent.h"

#include "engine/input/Input.h"

namespace game {

void DragComponent::BindSurface(engine::ui::Widget& area) {
    // Releases the previous surface first; otherwise its listeners would stay attached with their
    // ids overwritten, and drags there would still arrive.
    Unbind();
    surface = &area;
    // The panel may outlive this component: every listener checks it first.
    engine::Ref<DragComponent> self(this);
    auto& listeners = area.pointerListeners();
    beginListener = listeners.onBeginDrag.AddListener([self](const engine::ui::PointerEventData& p) {
        if (self) self->OnBeginDrag(p);
    });
    dragListener = listeners.onDrag.AddListener([self](const engine::ui::PointerEventData& p) {
        if (self) self->OnDrag(p);
    });
    endListener = listeners.onEndDrag.AddListener([self](const engine::ui::PointerEventData& p) {
        if (self) self->OnEndDrag(p);
    });
}

void DragComponent::Unbind() {
    // If the widget is already gone there is nothing to remove from, and only the stored ids are
    // reset.
    if (engine::ui::Widget* area = surface.Get()) {
        auto& listeners = area->pointerListeners();
        listeners.onBeginDrag.RemoveListener(beginListener);
        listeners.onDrag.RemoveListener(dragListener);
        listeners.onEndDrag.RemoveListener(endListener);
    }
    surface.Reset();
    beginListener = dragListener = endListener = 0;
}

void DragComponent::OnBeginDrag(const engine::ui::PointerEventData& pointer) {
    dragging = true;
    start = pointer.position;
    onDragStarted.Invoke(start);
}

void DragComponent::OnDrag(const engine::ui::PointerEventData& pointer) {
    // Movement without a begin event before it is ignored, so listeners hear onDragStarted before
    // any onDelta.
    if (dragging) onDelta.Invoke(pointer.delta);
}

void DragComponent::OnEndDrag(const engine::ui::PointerEventData& pointer) {
    dragging = false;
    onDropped.Invoke(pointer.position);
}

void DragComponent::Update() {
    // Exactly two touches count; a third finger stops the pinch.
    if (engine::Input::touchCount() == 2) {
        const engine::Touch& a = engine::Input::GetTouch(0);
        const engine::Touch& b = engine::Input::GetTouch(1);
        // Subtracting each finger's movement gives the distance in the previous frame. Fingers
        // going from 0 and 100 to 10 and 90 were 100 apart and are now 80, so the pinch is 20.
        const float before =
            engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        onPinch.Invoke(before - engine::Vector2::Distance(a.position, b.position));
    }
    const float scroll = engine::Input::mouseScrollDelta();
    if (scroll != 0) onPinch.Invoke(scroll);
}

void DragComponent::OnDestroy() {
    Unbind();
}

}  // namespace game
