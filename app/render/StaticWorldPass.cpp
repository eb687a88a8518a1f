#include "app/render/StaticWorldPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/packing.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "app/render/LightRays.h"
#include "app/render/ViewCull.h"
#include "app/render/WorldShaders.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace app {

using engine::MeshRenderer;

namespace {
constexpr float kChunkSize = 16.f;  // world units of floor plan per chunk
// Small parts (a desk's legs, its chair, books) go by the piece they belong
// to into finer cells of their own, so the cells beyond the parts' draw
// distance are left out whole.
constexpr float kDetailCell = 4.f;
// A vertex of the mesh, packed where the precision allows: the mesh lives
// for the whole run, and there are many small parts' faces.
struct Vertex {
    float position[3];
    int8_t normal[4];        // 3 components at 1/127, a pad
    float uv[3];             // along the face in material repeats, and the material's layer
    uint16_t colour[4];      // 3 half floats, a pad
    uint16_t lightmapUv[2];  // in steps of 1/65535 of the atlas, a thirtieth of a texel
};
static_assert(sizeof(Vertex) == 40);

int8_t Snorm(float v) {
    return int8_t(std::lround(std::clamp(v, -1.f, 1.f) * 127.f));
}
uint16_t Unorm16(float v) {
    return uint16_t(std::lround(std::clamp(v, 0.f, 1.f) * 65535.f));
}

// How far outside a face another box must reach to count as covering it.
constexpr float kCoverLift = 0.01f;

// A face of a static box while the mesh is written; a small part's face
// also has its piece's place and its draw distance.
struct FaceBuild {
    LightmapFace shape;
    glm::vec3 colour{1};
    const MaterialLook* look = nullptr;
    glm::vec3 piece{0};
    float drawDistance = 0;
};

// The six faces of a box, each from a corner along two edges whose cross
// product points out, so every face winds the same way.
void FacesOf(const MeshRenderer& box, const MaterialLook& look, std::vector<FaceBuild>& faces) {
    const engine::Transform& t = box.transform();
    const glm::vec3 centre = t.TransformPoint(box.offset);
    const glm::vec3 size = glm::abs(glm::vec3(engine::Vector3::Scale(t.lossyScale(), box.size)));
    const glm::mat3 r = glm::mat3_cast(glm::quat(t.rotation().q));
    const glm::vec3 colour(box.color.r, box.color.g, box.color.b);
    const glm::vec3 piece = t.position();
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.f, 1.f}) {
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            const glm::vec3 n = r[axis] * side;
            glm::vec3 u = r[ua] * size[ua], v = r[va] * size[va];
            if (side < 0) std::swap(u, v);
            const glm::vec3 corner = centre + n * (size[axis] * 0.5f) - (u + v) * 0.5f;
            faces.push_back({{corner, u, v, n, look.emissive > 0, box.drawDistance > 0},
                             colour,
                             &look,
                             piece,
                             box.drawDistance});
        }
}

// Whether one other box holds the whole face, just off its front.
bool Covered(const LightmapFace& f, const LightRays& rays) {
    const glm::vec3 lift = f.normal * kCoverLift;
    const glm::vec3 corners[] = {f.corner + lift, f.corner + f.u + lift, f.corner + f.v + lift,
                                 f.corner + f.u + f.v + lift};
    return rays.OneBoxHolds(corners);
}

