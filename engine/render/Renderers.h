#pragma once
// What the app draws. These components only describe looks; the renderer in
// app/ reads them after each tick (through the RenderRegistry, which lists
// the ones switched on) and writes back nothing but `isVisible`.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderComponent.h"

namespace engine {

// A solid box centred on its transform (size in local units), with a named
// material the renderer knows how to shade ("wall", "floor", "ceiling",
// "wood", "metal", "paper", "plain", "glow", "light", ...).
class MeshRenderer : public RenderComponent {
  public:
    MeshRenderer() : RenderComponent(Kind::Mesh) {}
    Vector3 size = Vector3::one();
    Vector3 offset;  // local centre of the box
    Color color = Color::white();
    std::string material = "wall";
    bool castsFog = true;
    // A box is not drawn farther than this from the camera (0: at any
    // distance): the small parts of props (legs, handles, books), lost in the
    // fog by then. The distance is its object's, so a piece's parts go
    // together.
    float drawDistance = 0;
    // A box that never moves, turns or changes: a wall, a floor, furniture.
    // The renderer keeps it in the static world's lists and bakes its shadows
    // into the lamps' light.
    bool isStatic() const { return isStatic_; }
    void SetStatic(bool on);
    // Set by the renderer each drawn frame: the box was inside the view.
    bool isVisible = false;

  protected:
    Kind ListedKind() const override { return isStatic_ ? Kind::StaticMesh : Kind::Mesh; }

  private:
    bool isStatic_ = false;
};

// A flat picture that always turns to face the camera about the vertical axis
// (characters, items). Its pivot is the bottom centre.
class SpriteRenderer : public RenderComponent {
  public:
    SpriteRenderer() : RenderComponent(Kind::Sprite) {}
    std::string sprite;  // a look the renderer draws with its own code
    Vector2 size = {1, 2};
    Color color = Color::white();
    bool isVisible = false;
};

// A point light. A static one (a ceiling lamp) is baked into the static
// world's light when the scene is drawn first; switching it off afterwards,
// or giving its lamp's MeshRenderer any material but "light", takes its
// light away again (a flicker) without a new bake.
class Light : public RenderComponent {
  public:
    Light() : RenderComponent(Kind::Light) {}
    Color color = {1, 0.95f, 0.8f, 1};
    float intensity = 1;
    float range = 12;
    bool isStatic = false;  // never moves: baked
};

class Camera : public RenderComponent {
  public:
    Camera() : RenderComponent(Kind::Camera) {}
    float fieldOfView = 70;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 70;  // the fog has swallowed everything by then
    Color background = {0.02f, 0.02f, 0.03f, 1};
    // The enabled camera drawn to the screen, or null.
    static Camera* main();
};

}  // namespace engine
