/*
 * Reserves every level of an RGBA8 texture, plain or array, without filling it: in one call where
 * the driver has texture storage, else level by level.
 */
#include "app/render/TextureStorage.h"

#include <algorithm>

namespace app {

void MakeTextureStorage2D(int lastLevel, int width, int height) {
    if (GlHasTextureStorage()) {
        glTexStorage2D(GL_TEXTURE_2D, lastLevel + 1, GL_RGBA8, width, height);
        return;
    }
    for (int level = 0; level <= lastLevel; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, std::max(1, width >> level),
                     std::max(1, height >> level), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A mipmapping filter needs levels down to 1 x 1 unless this limit says that the chain ends
    // sooner.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
}

void MakeTextureStorageArray(int lastLevel, int width, int height, int layers) {
    if (GlHasTextureStorage()) {
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, lastLevel + 1, GL_RGBA8, width, height, layers);
        return;
    }
    // Only width and height halve; every level keeps all its layers.
    for (int level = 0; level <= lastLevel; ++level)
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, std::max(1, width >> level),
                     std::max(1, height >> level), layers, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, lastLevel);
}

}  // namespace app
