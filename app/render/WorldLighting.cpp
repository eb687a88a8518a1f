/*
 * Bakes the static lamps' light or reads it from a cache, works out each frame which of those
 * lamps are off, and hands the result to shaders as uniforms and two 3D textures. Rebuild comes
 * first when the static world changes, then LightmapOf, which uses the scene Rebuild stored; each
 * frame Update comes before Bind. A static lamp is known by its index in the scene: baked_ leads
 * from it back to the light, and off_ lists it for the shader.
 */
#include "app/render/WorldLighting.h"

#include <algorithm>
#include <chrono>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/render/LightVolumeCache.h"
#include "app/render/LightmapCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Workers.h"

namespace app {

namespace {
// The most entries Bind sends in uOffLamps, and in uLightPos and uLightColor; the shader's arrays
// must have room for as many.
constexpr int kMaxOff = 8, kMaxDynamic = 4;
constexpr const char* kLitMaterial = "light";
const glm::vec3 kFogColor{0.035f, 0.04f, 0.05f};

// Only level 0 is filled, so `filter` must be one that does not use mipmaps, or the texture would
// be incomplete.
GLuint Volume3D(GLenum internal, GLenum format, glm::ivec3 size, const void* data, GLint filter) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_3D, t);
    // A row of one-byte lamp indices can have any length and is not padded.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage3D(GL_TEXTURE_3D, 0, GLint(internal), size.x, size.y, size.z, 0, format, GL_UNSIGNED_BYTE,
                 data);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, filter);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_3D, wrap, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_3D, 0);
    return t;
}
}  // namespace

// Deleting texture 0 does nothing, so this also holds when Init never ran.
WorldLighting::~WorldLighting() {
    GLuint textures[] = {lightTexture_, lampTexture_};
    glDeleteTextures(2, textures);
}

// A single black cell is enough, since clamping to the edge makes it answer for every position.
// Rebuild comes here too when no lamp is left, which replaces the previous bake.
void WorldLighting::Init() {
    // Until something is baked: no lamp light anywhere.
    LightVolume dark;
    dark.size = {1, 1, 1};
    dark.light = {0, 0, 0, 0};
    dark.lamp = {LightVolume::kNoLamp};
    Upload(dark);
}

void WorldLighting::Upload(const LightVolume& v) {
    GLuint textures[] = {lightTexture_, lampTexture_};
    glDeleteTextures(2, textures);
    // Light may blend between cells but lamp indices must not: halfway between lamps 2 and 6 a
    // linear filter would read 4, another lamp altogether.
    lightTexture_ = Volume3D(GL_RGBA8, GL_RGBA, v.size, v.light.data(), GL_LINEAR);
    lampTexture_ = Volume3D(GL_R8, GL_RED, v.size, v.lamp.data(), GL_NEAREST);
    size_ = v.size;
    origin_ = v.origin;
    cell_ = v.cell;
    // The volume's size in world units: 40 cells of 0.5 make 20.
    extent_ = glm::vec3(v.size) * v.cell;
}

// A light with no mesh renderer on its own object is judged by the light alone.
bool WorldLighting::IsLit(const engine::Light& light) {
    if (!light.isActiveAndEnabled()) return false;
    const auto* lamp = light.gameObject().GetComponent<engine::MeshRenderer>();
    return !lamp || (lamp->isActiveAndEnabled() && lamp->material == kLitMaterial);
}

LightScene WorldLighting::SceneOf(const engine::RenderRegistry& registry) {
    LightScene scene;
    for (const engine::MeshRenderer* box : registry.staticMeshes()) {
        const engine::Transform& t = box->transform();
        // Half the box's size on each axis; a mirrored object has a negative scale, hence the abs
        // below.
        const glm::vec3 half = glm::vec3(engine::Vector3::Scale(t.lossyScale(), box->size)) * 0.5f;
        scene.blockers.push_back({t.TransformPoint(box->offset), glm::abs(half), t.rotation().q});
    }
    for (const engine::Light* light : registry.lights()) {
        // Indices stop at kNoLamp - 1, because kNoLamp itself marks a cell without a lamp. Static
        // lights beyond that are left out of the bake.
        if (!light->isStatic || scene.lamps.size() >= LightVolume::kNoLamp) continue;
        const engine::Color& c = light->color;
        scene.lamps.push_back(
            {light->transform().position(), glm::vec3(c.r, c.g, c.b) * light->intensity, light->range});
    }
    return scene;
}

