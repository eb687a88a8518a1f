#pragma once
// A press-and-release button. onClick runs when a pointer that went down on the
// button comes up on it again, unless the press turned into a drag of something
// behind it, or the button cannot be used right now.
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
  public:
    explicit Button(std::string name = {});

    Event<> onClick;

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;
};

}  // namespace engine::ui
