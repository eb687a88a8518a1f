#pragma once
// The render components that are switched on, kept as objects wake, sleep and
// die, so the renderer never searches the scene: it reads these lists each
// frame and rebuilds what it derives from them (its draw lists, the static
// world's light) only when their versions move.
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class Engine;
class MeshRenderer;
class SpriteRenderer;
class FigureRenderer;
class Light;
class Camera;
class ParticleEmitter;

class RenderRegistry : public EngineSystem {
  public:
    static RenderRegistry& Of(Engine& engine);
    // The current engine's registry, or null before any render component woke.
    static RenderRegistry* Current();

    // Boxes that move or switch (doors, lamps, machines, items).
    const std::vector<MeshRenderer*>& meshes() const { return meshes_; }
    // Boxes that never move (walls, floors, furniture): MeshRenderer::SetStatic.
    const std::vector<MeshRenderer*>& staticMeshes() const { return staticMeshes_; }
    const std::vector<SpriteRenderer*>& sprites() const { return sprites_; }
    const std::vector<FigureRenderer*>& figures() const { return figures_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<ParticleEmitter*>& particleEmitters() const { return emitters_; }
    // The first camera switched on that is still on, or null.
    Camera* mainCamera() const { return cameras_.empty() ? nullptr : cameras_.front(); }

    // Moves whenever a static box comes or goes. A light switching on or off
    // does not move it: baked light is switched, not baked again.
    std::uint64_t staticVersion() const { return staticVersion_; }
    // Moves whenever any list changes.
    std::uint64_t version() const { return version_; }

    void Add(RenderComponent& component);
    void Remove(RenderComponent& component);

  private:
    std::vector<MeshRenderer*> meshes_, staticMeshes_;
    std::vector<SpriteRenderer*> sprites_;
    std::vector<FigureRenderer*> figures_;
    std::vector<Light*> lights_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleEmitter*> emitters_;
    std::uint64_t staticVersion_ = 1, version_ = 1;
};

}  // namespace engine
