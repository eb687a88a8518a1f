#pragma once
// What a widget learns about one pointer (a finger, or the mouse mapped to one).
// Positions and deltas are in screen pixels with the origin at the lower left.
#include "engine/math/Vector.h"

namespace engine::ui {

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // where the pointer is now
    Vector2 delta;          // movement since this pointer's previous event
    Vector2 pressPosition;  // where it went down
    bool dragging = false;  // a drag has begun and not ended
};

}  // namespace engine::ui
