#pragma once
// What the runner tells a picture check about the 3D world of a screenshot:
// where the figures' faces, the lamps in view and flying sparks lie on
// screen, and a lamp switched off as a flicker does it (its sparks flying),
// so the check can see it dark and the sparks lit.
#include "app/render/WorldRenderer.h"
#include "engine/core/Engine.h"

namespace app {

// Switches off the nearest lamp wholly on the last frame's screen of `width`
// x `height` pixels, as one step of a flicker does: its look shows the off
// material, its light goes out and its sparks fly, a fifth of a second on.
// False when no lamp is in view.
bool SwitchOffLampInView(engine::Engine& eng, const WorldRenderer& world, int width, int height);

// Prints `face "NAME" at x y w h` for every figure drawn in the last frame and
// `lamp "lit|off" at x y w h` for every lamp in view and `sparks "OBJECT" at
// x y w h` round the particles of every emitter that has some, in image pixels.
void PrintWorldMarks(engine::Engine& eng, const WorldRenderer& world);

}  // namespace app
