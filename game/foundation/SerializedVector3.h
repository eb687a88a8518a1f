#pragma once
// Three floats in the order x, y, z: the form a position takes in a save file.
#include "engine/math/Vector.h"

namespace game {

struct SerializedVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SerializedVector3() = default;
    SerializedVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    SerializedVector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    operator engine::Vector3() const { return engine::Vector3(x, y, z); }
};

}  // namespace game
