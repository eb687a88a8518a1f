#include "app/render/StaticWorldPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "app/render/ViewCull.h"
#include "app/render/WorldShaders.h"
#include "engine/core/Transform.h"

namespace app {

using engine::MeshRenderer;

namespace {
constexpr float kChunkSize = 16.f;  // world units of floor plan per chunk
// Largest quad a face is cut into: light changes faster up a wall than
// across a floor.
constexpr float kStepAcross = 4.f, kStepUp = 2.f;
constexpr int kVertexFloats = 17;  // position 3, normal 3, uv + layer 3, colour 3, light 4, lamp 1

// The baked light at a point, filtered between the eight cells around it as
// the GPU would.
glm::vec4 SampleLight(const LightVolume& v, glm::vec3 p, float& lamp) {
    lamp = LightVolume::kNoLamp;
    if (v.light.empty()) return glm::vec4(0);
    const glm::vec3 f = (p - v.origin) / v.cell - 0.5f;
    const glm::ivec3 base = glm::ivec3(glm::floor(f));
    const glm::vec3 t = f - glm::vec3(base);
    glm::vec4 sum(0);
    for (int k = 0; k < 8; ++k) {
        const glm::ivec3 c =
            glm::clamp(base + glm::ivec3(k & 1, (k >> 1) & 1, (k >> 2) & 1), glm::ivec3(0), v.size - 1);
        const float w = ((k & 1) ? t.x : 1 - t.x) * ((k & 2) ? t.y : 1 - t.y) * ((k & 4) ? t.z : 1 - t.z);
        const uint8_t* s = &v.light[v.Index(c.x, c.y, c.z) * 4];
        sum += w * glm::vec4(s[0], s[1], s[2], s[3]) / 255.f;
    }
    const glm::ivec3 near =
        glm::clamp(glm::ivec3(glm::floor((p - v.origin) / v.cell)), glm::ivec3(0), v.size - 1);
    lamp = v.lamp[v.Index(near.x, near.y, near.z)];
    return sum;
}

// The faces of one chunk turned one way, while the mesh is written.
struct BatchBuild {
    std::vector<uint32_t> indices;
    glm::vec3 lo{1e9f}, hi{-1e9f};
    float plane = 1e9f;
};
using NormalKey = std::array<float, 3>;
// A chunk while the mesh is written: its triangles by the way they face, and its bounds.
struct ChunkBuild {
    std::map<NormalKey, BatchBuild> batches;
    glm::vec3 lo{1e9f}, hi{-1e9f};
    std::vector<MeshRenderer*> boxes;
};
using ChunkKey = std::pair<int, int>;
ChunkKey KeyOf(glm::vec3 p) {
    return {int(std::floor(p.x / kChunkSize)), int(std::floor(p.z / kChunkSize))};
}

struct MeshWriter {
    std::vector<float>& vertices;
    std::map<ChunkKey, ChunkBuild>& chunks;
    const LightVolume& light;
    glm::vec3 At(uint32_t vertex) const {
        const float* v = &vertices[size_t(vertex) * kVertexFloats];
        return {v[0], v[1], v[2]};
    }

