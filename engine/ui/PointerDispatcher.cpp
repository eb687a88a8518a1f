/*
 * Tracks a press and a hover target per pointer and sends events to the nearest ancestor that
 * accepts them. Down records a press, Move may turn it into a drag, and Up and Cancel both end in
 * Release. Handlers can call back into this class, so targets are held as WidgetRef and press data
 * is copied before sending.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"

namespace engine::ui {

Widget* PointerDispatcher::HandlerFor(Widget* hit, PointerEventType type) {
    for (Widget* w = hit; w; w = w->parent())
        if (w->HandlesPointer(type)) return w;
    return nullptr;
}

// Taking one of the three drag events is enough; Send skips those the widget does not handle.
Widget* PointerDispatcher::DragHandlerFor(Widget* hit) {
    for (Widget* w = hit; w; w = w->parent())
        if (w->HandlesPointer(PointerEventType::BeginDrag) || w->HandlesPointer(PointerEventType::Drag) ||
            w->HandlesPointer(PointerEventType::EndDrag))
            return w;
    return nullptr;
}

void PointerDispatcher::Send(const WidgetRef<Widget>& target, PointerEventType type,
                             const PointerEventData& data) {
    Widget* w = target.Get();
    if (!w) return;
    // A selectable hidden while held must still let go, or it would show
    // pressed when it comes back; hidden widgets get no events otherwise.
    if (type == PointerEventType::Up)
        if (auto* selectable = dynamic_cast<Selectable*>(w)) selectable->pointerDown_ = false;
    if (w->activeInHierarchy() && w->HandlesPointer(type)) w->OnPointerEvent(type, data);
}

void PointerDispatcher::SetHover(int pointerId, Widget* hit) {
    Selectable* now = nullptr;
    for (Widget* w = hit; w && !now; w = w->parent()) now = dynamic_cast<Selectable*>(w);
    auto it = hovered_.find(pointerId);
    Selectable* old = it != hovered_.end() ? it->second.Get() : nullptr;
    // An entry whose widget is gone reads as null, so it goes on to be erased instead of returning
    // here.
    if (old == now && (now || it == hovered_.end())) return;
    // Counted up and down, since several pointers can hover over the same widget.
    if (old) old->AddHover(-1);
    if (now) {
        now->AddHover(1);
        hovered_[pointerId] = now;
    } else if (it != hovered_.end()) {
        hovered_.erase(it);
    }
}

void PointerDispatcher::Down(int pointerId, Vector2 position) {
    // A second Down without an Up ends the old press first, so its widget is sent an Up.
    if (IsDown(pointerId)) Cancel(pointerId);
    Widget* hit = canvas_.HitTest(position);
    SetHover(pointerId, hit);

    Widget* downTarget = HandlerFor(hit, PointerEventType::Down);
    // Pressing the focused field again keeps the focus.
    if (InputField* focused = canvas_.focusedInputField(); focused && focused != downTarget)
        canvas_.ClearFocus();

    Press press;
    press.data.pointerId = pointerId;
    press.data.position = press.data.pressPosition = position;
    // When nothing up the tree takes Down, a widget that takes Click can still be clicked.
    press.pressed = downTarget ? downTarget : HandlerFor(hit, PointerEventType::Click);
    press.dragged = DragHandlerFor(hit);
    const PointerEventData data = press.data;
    const WidgetRef<Widget> downRef = downTarget;
    // Stored before sending, so a Down handler can already cancel this pointer.
    pressed_[pointerId] = std::move(press);
    Send(downRef, PointerEventType::Down, data);
}

void PointerDispatcher::Move(int pointerId, Vector2 position) {
    SetHover(pointerId, canvas_.HitTest(position));
    auto it = pressed_.find(pointerId);
    if (it == pressed_.end()) return;
    Press& press = it->second;
    press.data.delta = position - press.data.position;
    press.data.position = position;
    // With the threshold at 10, a move of (6, 8) from the press point is exactly enough.
    const bool beginDrag = !press.data.dragging && press.dragged &&
                           (position - press.data.pressPosition).Magnitude() >= dragThreshold;
    WidgetRef<Widget> cancelled;
    if (beginDrag) {
        press.data.dragging = true;
        // A widget that is both pressed and dragged keeps its press and can still click after the
        // drag.
        if (press.pressed.Raw() != press.dragged.Raw()) {
            cancelled = press.pressed;
            press.pressed.Reset();
            press.eligibleForClick = false;
        }
    }
    // Handlers may release this very pointer, so nothing below touches the map entry.
    const PointerEventData data = press.data;
    const WidgetRef<Widget> dragged = press.dragged;
    if (beginDrag) Send(dragged, PointerEventType::BeginDrag, data);
    if (cancelled && IsDown(pointerId)) Send(cancelled, PointerEventType::Up, data);
    // If a handler released the pointer, EndDrag has already gone out and no Drag may follow it.
    if (data.dragging && IsDown(pointerId)) Send(dragged, PointerEventType::Drag, data);
}

void PointerDispatcher::Up(int pointerId, Vector2 position) {
    Release(pointerId, position, true);
}

void PointerDispatcher::Cancel(int pointerId) {
    auto it = pressed_.find(pointerId);
    Release(pointerId, it != pressed_.end() ? it->second.data.position : Vector2{}, false);
}

void PointerDispatcher::Release(int pointerId, Vector2 position, bool allowClick) {
    auto it = pressed_.find(pointerId);
    if (it == pressed_.end()) {
        SetHover(pointerId, nullptr);
        return;
    }
    // Handlers may press or release other pointers; work on our own copy.
    Press press = std::move(it->second);
    // Removed before the handlers below run, so IsDown is already false and a nested Cancel cannot
    // release the press twice.
    pressed_.erase(it);
    press.data.delta = position - press.data.position;
    press.data.position = position;

    Send(press.pressed, PointerEventType::Up, press.data);
    if (allowClick && press.eligibleForClick && press.pressed) {
        // Tested again after Up, whose handler may have moved or hidden widgets.
        Widget* releasedOn = HandlerFor(canvas_.HitTest(position), PointerEventType::Click);
        if (releasedOn && releasedOn == press.pressed.Get())
            Send(press.pressed, PointerEventType::Click, press.data);
    }
    if (press.data.dragging) {
        press.data.dragging = false;
        Send(press.dragged, PointerEventType::EndDrag, press.data);
    }
    // A finger that lifts hovers over nothing any more.
    SetHover(pointerId, nullptr);
}

}  // namespace engine::ui
