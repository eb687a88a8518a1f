#pragma once
// What the app draws. These components only describe looks; the renderer in
// app/ reads them after each tick and writes back nothing but `isVisible`.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// A solid box centred on its transform (size in local units), with a named
// material the renderer knows how to shade ("wall", "floor", "ceiling",
// "door", "wood", "metal", "paper", "glass", "light", ...).
class MeshRenderer : public Component {
public:
    Vector3 size = Vector3::one();
    Vector3 offset;  // local centre of the box
    Color color = Color::white();
    std::string material = "wall";
    bool castsFog = true;
    // Set by the renderer each drawn frame: the box was inside the view.
    bool isVisible = false;
};

// A flat picture that always turns to face the camera about the vertical axis
// (characters, items). Its pivot is the bottom centre.
class SpriteRenderer : public Component {
public:
    std::string sprite;  // a look the renderer draws with its own code
    Vector2 size = {1, 2};
    Color color = Color::white();
    bool isVisible = false;
};

class Light : public Component {
public:
    Color color = {1, 0.95f, 0.8f, 1};
    float intensity = 1;
    float range = 12;
};

class Camera : public Component {
public:
    float fieldOfView = 70;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 70;  // the fog has swallowed everything by then
    Color background = {0.02f, 0.02f, 0.03f, 1};
    // The enabled camera drawn to the screen, or null.
    static Camera* main();
};

}  // namespace engine
