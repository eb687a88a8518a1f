#pragma once
// An on/off switch. A click flips it; onValueChanged runs whenever the value
// really changes, except through SetIsOnWithoutNotify (for code that shows a
// stored setting without acting on it again).
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable {
  public:
    explicit Toggle(std::string name = {});

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Event<bool> onValueChanged;

    // A widget (usually the tick mark) that is active exactly while the toggle is on.
    void SetCheckmark(Widget* checkmark);
    Widget* checkmark() const { return checkmark_.Get(); }

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  private:
    void ShowState();

    bool isOn_ = false;
    WidgetRef<Widget> checkmark_;
};

}  // namespace engine::ui
