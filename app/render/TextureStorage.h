#pragma once
// The storage of an RGBA8 texture with its mipmap levels, made before any
// level is filled. In one piece where the driver allows it: a driver given
// level by level keeps each apart and, on first use, copies them all into
// one texture, holding the whole picture twice on the way.
#include "app/platform/Gl.h"

namespace app {

// For the texture bound to GL_TEXTURE_2D: levels 0 to `lastLevel`.
void MakeTextureStorage2D(int lastLevel, int width, int height);
// For the texture bound to GL_TEXTURE_2D_ARRAY: levels 0 to `lastLevel` of `layers` layers.
void MakeTextureStorageArray(int lastLevel, int width, int height, int layers);

}  // namespace app
