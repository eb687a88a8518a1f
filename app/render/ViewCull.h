#pragma once
// Whether a group of the static school's faces can show at all, asked before
// their vertices go to the GPU: the software renderer shades every vertex it
// is handed, also those of faces off screen or turned away.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace app {

class ViewCull {
  public:
    explicit ViewCull(const glm::mat4& viewProj);
    // Whether the box from `lo` to `hi` lies wholly outside the view.
    bool Outside(glm::vec3 lo, glm::vec3 hi) const;
    // Whether a camera at `eye` can see the front of a face turned to
    // `normal` whose plane lies at `plane` along it, or further (a
    // centimetre's slack, so rounding never hides a face that shows).
    static bool FacesEye(glm::vec3 normal, float plane, glm::vec3 eye);

  private:
    // The view's six planes, the inside positive.
    std::array<glm::vec4, 6> planes_;
};

}  // namespace app
