#pragma once
// Weak handle to a widget: reads as null from the moment the widget (or one of
// its ancestors) is destroyed, so a stored reference never reaches a dead widget.
#include <cstddef>
#include <memory>

namespace engine::ui {

template <class T>
class WidgetRef {
  public:
    WidgetRef() = default;
    WidgetRef(std::nullptr_t) {}
    WidgetRef(T* widget) : ptr_(widget) {
        if (widget) alive_ = widget->AliveToken();
    }

    T* Get() const {
        auto alive = alive_.lock();
        return (alive && *alive) ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = WidgetRef(); }
    // Identity even after the widget died, for comparisons only.
    const T* Raw() const { return ptr_; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> alive_;
};

}  // namespace engine::ui
