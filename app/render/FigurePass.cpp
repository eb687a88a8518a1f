/*
 * Turns a frame's figures into one list of instance floats per shape and draws each list with a
 * single instanced call. Init must succeed first: it builds the shader, uploads the shared mesh
 * and records the vertex layout in the vertex array. Collect then refills parts_ and drawn_, and
 * Draw sends those lists one after another through the one instance buffer. Draw leaves both lists
 * as they are, so it can run again with another view until the next Collect.
 */
#include "app/render/FigurePass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/WorldShaders.h"
#include "engine/animation/FigurePose.h"
#include "engine/core/Transform.h"

namespace app {

namespace {
// 16 + 4 + 4 floats. The two inserts in Collect, the attribute layout in Init and the divisions in
// Draw must agree on it.
constexpr int kInstanceFloats = 24;  // mat4 placement, size + glow, colour
}

bool FigurePass::Init(std::string& error) {
    if (!shader_.Build(shaders::VertexSource(shaders::kFigureVertex).c_str(),
                       shaders::FragmentSource(shaders::kFigureFragment).c_str(), error))
        return false;
    FigureMeshes meshes = FigureMeshes::Make();
    // Only the ranges outlive this function; glBufferData copies the vertices before the local
    // list is freed.
    ranges_ = meshes.shapes;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &mesh_);
    glBindBuffer(GL_ARRAY_BUFFER, mesh_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshes.vertices.size() * sizeof(float)),
                 meshes.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glGenBuffers(1, &instances_);
    // glVertexAttribPointer remembers the buffer bound at that moment, so this must come after the
    // mesh attributes and before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Attributes 2 to 5 are the matrix columns, 6 is size and glow, 7 is colour. For i = 4 the
    // offset is 4 * 4 * 4 = 64 bytes, just past the matrix.
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(2 + i);
        glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                              reinterpret_cast<void*>(size_t(i) * 4 * sizeof(float)));
        glVertexAttribDivisor(2 + i, 1);
    }
    glBindVertexArray(0);
    return true;
}

FigurePass::~FigurePass() {
    if (mesh_) glDeleteBuffers(1, &mesh_);
    if (instances_) glDeleteBuffers(1, &instances_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void FigurePass::Collect(const std::vector<engine::FigureRenderer*>& figures,
                         const std::function<bool(glm::vec3, float)>& visible) {
    for (auto& list : parts_) list.clear();
    drawn_.clear();
    for (engine::FigureRenderer* figure : figures) {
        // Cleared before the tests, so a figure skipped below is left marked as not visible.
        figure->isVisible = false;
        const engine::FigureModel* model = figure->model.get();
        if (!figure->enabled() || !model) continue;
        const engine::Transform& t = figure->transform();
        const glm::vec3 feet = t.position();
        const float height = model->height * t.lossyScale().y;
        // The ball is centred at half height with spare room for limbs: a figure 2 high gets
        // centre 1 and radius 1.5, reaching from -0.5 to 2.5.
        if (!visible(feet + glm::vec3(0, height * 0.5f, 0), height * 0.75f)) continue;
        figure->isVisible = true;
        glm::mat4 root = glm::translate(glm::mat4(1), feet) * glm::mat4_cast(t.rotation().q);
        root = glm::scale(root, glm::vec3(t.lossyScale()));
        const engine::FigureJointMatrices joints =
            engine::JointMatricesOf(*model, engine::FigurePose::Of(*model, figure->animator.Get()));
        const glm::mat4 head = root * joints[static_cast<size_t>(engine::FigureJoint::Head)];
        // Added before the parts are filtered, so a figure with all its parts hidden still counts
        // in Draw's result.
        drawn_.push_back({model->name, glm::vec3(head * glm::vec4(glm::vec3(model->face), 1))});
        for (const engine::FigurePart& part : model->parts) {
            if (!figure->Shows(part)) continue;
            glm::mat4 m = root * joints[static_cast<size_t>(part.joint)];
            m = glm::translate(m, glm::vec3(part.offset)) *
                glm::mat4_cast(engine::Quaternion::Euler(part.euler).q);
            std::vector<float>& out = parts_[static_cast<size_t>(part.shape)];
            const float* mp = glm::value_ptr(m);
            out.insert(out.end(), mp, mp + 16);
            const engine::Color& tint = figure->tint;
            const engine::Color c{part.color.r * tint.r, part.color.g * tint.g, part.color.b * tint.b, 1};
            out.insert(out.end(),
                       {part.size.x, part.size.y, part.size.z, part.glows ? 1.f : 0.f, c.r, c.g, c.b, c.a});
        }
    }
}

int FigurePass::Draw(const glm::mat4& viewProj, const std::function<void(const GlShader&)>& setLighting,
                     DrawCount& count) {
    if (drawn_.empty()) return 0;
    // Closed shapes, but wound either way after the mirror into view space:
    // draw both faces and let depth sort them.
    glDisable(GL_CULL_FACE);
    shader_.Use();
    glUniformMatrix4fv(shader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    setLighting(shader_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (size_t shape = 0; shape < kShapes; ++shape) {
        const std::vector<float>& list = parts_[shape];
        if (list.empty()) continue;
        // Giving the buffer a new store for each shape lets an earlier draw finish reading the old
        // one.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(float)), list.data(),
                     GL_STREAM_DRAW);
        // Each shape's instances start at the buffer's beginning again.
        glDrawArraysInstanced(GL_TRIANGLES, ranges_[shape].first, ranges_[shape].count,
                              static_cast<GLsizei>(list.size() / kInstanceFloats));
        // Triangles, not vertices: 36 vertices and 5 instances add 12 * 5 = 60.
        count.Add(int64_t(ranges_[shape].count / 3) * int64_t(list.size() / kInstanceFloats));
    }
    glBindVertexArray(0);
    return int(drawn_.size());
}

}  // namespace app