namespace {
double MsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}
int BakeThreads() {
    return engine::WorkerCount(8);
}
}  // namespace

void WorldLighting::Rebuild(const engine::RenderRegistry& registry) {
    const auto started = std::chrono::steady_clock::now();
    // The rays were made from the old scene, so they go before it is replaced.
    rays_.reset();
    scene_ = SceneOf(registry);
    baked_.clear();
    // The same test in the same order as in SceneOf, so that baked_[i] is the light behind
    // scene_.lamps[i]. Change one and the other must follow, or flickers would darken the wrong
    // lamps.
    for (engine::Light* light : registry.lights())
        if (light->isStatic && baked_.size() < LightVolume::kNoLamp) baked_.emplace_back(light);
    // Without lamps rays_ stays null, which Update takes as full torch strength.
    if (scene_.lamps.empty()) {
        Init();
        return;
    }
    rays_ = std::make_unique<LightRays>(scene_);
    scratch_ = rays_->NewScratch();
    const uint64_t key = scene_.Key();
    const LightVolumeCache cache(cacheFolder_);
    std::string why;
    // An empty folder means no cache: nothing is read here nor written below.
    std::optional<LightVolume> volume = cacheFolder_.empty() ? std::nullopt : cache.Read(key, why);
    stats_.fromCache = volume.has_value();
    if (!volume) {
        // A file that is merely absent, as on a first start, is not worth a log line.
        if (!cacheFolder_.empty() && why != engine::CacheFile::kAbsent)
            engine::Log::Info("Light: " + cache.path().string() + " not used, baking again: " + why);
        volume = BakeLightVolume(scene_, BakeThreads());
        std::string error;
        // A failed write costs no more than another bake at a later start; the volume in hand is
        // used all the same.
        if (!cacheFolder_.empty() && !cache.Write(key, *volume, error))
            engine::Log::Warning("The baked light could not be kept for the next start: " + error);
    }
    Upload(*volume);
    stats_.bakeMs = MsSince(started);
}

// Uses the scene of the last Rebuild, both for the key and for the bake. The layout is worked out
// in either case, and the cache or the bake then works on `map`.
Lightmap WorldLighting::LightmapOf(std::span<const LightmapFace> faces) {
    const auto started = std::chrono::steady_clock::now();
    Lightmap map = LayOutLightmap(faces);
    const uint64_t key = LightmapKey(scene_, faces);
    const LightmapCache cache(cacheFolder_);
    // A world without lamps (the menu's) bakes in no time and is not kept:
    // its file would replace the school's, which every run would bake again.
    const bool kept = !cacheFolder_.empty() && !scene_.lamps.empty();
    std::string why;
    // With `kept` false the cache is not asked, and the checks below neither log nor write.
    stats_.lightmapFromCache = kept && cache.Read(key, scene_.lamps.size(), map, why);
    if (!stats_.lightmapFromCache) {
        if (kept && why != engine::CacheFile::kAbsent)
            engine::Log::Info("Light: " + cache.path().string() + " not used, baking again: " + why);
        BakeLightmap(scene_, faces, map, BakeThreads());
        std::string error;
        if (kept && !cache.Write(key, map, error))
            engine::Log::Warning("The baked lightmap could not be kept for the next start: " + error);
    }
    stats_.lightmapMs = MsSince(started);
    return map;
}

