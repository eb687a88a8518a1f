#pragma once
// One uniformly drawn entry of a non-empty list, from the engine's generator.
#include <vector>

#include "engine/core/Random.h"

namespace game {

inline size_t RandomIndex(size_t count) {
    return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)));
}

template <class T>
T& RandomPick(std::vector<T>& list) {
    return list[RandomIndex(list.size())];
}

template <class T>
const T& RandomPick(const std::vector<T>& list) {
    return list[RandomIndex(list.size())];
}

}  // namespace game
