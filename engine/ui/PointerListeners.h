#pragma once
// Pointer callbacks any widget can carry, for game code that wants raw pointer
// events on a screen area (the look-around drag surface, a tap anywhere).
#include <utility>

#include "engine/ui/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

struct PointerListeners {
    using PointerEvent = Event<const PointerEventData&>;
    PointerEvent onPointerDown;
    PointerEvent onPointerUp;
    PointerEvent onPointerClick;
    PointerEvent onBeginDrag;
    PointerEvent onDrag;
    PointerEvent onEndDrag;

    PointerEvent& For(PointerEventType type) {
        return const_cast<PointerEvent&>(std::as_const(*this).For(type));
    }
    const PointerEvent& For(PointerEventType type) const {
        switch (type) {
            case PointerEventType::Down:
                return onPointerDown;
            case PointerEventType::Up:
                return onPointerUp;
            case PointerEventType::Click:
                return onPointerClick;
            case PointerEventType::BeginDrag:
                return onBeginDrag;
            case PointerEventType::Drag:
                return onDrag;
            case PointerEventType::EndDrag:
                return onEndDrag;
        }
        return onPointerDown;
    }
};

}  // namespace engine::ui
