/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle widget.
 * Pointer positions become a fraction of the track, which SetNormalizedValue turns into a value
 * for Set; there it is limited, stored, shown and announced. Changing a limit or the rounding mode
 * sends the current value through Set again, so it may change and notify too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Slider::Slider(std::string name) : Selectable(std::move(name)) {}

void Slider::SetMinValue(float min) {
    minValue_ = min;
    Set(value_, true);
}

void Slider::SetMaxValue(float max) {
    maxValue_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    ShowValue();
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

// With limits 10 and 20, t = 0.25 gives 12.5, which Set stores as 13 when whole numbers are on.
void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(t));
}

void Slider::Set(float value, bool notify) {
    // NaN would pass through the clamp and compare unequal to any stored value, so it is dropped
    // before it can replace value_.
    if (std::isnan(value)) return;
    // The limits may be given in reverse order, while std::clamp requires the lower one first.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers_) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    ShowValue();
    // Listeners run last, so they see the new value and updated anchors. A listener that sets the
    // same value again causes no further call, because nothing has changed by then.
    if (changed && notify) onValueChanged.Invoke(value_);
}

bool Slider::Vertical() const {
    return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::SetFillRect(Widget* fill) {
    fill_ = fill;
    ShowValue();
}

void Slider::SetHandleRect(Widget* handle) {
    handle_ = handle;
    ShowValue();
}

// For t = 0.3 the fill covers 0 to 0.3 of the track, or 0.7 to 1 when reversed, and the handle
// sits at 0.3 or 0.7. Across the track both are anchored from edge to edge.
void Slider::ShowValue() {
    const float t = normalizedValue();
    const int axis = Vertical() ? 1 : 0;
    auto along = [axis](Vector2& v) -> float& { return axis ? v.y : v.x; };
    auto across = [axis](Vector2& v) -> float& { return axis ? v.x : v.y; };
    if (Widget* fill = fill_.Get()) {
        RectTransform& r = fill->rectTransform();
        along(r.anchorMin) = Reversed() ? 1 - t : 0;
        along(r.anchorMax) = Reversed() ? 1 : t;
        across(r.anchorMin) = 0;
        across(r.anchorMax) = 1;
    }
    if (Widget* handle = handle_.Get()) {
        RectTransform& r = handle->rectTransform();
        along(r.anchorMin) = along(r.anchorMax) = Reversed() ? 1 - t : t;
        across(r.anchorMin) = 0;
        across(r.anchorMax) = 1;
    }
}

// On a track from x = 100 to 300, a pointer at 150 gives 0.25, or 0.75 when the direction is
// reversed.
void Slider::SetFromPointer(Vector2 screenPosition) {
    if (!canvas()) return;
    const Vector2 p = canvas()->ScreenToCanvas(screenPosition);
    const Rect track = CanvasRect();
    float t = Vertical() ? Mathf::InverseLerp(track.yMin(), track.yMax(), p.y)
                         : Mathf::InverseLerp(track.xMin(), track.xMax(), p.x);
    if (Reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

bool Slider::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag || Selectable::HandlesPointer(type);
}

void Slider::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    // The value moves before the base class runs the pointer listeners, so a Down or Drag listener
    // already reads the new one.
    if ((type == PointerEventType::Down || type == PointerEventType::Drag) && IsInteractable())
        SetFromPointer(data.position);
    Selectable::OnPointerEvent(type, data);
}

}  // namespace engine::ui
