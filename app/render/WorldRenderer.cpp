#include "app/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/WorldShaders.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderers.h"

namespace app {

using namespace engine;

namespace {
constexpr int kBoxFloats = 24;     // mat4 + colour + material
constexpr int kSpriteFloats = 13;  // centre+width, rect, colour, height
constexpr int kMaxLights = 8;
const glm::vec3 kFogColor{0.035f, 0.04f, 0.05f};

glm::mat4 ModelOf(const Transform& t, Vector3 offset, Vector3 size) {
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(t.position()));
    m = m * glm::mat4_cast(t.rotation().q);
    m = glm::scale(m, glm::vec3(t.lossyScale()));
    m = glm::translate(m, glm::vec3(offset));
    return glm::scale(m, glm::vec3(size));
}

void SetupLighting(const GlShader& s, glm::vec3 camPos, glm::vec3 camFwd, const std::vector<glm::vec4>& pos,
                   const std::vector<glm::vec4>& col) {
    glUniform3fv(s.Uniform("uCameraPos"), 1, glm::value_ptr(camPos));
    glUniform3fv(s.Uniform("uCameraForward"), 1, glm::value_ptr(camFwd));
    glUniform1i(s.Uniform("uLightCount"), static_cast<GLint>(pos.size()));
    if (!pos.empty()) {
        glUniform4fv(s.Uniform("uLightPos"), static_cast<GLsizei>(pos.size()), glm::value_ptr(pos[0]));
        glUniform4fv(s.Uniform("uLightColor"), static_cast<GLsizei>(col.size()), glm::value_ptr(col[0]));
    }
    glUniform3fv(s.Uniform("uFogColor"), 1, glm::value_ptr(kFogColor));
    glUniform1f(s.Uniform("uFogDensity"), 0.045f);
    glUniform1f(s.Uniform("uAmbient"), 0.11f);
}
}  // namespace

int WorldRenderer::MaterialId(const std::string& m) {
    static const char* kNames[] = {"wall", "floor", "ceiling", "door", "wood", "metal", "paper", "light", "glow"};
    for (int i = 0; i < 9; ++i)
        if (m == kNames[i]) return i;
    return 99;
}

bool WorldRenderer::Init(const SpriteAtlas& atlas, std::string& error) {
    atlas_ = &atlas;
    std::string boxFrag = std::string("#version 330 core\n") + shaders::kLighting + shaders::kBoxFragmentBody;
    std::string spriteFrag = std::string("#version 330 core\n") + shaders::kLighting + shaders::kSpriteFragmentBody;
    if (!boxShader_.Build(shaders::kBoxVertex, boxFrag.c_str(), error)) return false;
    if (!spriteShader_.Build(shaders::kSpriteVertex, spriteFrag.c_str(), error)) return false;
    if (!figures_.Init(shaders::kLighting, error)) return false;

    // Unit cube, four vertices per face so each face has its own normal.
    const float faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<float> verts;
    std::vector<unsigned short> idx;
    for (int f = 0; f < 6; ++f) {
        glm::vec3 n(faces[f][0], faces[f][1], faces[f][2]);
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        unsigned short base = static_cast<unsigned short>(verts.size() / 6);
        for (int k = 0; k < 4; ++k) {
            float su = (k == 0 || k == 3) ? -0.5f : 0.5f, sv = (k < 2) ? -0.5f : 0.5f;
            glm::vec3 p = n * 0.5f + u * su + v * sv;
            verts.insert(verts.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        }
        idx.insert(idx.end(), {base, static_cast<unsigned short>(base + 1), static_cast<unsigned short>(base + 2),
                               base, static_cast<unsigned short>(base + 2), static_cast<unsigned short>(base + 3)});
    }
    glGenVertexArrays(1, &cubeVao_);
    glBindVertexArray(cubeVao_);
    glGenBuffers(1, &cubeVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, cubeVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glGenBuffers(1, &cubeIbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cubeIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(unsigned short)), idx.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &boxInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, boxInstances_);
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(2 + i);
        glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kBoxFloats * sizeof(float),
                              reinterpret_cast<void*>(size_t(i) * 4 * sizeof(float)));
        glVertexAttribDivisor(2 + i, 1);
    }

    const float quad[] = {-0.5f, 0, 0.5f, 0, 0.5f, 1, -0.5f, 0, 0.5f, 1, -0.5f, 1};
    glGenVertexArrays(1, &spriteVao_);
    glBindVertexArray(spriteVao_);
    glGenBuffers(1, &spriteQuad_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteQuad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glGenBuffers(1, &spriteInstances_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteInstances_);
    const int sizes[] = {4, 4, 4, 1};
    size_t offset = 0;
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, sizes[i], GL_FLOAT, GL_FALSE, kSpriteFloats * sizeof(float),
                              reinterpret_cast<void*>(offset * sizeof(float)));
        glVertexAttribDivisor(1 + i, 1);
        offset += static_cast<size_t>(sizes[i]);
    }
    glBindVertexArray(0);

    return true;
}

