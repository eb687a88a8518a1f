#include "app/render/SpriteAtlas.h"

namespace app {

namespace {
constexpr int kMipLevels = 4;  // down to 8-pixel cells
}  // namespace

SpriteAtlas::~SpriteAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void SpriteAtlas::Upload() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SpriteLooks::kAtlasWidth, SpriteLooks::kAtlasHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, looks_.atlasPixels().data());
    // Smooth at any size: filtered up, and down through mipmaps, kept to the
    // levels at which a 128-pixel cell still lies whole in its own texels, so
    // a shrunk look never takes colour from its neighbour in the atlas.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace app
