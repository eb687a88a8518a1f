/*
 * Turns boxes and caller-supplied triangles into three flat arrays that grow in step: each
 * triangle appends three vertex indices and one surface, so surface t belongs to indices 3t to 3t
 * + 2. Boxes and loose triangles both store their points through AddVertex and share none between
 * calls.
 */
#include "engine/nav/NavGeometry.h"

#include <array>

namespace engine {

void NavGeometry::AddFloor(Vector3 center, Vector3 size, Quaternion rotation) {
    AddBox(center, size, rotation, NavSurface::Walkable);
}

void NavGeometry::AddObstacle(Vector3 center, Vector3 size, Quaternion rotation) {
    AddBox(center, size, rotation, NavSurface::Obstacle);
}

void NavGeometry::AddBox(Vector3 center, Vector3 size, Quaternion rotation, NavSurface surface) {
    const Vector3 half = size * 0.5f;
    std::array<int, 8> corner{};
    for (int i = 0; i < 8; ++i) {
        Vector3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        // The bits of i pick the corner: i = 5 (binary 101) is +x, -y, +z. The offset is rotated
        // before the centre is added, so the box turns about its own centre.
        corner[i] = AddVertex(center + rotation * local);
    }
    // Each face as four corner numbers (bit 0 = +x, bit 1 = +y, bit 2 = +z)
    // wound so Cross(b - a, c - a) points out of the box.
    static constexpr int kFaces[6][4] = {
        {2, 6, 7, 3},  // top (+y)
        {0, 1, 5, 4},  // bottom (-y)
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    for (const auto& f : kFaces) {
        const int quad[4] = {corner[f[0]], corner[f[1]], corner[f[2]], corner[f[3]]};
        // Splitting along the first-to-third diagonal keeps the winding: the top face becomes 2,
        // 6, 7 and 2, 7, 3.
        indices_.insert(indices_.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        surfaces_.insert(surfaces_.end(), {surface, surface});
    }
}

void NavGeometry::AddTriangles(std::span<const Vector3> vertices, std::span<const int> indices,
                               NavSurface surface) {
    // Read before the vertices go in: with 8 stored already, the caller's index 2 becomes 10.
    const int base = vertexCount();
    for (Vector3 v : vertices) AddVertex(v);
    const int count = static_cast<int>(vertices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indices_.insert(indices_.end(), {base + a, base + b, base + c});
        surfaces_.push_back(surface);
    }
}

int NavGeometry::AddVertex(Vector3 v) {
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return vertexCount() - 1;
}

}  // namespace engine
