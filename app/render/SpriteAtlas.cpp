#include "app/render/SpriteAtlas.h"

#include "app/render/TextureMips.h"
#include "app/render/TextureStorage.h"

namespace app {

namespace {
// Down to 8-pixel cells: a 128-pixel cell still lies whole in its own texels
// at every level, so a shrunk look never takes colour from its neighbour.
constexpr int kMipLevels = 4;
static_assert(SpriteLooks::kEndScreenBand % (1 << kMipLevels) == 0,
              "the band's rows start on a whole texel at every level");
}  // namespace

SpriteAtlas::~SpriteAtlas() {
    // Without an Upload there is no texture and no OpenGL call.
    if (texture_) glDeleteTextures(1, &texture_);
}

void SpriteAtlas::Upload() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    MakeTextureStorage2D(kMipLevels, SpriteLooks::kAtlasWidth, SpriteLooks::kAtlasHeight);
    // Smooth at any size: filtered up, and down through the mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    UploadRows(0, looks_.PaintCells(), SpriteLooks::kEndScreenBand);
}

void SpriteAtlas::UploadEndScreens() {
    if (endScreensUploaded_) return;
    endScreensUploaded_ = true;
    glBindTexture(GL_TEXTURE_2D, texture_);
    UploadRows(SpriteLooks::kEndScreenBand, looks_.PaintEndScreens(),
               SpriteLooks::kAtlasHeight - SpriteLooks::kEndScreenBand);
}

AtlasRect SpriteAtlas::Show(const std::string& name) {
    const AtlasRect rect = looks_.Find(name);
    if (!endScreensUploaded_ && SpriteLooks::OnEndScreenBand(rect)) UploadEndScreens();
    return rect;
}

void SpriteAtlas::UploadRows(int top, std::vector<uint8_t> rows, int height) {
    ForEachMipLevel({SpriteLooks::kAtlasWidth, height, std::move(rows)}, kMipLevels,
                    [top](int level, const PixelLevel& pixels) {
                        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top >> level, pixels.width, pixels.height,
                                        GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
                    });
}

}  // namespace app
