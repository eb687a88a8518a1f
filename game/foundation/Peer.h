#pragma once
// A typed reference to another part of the scene, handed over by whoever
// builds the scene (the scene assembler, a builder, a test bed), or reported
// at run time (what the player's scans tell the HUD about). When the peer is
// an engine object, the reference reads as empty once that object is
// destroyed, so nothing calls into a dead one; any other peer (a catalogue
// item, say) stays until the reference is cleared. Whether every peer was
// handed over is checked once the scene is built (PeerCheck.h).
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace game {

template <class T>
class Peer {
  public:
    Peer() = default;
    template <class U>
    requires std::is_convertible_v<U*, T*>
    explicit Peer(U* peer) { Set(peer); }

    template <class U>
    requires std::is_convertible_v<U*, T*>
    void Set(U* peer) {
        peer_ = peer;
        const engine::Object* object = nullptr;
        if constexpr (std::is_base_of_v<engine::Object, U>)
            object = peer;
        else if constexpr (std::is_polymorphic_v<U>)
            object = dynamic_cast<const engine::Object*>(peer);
        alive_ = object ? object->AliveToken() : std::weak_ptr<const bool>();
        tracked_ = object != nullptr;
    }
    void Clear() { Set<T>(nullptr); }

    T* Get() const {
        if (!peer_) return nullptr;
        if (tracked_) {
            auto alive = alive_.lock();
            if (!alive || !*alive) return nullptr;
        }
        return peer_;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // A peer was held and has died since.
    bool Gone() const { return peer_ && !Get(); }
    // Whether `other` is what is held now. A peer that died since counts as a
    // change, whatever comes next (none, or a new object at its old address).
    bool Same(const T* other) const { return peer_ == other && (!other || Get()); }

  private:
    T* peer_ = nullptr;
    std::weak_ptr<const bool> alive_;
    bool tracked_ = false;
};

}  // namespace game
