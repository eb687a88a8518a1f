#pragma once
// List shuffling and the counting-map helpers, for any map with find, end,
// operator[] and erase (std::map, std::unordered_map, OrderedDictionary).
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game::CommonCollection {

// Fisher-Yates from the back on the engine's generator; lists of fewer than
// two elements draw nothing.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        const int k = engine::Random::Range(0, n);
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
    }
}

template <class Map, class Key>
void AddOrInit(Map& dictionary, const Key& key, int value) {
    auto it = dictionary.find(key);
    if (it != dictionary.end())
        it->second += value;
    else
        dictionary[key] = value;
}

// False when the key is absent. Otherwise lowers its count, drops the key at 0
// or below, and answers true even when the count was smaller than `value`.
template <class Map, class Key>
bool ReduceOrRemove(Map& dictionary, const Key& key, int value) {
    auto it = dictionary.find(key);
    if (it == dictionary.end()) return false;
    it->second -= value;
    if (it->second <= 0) dictionary.erase(key);
    return true;
}

template <class Map1, class Map2>
auto GetAllUniqueKey(const Map1& dictionary1, const Map2& dictionary2) {
    std::set<std::remove_const_t<typename Map1::value_type::first_type>> keys;
    for (const auto& entry : dictionary1) keys.insert(entry.first);
    for (const auto& entry : dictionary2) keys.insert(entry.first);
    return keys;
}

template <class Map1, class Map2>
int CountAllUniqueKeys(const Map1& dictionary1, const Map2& dictionary2) {
    return static_cast<int>(GetAllUniqueKey(dictionary1, dictionary2).size());
}

template <class Map, class Key, class Value>
Value GetOrDefault(const Map& dictionary, const Key& key, Value defaultValue) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? defaultValue : it->second;
}

}  // namespace game::CommonCollection
