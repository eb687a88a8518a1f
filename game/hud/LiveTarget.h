#pragma once
// A pointer to something the HUD was told about by the player's scans (a
// notebook to press on, a door to use an item on). Those are mostly scene
// components that can be destroyed before the next scan reports them gone
// (a notebook removes itself when it is answered), so the pointer reads as
// null once a component behind it is dead. Things that are not scene objects
// (the catalogue's items) live for the whole process and are kept as they are.
#include <memory>

#include "engine/core/Object.h"

namespace game {

template <class Interface>
class LiveTarget {
  public:
    LiveTarget() = default;
    explicit LiveTarget(Interface* target) : target_(target) {
        if (const auto* object = dynamic_cast<const engine::Object*>(target)) {
            alive_ = object->AliveToken();
            tracked_ = true;
        }
    }

    Interface* Get() const {
        if (!target_) return nullptr;
        if (tracked_) {
            auto alive = alive_.lock();
            if (!alive || !*alive) return nullptr;
        }
        return target_;
    }
    // A target was held and has died since.
    bool Gone() const { return target_ && !Get(); }
    // Whether `other` is what is held now. A target that died since counts as
    // a change, whatever comes next (none, or a new object at its old address).
    bool Same(const Interface* other) const { return target_ == other && (!other || Get()); }

  private:
    Interface* target_ = nullptr;
    std::weak_ptr<const bool> alive_;
    bool tracked_ = false;
};

}  // namespace game
