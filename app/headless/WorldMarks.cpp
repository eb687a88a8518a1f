/*
 * Marks are measured against the last frame drawn: which boxes were visible, which figures were
 * drawn and how the camera projects, so a frame must have been rendered before either function is
 * called. SwitchOffLampInView changes the scene, and the change shows only in a frame drawn after
 * it. PrintWorldMarks only reads, and writes its lines to standard output.
 */
#include "app/headless/WorldMarks.h"

#include <cstdio>
#include <glm/geometric.hpp>

#include "app/render/WorldLighting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"

namespace app {

namespace {
constexpr const char* kLampOff = "light_off";
constexpr float kFaceHalf = 0.1f;  // from the middle of a face to its brows, near enough
constexpr int kSparksFrames = 12;  // a fifth of a second at the game's 60 frames a second
constexpr float kFrameSeconds = 1.f / 60.f;

// Lamps are the boxes that carry a Light (lit or not) beside them.
engine::Light* LightOf(const engine::MeshRenderer& box) {
    return box.gameObject().GetComponent<engine::Light>();
}

// The absolute value keeps the half size positive under a mirrored scale, so centre - half stays
// the low corner: scale -2 and size 3 give 3, not -3.
std::optional<ScreenBox> BoxOf(const engine::MeshRenderer& box, const WorldRenderer& world) {
    const engine::Transform& t = box.transform();
    const glm::vec3 centre = t.TransformPoint(box.offset);
    const glm::vec3 half = glm::abs(glm::vec3(engine::Vector3::Scale(t.lossyScale(), box.size))) * 0.5f;
    return world.Project(centre - half, centre + half);
}

void PrintBox(const char* kind, const std::string& name, const std::optional<ScreenBox>& box) {
    // A mark without a box prints no line at all, so a reader must take a missing line as "not on
    // screen".
    if (box)
        std::printf("%s \"%s\" at %d %d %d %d\n", kind, name.c_str(), box->x, box->y, box->width,
                    box->height);
}
}  // namespace

bool SwitchOffLampInView(engine::Engine& eng, const WorldRenderer& world, int width, int height) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const glm::vec3 eye = camera->transform().position();
    // The nearest one wholly on screen, so the picture shows it large.
    engine::MeshRenderer* best = nullptr;
    float bestDistance = 1e9f;
    for (engine::MeshRenderer* box : engine::RenderRegistry::Of(eng).meshes()) {
        // BoxPass::Collect writes isVisible each frame. A lamp that is already off still counts
        // here, as only the presence of a Light is tested.
        if (!box->isVisible || !LightOf(*box)) continue;
        const std::optional<ScreenBox> onScreen = BoxOf(*box, world);
        // Touching the edge is allowed: in a picture 640 wide, a box at x 600 may be 40 wide but
        // not 41.
        if (!onScreen || onScreen->x < 0 || onScreen->y < 0 || onScreen->x + onScreen->width > width ||
            onScreen->y + onScreen->height > height)
            continue;
        const float distance = glm::distance(glm::vec3(box->transform().position()), eye);
        if (distance < bestDistance) {
            best = box;
            bestDistance = distance;
        }
    }
    if (!best) return false;
    best->material = kLampOff;
    // LightOf cannot be null here, because a box without a Light never becomes best.
    LightOf(*best)->SetEnabled(false);
    // A fifth of a second into the flicker: its sparks are on their way down.
    if (auto* sparks = best->gameObject().GetComponent<engine::ParticleEmitter>()) {
        // Advancing the emitter by hand moves its sparks on while the rest of the game stays at
        // the same moment.
        sparks->Play();
        for (int frame = 0; frame < kSparksFrames; ++frame) sparks->Advance(kFrameSeconds);
    }
    return true;
}

void PrintWorldMarks(engine::Engine& eng, const WorldRenderer& world) {
    for (const DrawnFigure& figure : world.figures())
        PrintBox("face", figure.name, world.ProjectFacing(figure.face, kFaceHalf));
    for (const engine::MeshRenderer* box : engine::RenderRegistry::Of(eng).meshes()) {
        // A hidden box and a box that is no lamp both end up as null, so one test skips both.
        const engine::Light* light = box->isVisible ? LightOf(*box) : nullptr;
        if (!light) continue;
        PrintBox("lamp", WorldLighting::IsLit(*light) ? "lit" : "off", BoxOf(*box, world));
    }
    for (const engine::ParticleEmitter* emitter : engine::RenderRegistry::Of(eng).particleEmitters()) {
        if (emitter->particles().empty()) continue;
        // The corners start inside out, so the first particle sets both. With no particles they
        // would stay that way, hence the check for an empty emitter first.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const engine::Particle& p : emitter->particles()) {
            lo = glm::min(lo, glm::vec3(p.position));
            hi = glm::max(hi, glm::vec3(p.position));
        }
        const bool fromLamp = emitter->gameObject().GetComponent<engine::Light>() != nullptr;
        PrintBox("sparks", fromLamp ? "lamp" : emitter->gameObject().name(), world.Project(lo, hi));
    }
}

}  // namespace app