// Lists at most kMaxOff dark lamps, the first by index rather than the nearest. A lamp with range
// 10 that is off is listed while the camera is within 90 of it.
void WorldLighting::Update(const engine::RenderRegistry& registry, glm::vec3 camera) {
    off_.clear();
    for (size_t i = 0; i < baked_.size() && off_.size() < kMaxOff; ++i) {
        // The reference answers null once the light is gone.
        const engine::Light* light = baked_[i].Get();
        if (light && IsLit(*light)) continue;
        // A lamp gone for good stays dark too; only the ones nearby matter.
        if (light && glm::distance(glm::vec3(light->transform().position()), camera) > light->range + 80)
            continue;
        off_.push_back(float(i));
    }
    stats_.lampsOff = int(off_.size());
    // Comes after off_ is filled, since the target leaves out the lamps listed there. Unscaled
    // time keeps the torch's pace independent of the game's time scale.
    torch_.Follow(rays_ ? TorchLight::Target(*rays_, camera, off_, scratch_) : 1.f,
                  engine::Time::unscaledDeltaTime());
    dynamicPos_.clear();
    dynamicColour_.clear();
    for (const engine::Light* light : registry.lights()) {
        // Takes the first kMaxDynamic unbaked lights in the registry's order.
        if (light->isStatic || dynamicPos_.size() >= kMaxDynamic) continue;
        const engine::Color& c = light->color;
        // The range travels in the position's w. Both lists grow together, so one index finds a
        // light's position and its colour.
        dynamicPos_.emplace_back(glm::vec3(light->transform().position()), light->range);
        dynamicColour_.emplace_back(glm::vec3(c.r, c.g, c.b) * light->intensity, 1);
    }
}

// The shader must be in use already, because glUniform writes to the current program. Uniforms
// belong to a program, so each shader needs its own call.
void WorldLighting::Bind(const GlShader& s, glm::vec3 cameraPos, glm::vec3 cameraForward) const {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_3D, lightTexture_);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_3D, lampTexture_);
    // Leaves unit 0 active, so a caller's next texture bind does not replace a volume.
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(s.Uniform("uLightVolume"), 1);
    glUniform1i(s.Uniform("uLampVolume"), 2);
    glUniform3fv(s.Uniform("uVolumeOrigin"), 1, glm::value_ptr(origin_));
    glUniform3fv(s.Uniform("uVolumeExtent"), 1, glm::value_ptr(extent_));
    glUniform3fv(s.Uniform("uVolumeCell"), 1, glm::value_ptr(cell_));
    glUniform3iv(s.Uniform("uVolumeSize"), 1, glm::value_ptr(size_));
    glUniform1i(s.Uniform("uOffCount"), GLint(off_.size()));
    if (!off_.empty()) glUniform1fv(s.Uniform("uOffLamps"), GLsizei(off_.size()), off_.data());
    glUniform1i(s.Uniform("uLightCount"), GLint(dynamicPos_.size()));
    // An empty list has no element 0 to point at; the count sent above is then 0.
    if (!dynamicPos_.empty()) {
        glUniform4fv(s.Uniform("uLightPos"), GLsizei(dynamicPos_.size()), glm::value_ptr(dynamicPos_[0]));
        glUniform4fv(s.Uniform("uLightColor"), GLsizei(dynamicColour_.size()),
                     glm::value_ptr(dynamicColour_[0]));
    }
    glUniform3fv(s.Uniform("uCameraPos"), 1, glm::value_ptr(cameraPos));
    glUniform3fv(s.Uniform("uViewer"), 1, glm::value_ptr(cameraPos));
    glUniform3fv(s.Uniform("uCameraForward"), 1, glm::value_ptr(cameraForward));
    glUniform3fv(s.Uniform("uFogColor"), 1, glm::value_ptr(kFogColor));
    glUniform1f(s.Uniform("uFogDensity"), 0.045f);
    glUniform1f(s.Uniform("uAmbient"), 0.11f);
    glUniform1f(s.Uniform("uTorch"), torch_.strength());
}

}  // namespace app