    void Face(glm::vec3 centre, glm::vec3 n, glm::vec3 u, glm::vec3 v, float sizeU, float sizeV,
              glm::vec3 colour, const MaterialLook& look) {
        // Up a wall the quads are short; along floors and ceilings they are wide.
        const float stepU = std::abs(u.y) > 0.5f ? kStepUp : kStepAcross;
        const float stepV = std::abs(v.y) > 0.5f ? kStepUp : kStepAcross;
        const int nu = std::max(1, int(std::ceil(sizeU / stepU))),
                  nv = std::max(1, int(std::ceil(sizeV / stepV)));
        const uint32_t first = uint32_t(vertices.size() / kVertexFloats);
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                const float a = float(i) / float(nu) - 0.5f, b = float(j) / float(nv) - 0.5f;
                const glm::vec3 p = centre + u * (a * sizeU) + v * (b * sizeV);
                glm::vec2 uv;
                if (look.stretched) {
                    uv = {a + 0.5f, b + 0.5f};
                } else {
                    const glm::vec2 plane = std::abs(n.y) > 0.5f   ? glm::vec2(p.x, p.z)
                                            : std::abs(n.x) > 0.5f ? glm::vec2(p.z, p.y)
                                                                   : glm::vec2(p.x, p.y);
                    uv = plane / look.repeat;
                }
                float lamp = LightVolume::kNoLamp;
                glm::vec4 l = look.emissive > 0 ? glm::vec4(0.5f, 0.5f, 0.5f, 0)
                                                : SampleLight(light, p + n * 0.25f, lamp);
                vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, float(look.layer),
                                                 colour.x, colour.y, colour.z, l.x, l.y, l.z, l.w, lamp});
            }
        // Each quad goes to the chunk it stands in, so a long floor is drawn
        // only where it is in view.
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const uint32_t a = first + uint32_t(j * (nu + 1) + i), b = a + 1,
                               c = a + uint32_t(nu + 1) + 1, d = a + uint32_t(nu + 1);
                const glm::vec3 pa = At(a), pc = At(c);
                ChunkBuild& chunk = chunks[KeyOf((pa + pc) * 0.5f)];
                BatchBuild& batch = chunk.batches[NormalKey{n.x, n.y, n.z}];
                // Counter-clockwise about the normal, as the cube of the moving boxes.
                batch.indices.insert(batch.indices.end(), {a, b, c, a, c, d});
                for (uint32_t corner : {a, b, c, d}) {
                    const glm::vec3 p = At(corner);
                    batch.lo = glm::min(batch.lo, p);
                    batch.hi = glm::max(batch.hi, p);
                    batch.plane = std::min(batch.plane, glm::dot(n, p));
                }
                chunk.lo = glm::min(chunk.lo, glm::min(pa, pc));
                chunk.hi = glm::max(chunk.hi, glm::max(pa, pc));
            }
    }

    void Box(const MeshRenderer& box, const MaterialLook& look) {
        const engine::Transform& t = box.transform();
        const glm::vec3 centre = t.TransformPoint(box.offset);
        const glm::vec3 size = glm::abs(glm::vec3(engine::Vector3::Scale(t.lossyScale(), box.size)));
        const glm::mat3 r = glm::mat3_cast(glm::quat(t.rotation().q));
        const glm::vec3 colour(box.color.r, box.color.g, box.color.b);
        for (int axis = 0; axis < 3; ++axis)
            for (float side : {-1.f, 1.f}) {
                const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
                const glm::vec3 n = r[axis] * side;
                // u x v points along n, so every face winds the same way.
                glm::vec3 u = r[ua], v = r[va];
                if (side < 0) std::swap(u, v);
                const float su = side < 0 ? size[va] : size[ua], sv = side < 0 ? size[ua] : size[va];
                Face(centre + n * (size[axis] * 0.5f), n, u, v, su, sv, colour, look);
            }
    }
};
}  // namespace

bool StaticWorldPass::Init(std::string& error) {
    if (!shader_.Build(shaders::VertexSource(shaders::kStaticVertex).c_str(),
                       shaders::FragmentSource(shaders::kStaticFragment).c_str(), error))
        return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const int sizes[] = {3, 3, 3, 3, 4, 1};
    size_t offset = 0;
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kVertexFloats * sizeof(float),
                              reinterpret_cast<void*>(offset * sizeof(float)));
        offset += size_t(sizes[i]);
    }
    glBindVertexArray(0);
    return true;
}

