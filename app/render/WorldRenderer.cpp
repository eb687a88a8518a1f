/*
 * Draws the 3D world as the main camera sees it: solid geometry, then sprites, then glowing
 * particles. Draw first rebuilds light and static faces if the registry's static version has
 * changed, then lets each part collect what is visible, and only then draws. It also keeps the
 * view matrix, the camera's axes and the size, from which Project and ProjectFacing work out
 * screen boxes, so their answers belong to the last Draw that had a camera.
 */
#include "app/render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/WorldShaders.h"
#include "engine/core/Transform.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderers.h"

namespace app {

using namespace engine;

namespace {
// Must match both the attribute sizes in Init and the values CollectSprites writes for a sprite.
constexpr int kSpriteFloats = 13;  // centre+width, rect, colour, height
}  // namespace

// Keeps a pointer to the atlas, which must outlive the renderer. Stops at the first part that
// fails, before the sprite buffers are made.
bool WorldRenderer::Init(const SpriteAtlas& atlas, std::string& error) {
    atlas_ = &atlas;
    if (!spriteShader_.Build(shaders::VertexSource(shaders::kSpriteVertex).c_str(),
                             shaders::FragmentSource(shaders::kSpriteFragment).c_str(), error))
        return false;
    if (!static_.Init(error) || !boxes_.Init(error) || !figures_.Init(error) || !particles_.Init(error))
        return false;
    materials_.Upload();
    lighting_.Init();

    // Two triangles with x from -0.5 to 0.5 and y from 0 to 1, so a sprite's position is the
    // middle of its lower edge.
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
    // The four attributes of one sprite start at floats 0, 4, 8 and 12.
    const int sizes[] = {4, 4, 4, 1};
    size_t offset = 0;
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(1 + i);
        glVertexAttribPointer(1 + i, sizes[i], GL_FLOAT, GL_FALSE, kSpriteFloats * sizeof(float),
                              reinterpret_cast<void*>(offset * sizeof(float)));
        // Moves on once a sprite rather than once a vertex, while attribute 0 runs through the six
        // corners.
        glVertexAttribDivisor(1 + i, 1);
        offset += static_cast<size_t>(sizes[i]);
    }
    glBindVertexArray(0);
    return true;
}

WorldRenderer::~WorldRenderer() {
    GLuint buffers[] = {spriteQuad_, spriteInstances_};
    glDeleteBuffers(2, buffers);
    if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
}

// Also writes isVisible on each sprite, so those left out are marked too.
void WorldRenderer::CollectSprites(const RenderRegistry& registry, const VisibleTest& visible) {
    spriteData_.clear();
    for (SpriteRenderer* sr : registry.sprites()) {
        glm::vec3 base = sr->transform().position();
        // The position is the sprite's foot, so the centre lies half its height up. The longer
        // side serves as a generous radius: a 1 x 2 sprite passes 2 where its corners are only
        // 1.12 from the centre.
        sr->isVisible = visible(base + glm::vec3(0, sr->size.y * 0.5f, 0), std::max(sr->size.x, sr->size.y));
        if (!sr->isVisible) continue;
        AtlasRect r = atlas_->looks().Find(sr->sprite);
        // The order of the instance attributes in Init; the height comes last, apart from the
        // width.
        spriteData_.insert(spriteData_.end(),
                           {base.x, base.y, base.z, sr->size.x, r.u0, r.v0, r.u1, r.v1, sr->color.r,
                            sr->color.g, sr->color.b, sr->color.a, sr->size.y});
    }
}

// The view is the inverse of the camera's position and rotation; its scale plays no part. The
// field of view is the vertical one, in degrees.
glm::mat4 WorldRenderer::ViewProjection(const Camera& cam, float aspect) {
    const Transform& ct = cam.transform();
    // Our world is left-handed (+Z forward); flip Z into OpenGL's view space.
    const glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) *
                           glm::inverse(glm::translate(glm::mat4(1), glm::vec3(ct.position())) *
                                        glm::mat4_cast(ct.rotation().q));
    return glm::perspective(glm::radians(cam.fieldOfView), aspect, cam.nearClip, cam.farClip) * view;
}

