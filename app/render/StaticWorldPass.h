#pragma once
// Draws the static school (walls, floors, ceilings, furniture) as one mesh
// built when the static world changes: every face cut into a grid of small
// quads whose vertices carry the baked lamp light, grouped in chunks of the
// floor plan. Each frame only the chunks in view are drawn, nearest first.
#include <epoxy/gl.h>

#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "app/render/GlShader.h"
#include "app/render/LightVolume.h"
#include "app/render/MaterialAtlas.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderers.h"

namespace app {

using VisibleTest = std::function<bool(glm::vec3 centre, float radius)>;

class StaticWorldPass {
  public:
    bool Init(std::string& error);
    ~StaticWorldPass();
    // Rebuilds the mesh of the registry's static boxes, lit by `light`.
    void Rebuild(const engine::RenderRegistry& registry, const MaterialAtlas& materials,
                 const LightVolume& light);
    // Picks the chunks in view (and tells their boxes whether they are).
    void Collect(glm::vec3 camera, const VisibleTest& visible);
    int Draw(const glm::mat4& viewProj, const MaterialAtlas& materials,
             const std::function<void(const GlShader&)>& setLighting);
    size_t vertexCount() const { return vertices_; }

  private:
    struct Chunk {
        glm::vec3 centre{0};
        float radius = 0;
        int firstIndex = 0, indexCount = 0, boxCount = 0;
        bool visible = false;
        std::vector<engine::MeshRenderer*> boxes;
    };
    GlShader shader_;
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Chunk> chunks_;
    std::vector<std::pair<float, const Chunk*>> drawn_;
    size_t vertices_ = 0;
};

}  // namespace app