WorldRenderer::~WorldRenderer() {
    GLuint buffers[] = {cubeVbo_, cubeIbo_, boxInstances_, spriteQuad_, spriteInstances_};
    glDeleteBuffers(5, buffers);
    GLuint vaos[] = {cubeVao_, spriteVao_};
    glDeleteVertexArrays(2, vaos);
}

WorldStats WorldRenderer::Draw(Engine& eng, int width, int height) {
    WorldStats stats;
    glViewport(0, 0, width, height);
    Camera* cam = Camera::main();
    Color bg = cam ? cam->background : Color{0.02f, 0.02f, 0.03f, 1};
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!cam) return stats;

    const Transform& ct = cam->transform();
    glm::vec3 camPos = ct.position(), camFwd = ct.forward(), camRight = ct.right();
    // Our world is left-handed (+Z forward); flip Z into OpenGL's view space.
    glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) *
                     glm::inverse(glm::translate(glm::mat4(1), camPos) * glm::mat4_cast(ct.rotation().q));
    float aspect = height > 0 ? float(width) / float(height) : 1.f;
    glm::mat4 proj = glm::perspective(glm::radians(cam->fieldOfView), aspect, cam->nearClip, cam->farClip);
    glm::mat4 viewProj = proj * view;
    float cosHalf = std::cos(glm::radians(std::max(cam->fieldOfView, cam->fieldOfView * aspect) * 0.5f + 10.f));

    auto visible = [&](glm::vec3 centre, float radius) {
        glm::vec3 d = centre - camPos;
        float dist = glm::length(d);
        if (dist - radius > cam->farClip) return false;
        if (dist <= radius) return true;
        // Inside a cone a little wider than the view, allowing for the radius.
        float angleSlack = std::asin(std::min(1.f, radius / dist));
        return glm::dot(d / dist, camFwd) >= std::cos(std::acos(std::clamp(cosHalf, -1.f, 1.f)) + angleSlack);
    };

    // Lights nearest to the camera win.
    std::vector<std::pair<float, Light*>> lights;
    for (Light* l : eng.FindObjectsOfType<Light>())
        if (l->enabled()) {
            glm::vec3 p = l->transform().position();
            lights.push_back({glm::length(p - camPos) - l->range, l});
        }
    std::sort(lights.begin(), lights.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<glm::vec4> lightPos, lightCol;
    for (size_t i = 0; i < lights.size() && i < kMaxLights; ++i) {
        Light* l = lights[i].second;
        glm::vec3 p = l->transform().position();
        lightPos.emplace_back(p, l->range);
        lightCol.emplace_back(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1);
    }
    stats.lightsUsed = static_cast<int>(lightPos.size());

    boxData_.clear();
    boxOrder_.clear();
    for (MeshRenderer* mr : eng.FindObjectsOfType<MeshRenderer>()) {
        mr->isVisible = false;
        if (!mr->enabled()) continue;
        const Transform& t = mr->transform();
        glm::vec3 scale = glm::vec3(Vector3::Scale(t.lossyScale(), mr->size));
        glm::vec3 centre = t.TransformPoint(mr->offset);
        if (!visible(centre, glm::length(scale) * 0.5f)) continue;
        mr->isVisible = true;
        // Nearest surface first, so the depth test throws away what is hidden
        // before it is shaded; the software renderer lives on that.
        glm::vec3 half = scale * 0.5f;
        glm::vec3 nearest = glm::clamp(camPos, centre - half, centre + half);
        boxOrder_.push_back({glm::length(nearest - camPos), mr});
    }
    std::sort(boxOrder_.begin(), boxOrder_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [distance, mr] : boxOrder_) {
        const Transform& t = mr->transform();
        glm::vec3 scale = glm::vec3(Vector3::Scale(t.lossyScale(), mr->size));
        glm::mat4 m = ModelOf(t, mr->offset, mr->size);
        const float* mp = glm::value_ptr(m);
        boxData_.insert(boxData_.end(), mp, mp + 16);
        boxData_.insert(boxData_.end(), {mr->color.r, mr->color.g, mr->color.b, mr->color.a,
                                         float(MaterialId(mr->material)), scale.x, scale.y, scale.z});
    }
    stats.boxesDrawn = static_cast<int>(boxData_.size() / kBoxFloats);

    glEnable(GL_DEPTH_TEST);
    // The flip into OpenGL's view space mirrors the screen, so outward faces wind clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    if (stats.boxesDrawn > 0) {
        boxShader_.Use();
        glUniformMatrix4fv(boxShader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        SetupLighting(boxShader_, camPos, camFwd, lightPos, lightCol);
        glBindVertexArray(cubeVao_);
        glBindBuffer(GL_ARRAY_BUFFER, boxInstances_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(boxData_.size() * sizeof(float)), boxData_.data(),
                     GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, stats.boxesDrawn);
    }

    figures_.Collect(eng.FindObjectsOfType<FigureRenderer>(), visible);
    stats.figuresDrawn = figures_.Draw(
        viewProj, [&](const GlShader& shader) { SetupLighting(shader, camPos, camFwd, lightPos, lightCol); });

    spriteData_.clear();
    for (SpriteRenderer* sr : eng.FindObjectsOfType<SpriteRenderer>()) {
        sr->isVisible = false;
        if (!sr->enabled()) continue;
        glm::vec3 base = sr->transform().position();
        if (!visible(base + glm::vec3(0, sr->size.y * 0.5f, 0), std::max(sr->size.x, sr->size.y))) continue;
        sr->isVisible = true;
        AtlasRect r = atlas_->looks().Find(sr->sprite);
        spriteData_.insert(spriteData_.end(), {base.x, base.y, base.z, sr->size.x, r.u0, r.v0, r.u1, r.v1,
                                               sr->color.r, sr->color.g, sr->color.b, sr->color.a, sr->size.y});
    }
    stats.spritesDrawn = static_cast<int>(spriteData_.size() / kSpriteFloats);
    if (stats.spritesDrawn > 0) {
        glDisable(GL_CULL_FACE);
        spriteShader_.Use();
        glUniformMatrix4fv(spriteShader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(spriteShader_.Uniform("uCameraRight"), 1, glm::value_ptr(camRight));
        glUniform1i(spriteShader_.Uniform("uAtlas"), 0);
        SetupLighting(spriteShader_, camPos, camFwd, lightPos, lightCol);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas_->texture());
        glBindVertexArray(spriteVao_);
        glBindBuffer(GL_ARRAY_BUFFER, spriteInstances_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteData_.size() * sizeof(float)),
                     spriteData_.data(), GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, stats.spritesDrawn);
    }
    glBindVertexArray(0);
    // Leave the state as the next pass expects it, whatever was drawn.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    return stats;
}

}  // namespace app
