#pragma once
// Draws every particle emitter's particles as camera-facing quads, glowing
// (added to what is behind them), in one instanced draw for the whole world.
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "app/platform/Gl.h"
#include "app/render/GlShader.h"
#include "engine/render/ParticleEmitter.h"

namespace app {

class ParticlePass {
  public:
    bool Init(std::string& error);
    ~ParticlePass();
    // Collects the particles of the emitters that `visible` keeps.
    void Collect(const std::vector<engine::ParticleEmitter*>& emitters,
                 const std::function<bool(glm::vec3 centre, float radius)>& visible);
    // Draws what was collected after the solid world, over its depth; the
    // number of particles drawn.
    int Draw(const glm::mat4& viewProj, glm::vec3 cameraRight, glm::vec3 cameraUp);

  private:
    GlShader shader_;
    GLuint vao_ = 0, quad_ = 0, instances_ = 0;
    std::vector<float> data_;
};

}  // namespace app
