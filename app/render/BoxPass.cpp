/*
 * Draws all collected boxes with one instanced call on a shared unit cube. Init needs a current
 * OpenGL context and comes first; then each frame Collect fills the sorted list and the matching
 * instance data, and Draw uploads and draws them. Draw leaves both as they are, so it can be
 * repeated with another matrix for the same collected boxes.
 */
#include "app/render/BoxPass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/WorldShaders.h"
#include "engine/core/Transform.h"

namespace app {

using engine::MeshRenderer;

namespace {
// Sixteen, four and four floats, read as six vec4 attributes. The attribute loop in Init, the
// order of the inserts in Collect and the shader's inputs must change together with it.
constexpr int kBoxFloats = 24;  // mat4, colour, material

// The steps apply to the cube from last to first: size, offset, scale, rotation, position. The
// offset is therefore scaled with the object but not by the size: size 3, offset 1 and scale 2
// take the cube's edge from 0.5 to 1.5, 2.5 and then 5.
glm::mat4 ModelOf(const engine::Transform& t, engine::Vector3 offset, engine::Vector3 size) {
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(t.position()));
    m = m * glm::mat4_cast(t.rotation().q);
    m = glm::scale(m, glm::vec3(t.lossyScale()));
    m = glm::translate(m, glm::vec3(offset));
    return glm::scale(m, glm::vec3(size));
}
}  // namespace

bool BoxPass::Init(std::string& error) {
    if (!shader_.Build(shaders::VertexSource(shaders::kBoxVertex).c_str(),
                       shaders::FragmentSource(shaders::kBoxFragment).c_str(), error))
        return false;
    // Unit cube, four vertices per face so each face has its own normal.
    const float faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<float> verts;
    std::vector<unsigned short> idx;
    for (int f = 0; f < 6; ++f) {
        glm::vec3 n(faces[f][0], faces[f][1], faces[f][2]);
        // Any axis not parallel to the normal will do; the y faces need x, as the cross product
        // below would otherwise be zero.
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // With v made this way, u cross v is n again, so the corners run counter-clockwise seen
        // from outside on every face.
        glm::vec3 v = glm::cross(n, u);
        // Six floats make a vertex, so the third face starts at 48 / 6 = 8.
        auto base = static_cast<unsigned short>(verts.size() / 6);
        for (int k = 0; k < 4; ++k) {
            float su = (k == 0 || k == 3) ? -0.5f : 0.5f, sv = (k < 2) ? -0.5f : 0.5f;
            glm::vec3 p = n * 0.5f + u * su + v * sv;
            verts.insert(verts.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        }
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<unsigned short>(base + k));
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &cube_);
    glBindBuffer(GL_ARRAY_BUFFER, cube_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(float)), verts.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glGenBuffers(1, &indices_);
    // The vertex array remembers this binding, so it has to be made while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(unsigned short)), idx.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(2 + i);
        glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kBoxFloats * sizeof(float),
                              reinterpret_cast<void*>(size_t(i) * 4 * sizeof(float)));
        // Steps on once per box instead of once per vertex. Locations 2 to 5 take the matrix
        // columns, 6 the colour and 7 the material.
        glVertexAttribDivisor(2 + i, 1);
    }
    glBindVertexArray(0);
    return true;
}

// Needs the OpenGL context to be still current, so the pass must go before the window. Buffer
// names of 0, left when Init failed, are ignored.
BoxPass::~BoxPass() {
    GLuint buffers[] = {cube_, indices_, instances_};
    glDeleteBuffers(3, buffers);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void BoxPass::Collect(const engine::RenderRegistry& registry, const MaterialAtlas& materials,
                      glm::vec3 camera, const VisibleTest& visible) {
    order_.clear();
    // A prop's parts sit side by side in the list and share its transform:
    // its distance is found once for all of them.
    const engine::Transform* measured = nullptr;
    float distance = 0;
    for (MeshRenderer* box : registry.meshes()) {
        const engine::Transform& t = box->transform();
        // A draw distance of zero or less means no limit. The distance is taken to the transform,
        // not to the part, so parts with the same limit vanish together.
        if (box->drawDistance > 0) {
            if (&t != measured) {
                measured = &t;
                distance = glm::distance(glm::vec3(t.position()), camera);
            }
            if (distance > box->drawDistance) {
                // Must be written before skipping, or the box would keep last frame's answer and
                // still pass for visible elsewhere.
                box->isVisible = false;
                continue;
            }
        }
        const glm::vec3 centre = t.TransformPoint(box->offset);
        const glm::vec3 size = glm::abs(glm::vec3(engine::Vector3::Scale(t.lossyScale(), box->size)));
        // Half the diagonal reaches every corner however the box is turned: size 2, 1, 2 gives a
        // radius of 1.5.
        box->isVisible = visible(centre, glm::length(size) * 0.5f);
        if (!box->isVisible) continue;
        // Sorting goes by the nearest point, not the centre: a box from 1 to 9 along x counts as 1
        // away from a camera at 0, and as 0 when the camera is inside.
        const glm::vec3 nearest = glm::clamp(camera, centre - size * 0.5f, centre + size * 0.5f);
        order_.push_back({glm::length(nearest - camera), box});
    }
    // With near boxes drawn first, the depth test can reject hidden pixels of those behind.
    std::sort(order_.begin(), order_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    data_.clear();
    for (auto& [distance, box] : order_) {
        const glm::mat4 m = ModelOf(box->transform(), box->offset, box->size);
        const float* mp = glm::value_ptr(m);
        data_.insert(data_.end(), mp, mp + 16);
        const MaterialLook& look = materials.Look(box->material);
        // A stretched look sends zero in place of a scale; otherwise a repeat of 2 becomes 0.5.
        const glm::vec2 scale = look.stretched ? glm::vec2(0) : 1.f / look.repeat;
        data_.insert(data_.end(), {box->color.r, box->color.g, box->color.b, box->color.a, float(look.layer),
                                   look.emissive, scale.x, scale.y});
    }
}

int BoxPass::Draw(const glm::mat4& viewProj, const MaterialAtlas& materials,
                  const std::function<void(const GlShader&)>& setLighting, DrawCount& count) {
    if (order_.empty()) return 0;
    shader_.Use();
    glUniformMatrix4fv(shader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    materials.Bind(shader_);
    setLighting(shader_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // Fresh storage on each call spares waiting for a draw that still reads the old data. The
    // attributes refer to the buffer's name, so they stay valid.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data_.size() * sizeof(float)), data_.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, GLsizei(order_.size()));
    // Six faces of two triangles: 100 boxes add 1200 triangles and one call.
    count.Add(12 * int64_t(order_.size()));
    glBindVertexArray(0);
    return int(order_.size());
}

}  // namespace app
