#pragma once
// A key and a value (or a key and two values) as one record, the form in which
// tuning lists are written: item chances, random object groups, colour sets.
#include <utility>

namespace game {

template <class TKey, class... TValues>
struct ValueKeyPair;

template <class TKey, class TValue>
struct ValueKeyPair<TKey, TValue> {
    TKey Key{};
    TValue Value{};

    ValueKeyPair() = default;
    ValueKeyPair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
};

template <class TKey, class T1, class T2>
struct ValueKeyPair<TKey, T1, T2> {
    TKey Key{};
    T1 V1{};
    T2 V2{};

    ValueKeyPair() = default;
    ValueKeyPair(TKey key, T1 v1, T2 v2) : Key(std::move(key)), V1(std::move(v1)), V2(std::move(v2)) {}
};

}  // namespace game
