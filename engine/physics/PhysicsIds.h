#pragma once
// Handles to what a PhysicsWorld holds. A handle stays unique for the life of
// the world: once its collider or body is removed, it never names a later one.
#include <compare>
#include <cstdint>

namespace engine {

struct ColliderId {
    uint32_t slot = 0;  // 1-based; 0 is "no collider"
    uint32_t generation = 0;
    explicit operator bool() const { return slot != 0; }
    auto operator<=>(const ColliderId&) const = default;
};

struct BodyId {
    uint32_t slot = 0;  // 1-based; 0 is "no body"
    uint32_t generation = 0;
    explicit operator bool() const { return slot != 0; }
    auto operator<=>(const BodyId&) const = default;
};

}  // namespace engine