// The faces of one chunk turned one way, while the mesh is written.
struct BatchBuild {
    std::vector<uint32_t> indices;
    glm::vec3 lo{1e9f}, hi{-1e9f};
    float plane = 1e9f;
};
using NormalKey = std::array<float, 3>;
// A chunk while the mesh is written: its triangles by the way they face, its
// bounds and those of its pieces' places.
struct ChunkBuild {
    std::map<NormalKey, BatchBuild> batches;
    glm::vec3 lo{1e9f}, hi{-1e9f};
    glm::vec3 piecesLo{1e9f}, piecesHi{-1e9f};
    // Boxes whose centre lies in this chunk, added by Rebuild. The quads of such a box may be
    // spread over other chunks too.
    std::vector<MeshRenderer*> boxes;
};
// A chunk of the floor plan, or with a draw distance a cell of small parts.
struct ChunkKey {
    int x = 0, z = 0;
    float drawDistance = 0;
    auto operator<=>(const ChunkKey&) const = default;
};
ChunkKey KeyOf(glm::vec3 p, float drawDistance = 0) {
    const float size = drawDistance > 0 ? kDetailCell : kChunkSize;
    return {int(std::floor(p.x / size)), int(std::floor(p.z / size)), drawDistance};
}

// How many quads a face is cut into along its two edges: a long floor is
// drawn only where it is in view; a small part's face stays whole, in its
// piece's cell.
glm::ivec2 CutsOf(const FaceBuild& face) {
    if (face.drawDistance > 0) return {1, 1};
    return {std::max(1, int(std::ceil(glm::length(face.shape.u) / kChunkSize))),
            std::max(1, int(std::ceil(glm::length(face.shape.v) / kChunkSize)))};
}

size_t VerticesOf(const FaceBuild& face) {
    const glm::ivec2 cuts = CutsOf(face);
    return size_t(cuts.x + 1) * size_t(cuts.y + 1);
}

// Writes the faces' vertices into the bound vertex buffer a block at a time,
// so the mesh is never held whole outside the GPU.
struct MeshWriter {
    std::map<ChunkKey, ChunkBuild>& chunks;
    const Lightmap& map;
    std::vector<Vertex> vertices;  // the block not yet handed over
    uint32_t handedOver = 0;

    // Hands the block to the GPU once it is full enough, or with `all` whatever it holds.
    void Flush(bool all) {
        constexpr size_t kBlock = 4096;
        if (vertices.empty() || (!all && vertices.size() < kBlock)) return;
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(size_t(handedOver) * sizeof(Vertex)),
                        GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data());
        handedOver += uint32_t(vertices.size());
        vertices.clear();
    }

    // Writes face `index` as its quads (CutsOf).
    void Face(size_t index, const FaceBuild& face) {
        const LightmapFace& f = face.shape;
        const MaterialLook& look = *face.look;
        const bool detail = face.drawDistance > 0;
        const glm::ivec2 cuts = CutsOf(face);
        const int nu = cuts.x, nv = cuts.y;
        Flush(false);
        const uint32_t first = handedOver + uint32_t(vertices.size());
        const glm::vec3 n = f.normal;
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                const float s = float(i) / float(nu), t = float(j) / float(nv);
                const glm::vec3 p = f.corner + f.u * s + f.v * t;
                glm::vec2 uv;
                if (look.stretched) {
                    uv = {s, t};
                } else {
                    const glm::vec2 plane = std::abs(n.y) > 0.5f   ? glm::vec2(p.x, p.z)
                                            : std::abs(n.x) > 0.5f ? glm::vec2(p.z, p.y)
                                                                   : glm::vec2(p.x, p.y);
                    uv = plane / look.repeat;
                }
                const glm::vec2 lm = map.Uv(index, s, t);
                vertices.push_back({{p.x, p.y, p.z},
                                    {Snorm(n.x), Snorm(n.y), Snorm(n.z), 0},
                                    {uv.x, uv.y, float(look.layer)},
                                    {glm::packHalf1x16(face.colour.x), glm::packHalf1x16(face.colour.y),
                                     glm::packHalf1x16(face.colour.z), 0},
                                    {Unorm16(lm.x), Unorm16(lm.y)}});
            }
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) {
                const uint32_t a = first + uint32_t(j * (nu + 1) + i), b = a + 1,
                               c = a + uint32_t(nu + 1) + 1, d = a + uint32_t(nu + 1);
                const glm::vec3 pa = At(a), pc = At(c);
                ChunkBuild& chunk =
                    chunks[detail ? KeyOf(face.piece, face.drawDistance) : KeyOf((pa + pc) * 0.5f)];
                BatchBuild& batch = chunk.batches[NormalKey{n.x, n.y, n.z}];
                // Counter-clockwise about the normal, as the cube of the moving boxes.
                batch.indices.insert(batch.indices.end(), {a, b, c, a, c, d});
                for (uint32_t corner : {a, b, c, d}) {
                    const glm::vec3 p = At(corner);
                    batch.lo = glm::min(batch.lo, p);
                    batch.hi = glm::max(batch.hi, p);
                    batch.plane = std::min(batch.plane, glm::dot(n, p));
                    chunk.lo = glm::min(chunk.lo, p);
                    chunk.hi = glm::max(chunk.hi, p);
                }
                chunk.piecesLo = glm::min(chunk.piecesLo, face.piece);
                chunk.piecesHi = glm::max(chunk.piecesHi, face.piece);
            }
    }

  private:
    glm::vec3 At(uint32_t vertex) const {
        const float* p = vertices[vertex - handedOver].position;
        return {p[0], p[1], p[2]};
    }
};