StaticWorldPass::~StaticWorldPass() {
    GLuint buffers[] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void StaticWorldPass::Rebuild(const engine::RenderRegistry& registry, const MaterialAtlas& materials,
                              const LightVolume& light) {
    std::vector<float> vertices;
    std::map<ChunkKey, ChunkBuild> builds;
    MeshWriter writer{vertices, builds, light};
    for (MeshRenderer* box : registry.staticMeshes()) {
        box->isVisible = false;
        writer.Box(*box, materials.Look(box->material));
        // On screen is answered by the chunk its centre stands in.
        builds[KeyOf(box->transform().TransformPoint(box->offset))].boxes.push_back(box);
    }
    std::vector<uint32_t> indices;
    chunks_.clear();
    batches_.clear();
    for (auto& [key, build] : builds) {
        Chunk chunk;
        chunk.firstBatch = int(batches_.size());
        for (auto& [normal, faces] : build.batches) {
            Batch batch;
            batch.firstIndex = int(indices.size());
            batch.indexCount = int(faces.indices.size());
            batch.lo = faces.lo;
            batch.hi = faces.hi;
            batch.normal = {normal[0], normal[1], normal[2]};
            batch.plane = faces.plane;
            indices.insert(indices.end(), faces.indices.begin(), faces.indices.end());
            batches_.push_back(batch);
        }
        chunk.batchCount = int(batches_.size()) - chunk.firstBatch;
        chunk.centre = (build.lo + build.hi) * 0.5f;
        chunk.radius = chunk.batchCount == 0 ? 0 : glm::length(build.hi - build.lo) * 0.5f;
        chunk.boxCount = int(build.boxes.size());
        chunk.boxes = std::move(build.boxes);
        chunks_.push_back(std::move(chunk));
    }
    vertices_ = vertices.size() / kVertexFloats;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void StaticWorldPass::Collect(glm::vec3 camera, const glm::mat4& viewProj, const VisibleTest& visible) {
    drawn_.clear();
    const ViewCull view(viewProj);
    boxesInView_ = 0;
    for (Chunk& chunk : chunks_) {
        const bool now = visible(chunk.centre, chunk.radius);
        // The game asks whether a box is on screen; tell it only when that changes.
        if (now != chunk.visible)
            for (MeshRenderer* box : chunk.boxes) box->isVisible = now;
        chunk.visible = now;
        if (!now || chunk.batchCount == 0) continue;
        boxesInView_ += chunk.boxCount;
        const float distance = glm::length(chunk.centre - camera) - chunk.radius;
        for (int b = chunk.firstBatch; b < chunk.firstBatch + chunk.batchCount; ++b) {
            const Batch& batch = batches_[size_t(b)];
            if (ViewCull::FacesEye(batch.normal, batch.plane, camera) && !view.Outside(batch.lo, batch.hi))
                drawn_.push_back({distance, b});
        }
    }
    // Nearest first, so the depth test throws away what is hidden before it
    // is shaded; the software renderer lives on that. A chunk's batches stay
    // in their order, so neighbours in the index buffer go in one draw.
    std::stable_sort(drawn_.begin(), drawn_.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

int StaticWorldPass::Draw(const glm::mat4& viewProj, const MaterialAtlas& materials,
                          const std::function<void(const GlShader&)>& setLighting) {
    if (drawn_.empty()) return boxesInView_;
    shader_.Use();
    glUniformMatrix4fv(shader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    materials.Bind(shader_);
    setLighting(shader_);
    glBindVertexArray(vao_);
    auto draw = [](int first, int count) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(first) * sizeof(uint32_t)));
    };
    int first = 0, count = 0;
    for (auto& [distance, b] : drawn_) {
        const Batch& batch = batches_[size_t(b)];
        if (count > 0 && first + count == batch.firstIndex) {
            count += batch.indexCount;
            continue;
        }
        if (count > 0) draw(first, count);
        first = batch.firstIndex;
        count = batch.indexCount;
    }
    draw(first, count);
    glBindVertexArray(0);
    return boxesInView_;
}

}  // namespace app