// `width` and `height` give the picture's shape and the units of Project's boxes, while `pixels`
// is the size of the viewport drawn to; the two may differ.
WorldStats WorldRenderer::Draw(Engine& eng, int width, int height, glm::ivec2 pixels) {
    WorldStats stats;
    RenderRegistry& registry = RenderRegistry::Of(eng);
    if (registry.staticVersion() != staticVersion_) {
        staticVersion_ = registry.staticVersion();
        // Light goes first: the static faces are handed lighting_, which must hold the new scene
        // by then.
        lighting_.Rebuild(registry);
        static_.Rebuild(registry, materials_, lighting_);
    }
    glViewport(0, 0, pixels.x, pixels.y);
    Camera* cam = registry.mainCamera();
    Color bg = cam ? cam->background : Color{0.02f, 0.02f, 0.03f, 1};
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the screen is still cleared, and the values kept for Project stay those of
    // an earlier frame.
    if (!cam) return stats;

    const Transform& ct = cam->transform();
    glm::vec3 camPos = ct.position(), camFwd = ct.forward(), camRight = ct.right();
    // A height of 0 would otherwise divide by zero.
    float aspect = height > 0 ? float(width) / float(height) : 1.f;
    const glm::mat4 viewProj = ViewProjection(*cam, aspect);
    viewProj_ = viewProj;
    cameraRight_ = camRight;
    cameraUp_ = ct.up();
    width_ = width;
    height_ = height;
    // Inside a cone a little wider than the view, allowing for the radius.
    const float halfView = std::acos(std::clamp(
        std::cos(glm::radians(std::max(cam->fieldOfView, cam->fieldOfView * aspect) * 0.5f + 10.f)), -1.f,
        1.f));
    const float farClip = cam->farClip;
    // Tests a sphere against the cone. With a 60 degree field and an aspect of 1.5 the cone
    // reaches 90 / 2 + 10 = 55 degrees from the centre; a sphere of radius 1 at distance 2 adds
    // asin(0.5), 30 degrees, and so passes up to 85.
    auto visible = [&](glm::vec3 centre, float radius) {
        glm::vec3 d = centre - camPos;
        float dist = glm::length(d);
        if (dist - radius > farClip) return false;
        // The camera is inside the sphere. This also catches a distance of 0 before the divisions
        // below.
        if (dist <= radius) return true;
        float angleSlack = std::asin(std::min(1.f, radius / dist));
        // The dot product of two unit vectors is the cosine of their angle, and a larger cosine
        // means a smaller angle.
        return glm::dot(d / dist, camFwd) >= std::cos(halfView + angleSlack);
    };

    const auto listsStart = std::chrono::steady_clock::now();
    // Comes before the draws, since setLighting sends the lamps and torch strength worked out
    // here.
    lighting_.Update(registry, camPos);
    static_.Collect(camPos, viewProj, visible);
    boxes_.Collect(registry, materials_, camPos, visible);
    figures_.Collect(registry.figures(), visible);
    CollectSprites(registry, visible);
    particles_.Collect(registry.particleEmitters(), visible);
    stats.lampsOff = lighting_.stats().lampsOff;
    stats.listsMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - listsStart).count();
    // Passed to the passes so that each can light its own shader, with the same camera for all.
    auto setLighting = [&](const GlShader& shader) { lighting_.Bind(shader, camPos, camFwd); };

    // Set anew each frame, because the UI pass leaves depth test and culling off.
    glEnable(GL_DEPTH_TEST);
    // The flip into OpenGL's view space mirrors the screen, so outward faces wind clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    stats.boxesDrawn = static_.Draw(viewProj, materials_, setLighting, stats.lampsOff > 0, stats.staticPass) +
                       boxes_.Draw(viewProj, materials_, setLighting, stats.boxPass);
    stats.figuresDrawn = figures_.Draw(viewProj, setLighting, stats.figurePass);
    stats.drawn += stats.staticPass;
    stats.drawn += stats.boxPass;
    stats.drawn += stats.figurePass;

    stats.spritesDrawn = static_cast<int>(spriteData_.size() / kSpriteFloats);
    if (stats.spritesDrawn > 0) {
        // A sprite is a flat quad turned to the camera, so it has to show whichever way it winds.
        glDisable(GL_CULL_FACE);
        spriteShader_.Use();
        glUniformMatrix4fv(spriteShader_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(spriteShader_.Uniform("uCameraRight"), 1, glm::value_ptr(camRight));
        glUniform1i(spriteShader_.Uniform("uAtlas"), 0);
        setLighting(spriteShader_);
        // The light volumes hold units 1 and 2; the atlas goes to unit 0, as uAtlas was told.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas_->texture());
        glBindVertexArray(spriteVao_);
        glBindBuffer(GL_ARRAY_BUFFER, spriteInstances_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteData_.size() * sizeof(float)),
                     spriteData_.data(), GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, stats.spritesDrawn);
        // Two triangles a sprite: 30 sprites count as 60.
        stats.drawn.Add(2 * int64_t(stats.spritesDrawn));
    }
    glBindVertexArray(0);
    // Glowing particles last: they add light to whatever the solid world left.
    stats.particlesDrawn = particles_.Draw(viewProj, camRight, ct.up());
    // One instanced draw of two triangles a particle.
    if (stats.particlesDrawn > 0) stats.drawn.Add(2 * int64_t(stats.particlesDrawn));
    // Leave the state as the next pass expects it, whatever was drawn.
    glDisable(GL_CULL_FACE);
    // Counter-clockwise is GL's own default for front faces.
    glFrontFace(GL_CCW);
    return stats;
}