GLuint Texture2D(GLenum internal, GLenum format, int width, int height, const void* data, GLint filter) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), width, height, 0, format, GL_UNSIGNED_BYTE, data);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
}
}  // namespace

bool StaticWorldPass::Init(std::string& error) {
    if (!shader_.Build(shaders::StaticVertexSource().c_str(), shaders::StaticFragmentSource(false).c_str(),
                       error))
        return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    struct Attribute {
        GLint size;
        GLenum type;
        GLboolean normalized;
        size_t offset;
    };
    const Attribute attributes[] = {{3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
                                    {3, GL_BYTE, GL_TRUE, offsetof(Vertex, normal)},
                                    {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
                                    {3, GL_HALF_FLOAT, GL_FALSE, offsetof(Vertex, colour)},
                                    {2, GL_UNSIGNED_SHORT, GL_TRUE, offsetof(Vertex, lightmapUv)}};
    for (GLuint i = 0; i < 5; ++i) {
        const Attribute& a = attributes[i];
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, a.size, a.type, a.normalized, sizeof(Vertex),
                              reinterpret_cast<void*>(a.offset));
    }
    glBindVertexArray(0);
    return true;
}

StaticWorldPass::~StaticWorldPass() {
    GLuint buffers[] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
    GLuint textures[] = {lightmap_, lampmap_};
    glDeleteTextures(2, textures);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

const GlShader* StaticWorldPass::LampsOffShader() {
    if (lampsOffBuild_ == Build::NotYet) {
        std::string error;
        const bool built = lampsOffShader_.Build(shaders::StaticVertexSource().c_str(),
                                                 shaders::StaticFragmentSource(true).c_str(), error);
        lampsOffBuild_ = built ? Build::Done : Build::Failed;
        // The school is still drawn, with the switched-off lamps' light left on.
        if (!built) engine::Log::Error("Renderer: the lamps-off program does not build: " + error);
    }
    return lampsOffBuild_ == Build::Done ? &lampsOffShader_ : nullptr;
}

void StaticWorldPass::UploadLightmap(const Lightmap& map) {
    GLuint textures[] = {lightmap_, lampmap_};
    glDeleteTextures(2, textures);
    lightmap_ = Texture2D(GL_RGBA8, GL_RGBA, map.width, map.height, map.light.data(), GL_LINEAR);
    lampmap_ = Texture2D(GL_R8, GL_RED, map.width, map.height, map.lamp.data(), GL_NEAREST);
}

void StaticWorldPass::Rebuild(const engine::RenderRegistry& registry, const MaterialAtlas& materials,
                              WorldLighting& lighting) {
    std::map<ChunkKey, ChunkBuild> builds;
    std::vector<FaceBuild> faces;
    {
        const LightRays rays(lighting.scene());
        std::vector<FaceBuild> six;
        for (MeshRenderer* box : registry.staticMeshes()) {
            box->isVisible = false;
            six.clear();
            FacesOf(*box, materials.Look(box->material), six);
            for (const FaceBuild& face : six)
                if (!Covered(face.shape, rays)) faces.push_back(face);
            // On screen is answered by the chunk its centre stands in, or
            // for a small part by its piece's cell.
            const ChunkKey key = box->drawDistance > 0 ? KeyOf(box->transform().position(), box->drawDistance)
                                                       : KeyOf(box->transform().TransformPoint(box->offset));
            builds[key].boxes.push_back(box);
        }
    }
    Lightmap map;
    {
        std::vector<LightmapFace> shapes;
        shapes.reserve(faces.size());
        for (const FaceBuild& face : faces) shapes.push_back(face.shape);
        map = lighting.LightmapOf(shapes);
    }
    UploadLightmap(map);
    // The texels live on the GPU only; nothing reads them back, and the
    // mesh needs only their layout.
    map.light = {};
    map.lamp = {};
    size_t vertexCount = 0;
    for (const FaceBuild& face : faces) vertexCount += VerticesOf(face);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * sizeof(Vertex)), nullptr, GL_STATIC_DRAW);
    {
        MeshWriter writer{builds, map, {}, 0};
        for (size_t i = 0; i < faces.size(); ++i) writer.Face(i, faces[i]);
        writer.Flush(true);
        vertices_ = writer.handedOver;
    }
    glBindVertexArray(0);
    faces = {};
    map = {};
    size_t indexCount = 0;
    for (const auto& [key, build] : builds)
        for (const auto& [normal, batch] : build.batches) indexCount += batch.indices.size();
    std::vector<uint32_t> indices;
    indices.reserve(indexCount);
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
            faces.indices = {};
            batches_.push_back(batch);
        }
        chunk.batchCount = int(batches_.size()) - chunk.firstBatch;
        chunk.centre = (build.lo + build.hi) * 0.5f;
        chunk.radius = chunk.batchCount == 0 ? 0 : glm::length(build.hi - build.lo) * 0.5f;
        chunk.drawDistance = key.drawDistance;
        chunk.piecesLo = build.piecesLo;
        chunk.piecesHi = build.piecesHi;
        chunk.boxCount = int(build.boxes.size());
        chunk.boxes = std::move(build.boxes);
        chunks_.push_back(std::move(chunk));
    }
    glBindVertexArray(vao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void StaticWorldPass::Collect(glm::vec3 camera, const glm::mat4& viewProj, const VisibleTest& visible) {
    drawn_.clear();
    const ViewCull view(viewProj);
    boxesInView_ = 0;
    for (Chunk& chunk : chunks_) {
        const bool near =
            chunk.drawDistance <= 0 ||
            glm::distance(camera, glm::clamp(camera, chunk.piecesLo, chunk.piecesHi)) <= chunk.drawDistance;
        const bool now = near && visible(chunk.centre, chunk.radius);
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
                          const std::function<void(const GlShader&)>& setLighting, bool lampsOff,
                          DrawCount& drawn) {
    if (drawn_.empty()) return boxesInView_;
    const GlShader* lampsOffShader = lampsOff ? LampsOffShader() : nullptr;
    const GlShader& shader = lampsOffShader ? *lampsOffShader : shader_;
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    materials.Bind(shader);
    setLighting(shader);
    glActiveTexture(GL_TEXTURE4);
    glBindTexture(GL_TEXTURE_2D, lightmap_);
    glActiveTexture(GL_TEXTURE5);
    glBindTexture(GL_TEXTURE_2D, lampmap_);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(shader.Uniform("uLightmap"), 4);
    glUniform1i(shader.Uniform("uLampmap"), 5);
    glBindVertexArray(vao_);
    auto draw = [&drawn](int first, int count) {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(first) * sizeof(uint32_t)));
        drawn.Add(count / 3);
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
