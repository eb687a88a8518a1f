#pragma once
// The static geometry a navigation mesh is baked from: a soup of triangles,
// each either walkable (floors, ramps, stairs: walkers may stand on its top
// where it is flat enough) or an obstacle (walls, furniture, pillars: blocks
// walkers and is never stood on, not even on a desk top).
//
// A level builder fills it with boxes: AddFloor for every floor slab and
// AddObstacle for every wall segment and piece of furniture. A doorway is a
// gap between two wall boxes (plus a lintel box above head height if the wall
// goes on above it); door leaves are left out so open and closed doors alike
// are passable.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

enum class NavSurface : uint8_t { Obstacle = 0, Walkable = 1 };

class NavGeometry {
  public:
    // A box given by its centre, full size and rotation (a wall turned 90 degrees
    // about Y, a desk set at an angle).
    void AddFloor(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::identity());
    void AddObstacle(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::identity());
    void AddBox(Vector3 center, Vector3 size, Quaternion rotation, NavSurface surface);
    // Arbitrary triangles for shapes that are not boxes: three indices each,
    // ordered so that Cross(b - a, c - a) points out of the side a walker
    // stands on. Indices outside `vertices` drop that triangle.
    void AddTriangles(std::span<const Vector3> vertices, std::span<const int> indices, NavSurface surface);

    // Flat arrays in the layout the baker wants: x, y, z per vertex; three
    // vertex indices and one surface per triangle.
    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<NavSurface>& surfaces() const { return surfaces_; }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int triangleCount() const { return static_cast<int>(surfaces_.size()); }
    bool empty() const { return surfaces_.empty(); }

  private:
    int AddVertex(Vector3 v);

    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::vector<NavSurface> surfaces_;
};

}  // namespace engine
