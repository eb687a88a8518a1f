#pragma once
// A dictionary that enumerates in the order keys were first added, so a
// catalogue read from a file is walked in the file's order. Removing a key
// keeps the order of the others. Meant for the small maps of the game
// (catalogues, item counts): lookups are hashed, removals are linear.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class TKey, class TValue>
class OrderedDictionary {
  public:
    using value_type = std::pair<TKey, TValue>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const TKey& key) const { return index_.count(key) > 0; }
    size_t count(const TKey& key) const { return index_.count(key); }

    iterator find(const TKey& key) {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<ptrdiff_t>(it->second);
    }
    const_iterator find(const TKey& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? entries_.end() : entries_.begin() + static_cast<ptrdiff_t>(it->second);
    }

    // The value of `key`, added with a default value when absent.
    TValue& operator[](const TKey& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, TValue{});
        return entries_.back().second;
    }

    // Adds or overwrites; an overwritten key keeps its place.
    void Set(const TKey& key, TValue value) { (*this)[key] = std::move(value); }

    size_t erase(const TKey& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        const size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(at));
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return 1;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

  private:
    std::vector<value_type> entries_;
    std::unordered_map<TKey, size_t> index_;
};

}  // namespace game
