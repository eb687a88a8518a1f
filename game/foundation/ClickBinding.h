#pragma once
// Binds a button's click to a method of the object that owns the behaviour.
// The binding holds the owner weakly: once the owner is destroyed, a click
// does nothing instead of calling into freed memory.
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace game {

// Runs `(owner.*method)(args...)` on each click, for as long as `owner` lives.
template <class T, class... Args>
void OnClick(engine::ui::Button& button, T& owner, void (T::*method)(Args...),
             std::type_identity_t<Args>... args) {
    button.onClick.AddListener([ref = engine::Ref<T>(&owner), method, args...] {
        if (T* target = ref.Get()) (target->*method)(args...);
    });
}

}  // namespace game
