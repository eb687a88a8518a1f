#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the
// slider's own rectangle. onValueChanged runs whenever the value really changes
// (pointer or code), except through SetValueWithoutNotify. An optional fill
// widget is anchored to cover the track up to the value and an optional handle
// widget is anchored at the value.
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    explicit Slider(std::string name = {});

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    Event<float> onValueChanged;

    void SetFillRect(Widget* fill);
    void SetHandleRect(Widget* handle);

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  private:
    void Set(float value, bool notify);
    void ShowValue();
    void SetFromPointer(Vector2 screenPosition);
    bool Vertical() const;
    bool Reversed() const;

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    WidgetRef<Widget> fill_, handle_;
};

}  // namespace engine::ui
