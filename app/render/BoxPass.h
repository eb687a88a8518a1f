#pragma once
// Draws the boxes that move or switch (doors, lamps, machines) and the small
// parts of props as instances of one cube, culled (a part beyond its draw
// distance too) and ordered nearest first each frame, lit from the baked
// light volume.
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "app/platform/Gl.h"
#include "app/render/GlShader.h"
#include "app/render/MaterialAtlas.h"
#include "app/render/StaticWorldPass.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderers.h"

namespace app {

class BoxPass {
  public:
    bool Init(std::string& error);
    ~BoxPass();
    // Picks what is in view this frame (and tells each box whether it is).
    void Collect(const engine::RenderRegistry& registry, const MaterialAtlas& materials, glm::vec3 camera,
                 const VisibleTest& visible);
    // Draws into `count`; answers how many boxes were drawn.
    int Draw(const glm::mat4& viewProj, const MaterialAtlas& materials,
             const std::function<void(const GlShader&)>& setLighting, DrawCount& count);

  private:
    GlShader shader_;
    GLuint vao_ = 0, cube_ = 0, indices_ = 0, instances_ = 0;
    std::vector<std::pair<float, engine::MeshRenderer*>> order_;
    std::vector<float> data_;
};

}  // namespace app
