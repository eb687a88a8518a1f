#pragma once
// Where a later part of the game plugs in behind an interface (the HUD, the
// player, the services). The implementation registers itself, usually in the
// hook that sets its Instance; a component that registered reads as absent
// again once it is destroyed, so nothing calls into a dead one. An empty slot
// means the feature is not there: callers skip what needs it and say so.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace game {

template <class Interface>
class SeamSlot {
  public:
    template <class T>
    requires std::is_base_of_v<Interface, T>
    void Register(T* implementation) {
        implementation_ = implementation;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            alive_ = implementation ? static_cast<const engine::Object*>(implementation)->AliveToken()
                                    : std::weak_ptr<const bool>();
            tracked_ = implementation != nullptr;
        } else {
            alive_.reset();
            tracked_ = false;  // not an engine object: it stays until it unregisters
        }
    }

    // Only the registered implementation can take itself out.
    void Unregister(const Interface* implementation) {
        if (implementation_ != implementation) return;
        implementation_ = nullptr;
        alive_.reset();
        tracked_ = false;
    }

    Interface* Get() const {
        if (!implementation_) return nullptr;
        if (tracked_) {
            auto alive = alive_.lock();
            if (!alive || !*alive) return nullptr;
        }
        return implementation_;
    }
    Interface* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    Interface* implementation_ = nullptr;
    std::weak_ptr<const bool> alive_;
    bool tracked_ = false;
};

}  // namespace game
