#include "app/render/ViewCull.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace app {

ViewCull::ViewCull(const glm::mat4& viewProj) {
    // Rows of the matrix: a point is inside where -w <= x, y, z <= w.
    const glm::mat4 rows = glm::transpose(viewProj);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool ViewCull::Outside(glm::vec3 lo, glm::vec3 hi) const {
    for (const glm::vec4& p : planes_) {
        // The corner furthest inside this plane.
        const glm::vec3 corner(p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z);
        if (glm::dot(glm::vec3(p), corner) + p.w < 0) return true;
    }
    return false;
}

bool ViewCull::FacesEye(glm::vec3 normal, float plane, glm::vec3 eye) {
    return glm::dot(normal, eye) >= plane - 0.01f;
}

}  // namespace app
