#pragma once
// What a content loader hands back: the loaded value or the one error that
// refused the file. Loaders never throw; callers test ok() and either use
// value() or show error().message.
#include <utility>
#include <variant>

#include "engine/content/ContentError.h"

namespace engine {

template <class T>
class ContentResult {
  public:
    ContentResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    ContentResult(ContentError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only valid when ok().
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }

    // Only valid when !ok().
    const ContentError& error() const { return std::get<1>(state_); }

  private:
    std::variant<T, ContentError> state_;
};

}  // namespace engine
