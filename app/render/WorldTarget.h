#pragma once
// The offscreen picture the 3D view is drawn into: at a fraction of the
// screen's pixels (the "Resolution" setting), then scaled up over the whole
// screen with filtering before the screens are drawn sharp on top; and, while
// the world is frozen behind a full-screen panel, the picture shown again
// instead of a new one.
#include <glm/vec2.hpp>
#include <string>

#include "app/platform/Gl.h"
#include "app/render/GlShader.h"

namespace app {

class WorldTarget {
  public:
    WorldTarget() = default;
    ~WorldTarget();
    WorldTarget(const WorldTarget&) = delete;
    WorldTarget& operator=(const WorldTarget&) = delete;
    // Builds the program that scales the picture up; needs a current context.
    bool Init(std::string& error);
    // Binds a picture of `size` pixels to draw into, made anew when the size
    // changes; false (and the screen bound) when the driver refuses one.
    bool Bind(glm::ivec2 size);
    // Draws the picture over the whole screen of `screen` pixels.
    void Present(glm::ivec2 screen) const;
    glm::ivec2 size() const { return size_; }

  private:
    void Release();
    GlShader shader_;
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0, vao_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace app
