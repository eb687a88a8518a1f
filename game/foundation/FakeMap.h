#pragma once
// A map written as a list of pairs (the stored form, `data`) and used as a
// dictionary (the run-time form), which Load rebuilds from the list. Writing
// through the dictionary never changes the list, and Add changes only the
// list: the dictionary sees an added pair at the next Load.
#include <vector>

#include "game/foundation/OrderedDictionary.h"
#include "game/foundation/ValueKeyPair.h"

namespace game {

template <class TKey, class TValue>
class FakeMap {
  public:
    std::vector<ValueKeyPair<TKey, TValue>> data;

    // Rebuilds the dictionary from `data`; a repeated key keeps its last value.
    void Load() {
        map_.clear();
        for (const auto& pair : data) map_.Set(pair.Key, pair.Value);
    }

    void Add(TKey key, TValue value) { data.emplace_back(std::move(key), std::move(value)); }

    // Callers ask ContainsKey first; a missing key reads as a default value.
    TValue& operator[](const TKey& key) { return map_[key]; }
    const TValue* TryGet(const TKey& key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }
    bool ContainsKey(const TKey& key) const { return map_.contains(key); }
    int Count() const { return static_cast<int>(map_.size()); }
    const OrderedDictionary<TKey, TValue>& Map() const { return map_; }

    auto begin() const { return map_.begin(); }
    auto end() const { return map_.end(); }

  private:
    OrderedDictionary<TKey, TValue> map_;
};

}  // namespace game
