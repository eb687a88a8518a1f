#pragma once
// Draws the characters' figures: every part of every visible figure, posed by
// its animator, as instances of the few low-poly shapes (one draw per shape).
#include <array>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "app/platform/Gl.h"
#include "app/render/DrawCount.h"
#include "app/render/FigureMeshes.h"
#include "app/render/GlShader.h"
#include "engine/render/Figure.h"

namespace app {

// A figure drawn this frame: whose, and where its face is.
struct DrawnFigure {
    std::string name;
    glm::vec3 face{0};
};

class FigurePass {
  public:
    bool Init(std::string& error);
    ~FigurePass();
    // Poses and collects the parts of `figures` that `visible` keeps.
    void Collect(const std::vector<engine::FigureRenderer*>& figures,
                 const std::function<bool(glm::vec3 centre, float radius)>& visible);
    // Draws what was collected into `count`; `setLighting` sets the shader's light uniforms.
    int Draw(const glm::mat4& viewProj, const std::function<void(const GlShader&)>& setLighting,
             DrawCount& count);
    const std::vector<DrawnFigure>& drawn() const { return drawn_; }

  private:
    static constexpr size_t kShapes = static_cast<size_t>(engine::FigureShape::Count);
    GlShader shader_;
    GLuint vao_ = 0, mesh_ = 0, instances_ = 0;
    std::array<ShapeRange, kShapes> ranges_{};
    std::array<std::vector<float>, kShapes> parts_;
    std::vector<DrawnFigure> drawn_;
};

}  // namespace app