namespace {
// The screen box of `points`, or none when one is behind the camera.
template <size_t N>
std::optional<ScreenBox> BoxOnScreen(const glm::mat4& viewProj, const std::array<glm::vec3, N>& points,
                                     int width_, int height_) {
    // Starts inside out, so the first point sets both corners.
    glm::vec2 a(1e9f), b(-1e9f);
    for (const glm::vec3& p : points) {
        const glm::vec4 clip = viewProj * glm::vec4(p, 1);
        // At or behind the camera w is near zero or negative, and dividing by it would throw the
        // point far off or mirror it. One such point gives up the whole box.
        if (clip.w <= 1e-4f) return std::nullopt;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        // From -1..1 to pixels, with y turned so that 0 is the top: on 800 x 600, (0.5, 0.5)
        // becomes (600, 150).
        const glm::vec2 pixel((ndc.x * 0.5f + 0.5f) * float(width_), (0.5f - ndc.y * 0.5f) * float(height_));
        a = glm::min(a, pixel);
        b = glm::max(b, pixel);
    }
    // Not cut to the screen, so the box can start below 0 or reach past the far edges. Fractions
    // are dropped.
    return ScreenBox{int(a.x), int(a.y), int(b.x - a.x), int(b.y - a.y)};
}
}  // namespace

// The bits of `k` choose low or high on each axis: 5 gives hi.x, lo.y, hi.z. The answer encloses
// all eight corners, so for a turned view it is larger than the box's outline.
std::optional<ScreenBox> WorldRenderer::Project(glm::vec3 lo, glm::vec3 hi) const {
    std::array<glm::vec3, 8> corners;
    for (size_t k = 0; k < 8; ++k)
        corners[k] = {k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
    return BoxOnScreen(viewProj_, corners, width_, height_);
}

// A square with sides of twice `half`, spanned by the camera's right and up, so it faces the
// viewer from any angle.
std::optional<ScreenBox> WorldRenderer::ProjectFacing(glm::vec3 centre, float half) const {
    const glm::vec3 r = cameraRight_ * half, u = cameraUp_ * half;
    return BoxOnScreen(
        viewProj_, std::array<glm::vec3, 4>{centre - r - u, centre + r - u, centre - r + u, centre + r + u},
        width_, height_);
}

}  // namespace app
