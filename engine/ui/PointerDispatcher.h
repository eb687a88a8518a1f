#pragma once
// Turns raw pointer input into widget events, per pointer:
// - down: the topmost widget under the pointer is hit; the event goes to the
//   nearest widget from there up the tree that takes it (a label on a button
//   passes its press to the button). A press elsewhere ends text editing.
// - move: once the pointer is `dragThreshold` pixels from where it went down and
//   something under the press takes drags, the drag begins (BeginDrag, then Drag
//   with every move). If the dragged widget is not the pressed one, the press is
//   released and will not click.
// - up: Up to the pressed widget; Click if the pointer came up over the same
//   widget it went down on; EndDrag to a dragged widget.
// Widgets destroyed or deactivated on the way simply stop getting events.
#include <map>

#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetRef.h"

namespace engine::ui {

class Canvas;
class Widget;

class PointerDispatcher {
  public:
    explicit PointerDispatcher(Canvas& canvas) : canvas_(canvas) {}

    void Down(int pointerId, Vector2 position);
    void Move(int pointerId, Vector2 position);
    void Up(int pointerId, Vector2 position);
    // The system took the pointer away (a call came in): release without a click.
    void Cancel(int pointerId);

    bool IsDown(int pointerId) const { return pressed_.count(pointerId) > 0; }

    // Pixels a press may wander before it counts as a drag.
    float dragThreshold = 10;

  private:
    struct Press {
        PointerEventData data;
        WidgetRef<Widget> pressed;  // gets Up, and Click when it comes up on it again
        WidgetRef<Widget> dragged;  // gets the drag events
        bool eligibleForClick = true;
    };

    static Widget* HandlerFor(Widget* hit, PointerEventType type);
    static Widget* DragHandlerFor(Widget* hit);
    static void Send(const WidgetRef<Widget>& target, PointerEventType type, const PointerEventData& data);
    void SetHover(int pointerId, Widget* hit);
    void Release(int pointerId, Vector2 position, bool allowClick);

    Canvas& canvas_;
    std::map<int, Press> pressed_;
    std::map<int, WidgetRef<Selectable>> hovered_;
};

}  // namespace engine::ui
