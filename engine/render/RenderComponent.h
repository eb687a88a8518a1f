#pragma once
// A component the renderer draws, lights with or looks through. It is listed
// in the engine's RenderRegistry from OnEnable to OnDisable, so the renderer
// finds it without searching the scene.
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class RenderComponent : public Component {
  public:
    enum class Kind : std::uint8_t { Mesh, StaticMesh, Sprite, Figure, Light, Camera, Particles };
    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit RenderComponent(Kind kind) : kind_(kind) {}
    // The list it joins when it wakes.
    virtual Kind ListedKind() const { return kind_; }
    // Moves it to the list ListedKind() names now, if it is listed.
    void Relist();

  private:
    friend class RenderRegistry;
    Kind kind_;
    Kind listedAs_ = Kind::Mesh;
    bool listed_ = false;
    std::size_t slot_ = 0;
};

}  // namespace engine
