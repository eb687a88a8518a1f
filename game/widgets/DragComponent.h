#pragma once
// Turns pointer drags on a screen area (the full-screen look panel) into drag
// notices: where a drag began, how far the finger moved since the last event,
// and where it was dropped. Each frame it also turns a two-finger pinch and the
// mouse wheel into a pinch amount. The camera listens to onDelta.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/Signal.h"

namespace game {

class DragComponent : public engine::Component {
  public:
    Signal<engine::Vector2> onDragStarted;  // screen position where the drag began
    Signal<engine::Vector2> onDelta;        // pointer movement since the previous drag event, in pixels
    Signal<engine::Vector2> onDropped;      // screen position where the drag ended
    // Previous finger distance minus the current one (positive when the fingers
    // close), or the wheel's scroll of the frame.
    Signal<float> onPinch;

    bool isDragging() const { return dragging; }
    engine::Vector2 startPoint() const { return start; }

    // Takes the begin-drag, drag and end-drag events of `surface` from now on.
    void BindSurface(engine::ui::Widget& surface);

    void OnBeginDrag(const engine::ui::PointerEventData& pointer);
    void OnDrag(const engine::ui::PointerEventData& pointer);
    void OnEndDrag(const engine::ui::PointerEventData& pointer);

    void Update() override;
    void OnDestroy() override;

  private:
    void Unbind();

    bool dragging = false;
    engine::Vector2 start;
    engine::ui::WidgetRef<engine::ui::Widget> surface;
    engine::ui::ListenerId beginListener = 0, dragListener = 0, endListener = 0;
};

}  // namespace game
