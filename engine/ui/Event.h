#pragma once
// A plain multicast callback list for widget events (a button's onClick, a
// slider's onValueChanged). Listeners run in the order they were added, on a
// snapshot: one added during a call waits for the next call, one removed during
// a call is not run any more.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns the id that removes this listener again; an empty function is not
    // added and gets id 0.
    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(listener), false});
        entries_.push_back(entry);
        return entry->id;
    }

    bool RemoveListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->removed = true;
            entries_.erase(it);
            return true;
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }

    size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        // The snapshot keeps every entry alive even if a listener clears the list
        // or destroys the widget that owns this event.
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot)
            if (!entry->removed) entry->listener(args...);
    }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine::ui
