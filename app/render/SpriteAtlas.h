#pragma once
// The painted looks uploaded as one texture, shared by the 3D pass and the
// screens. A start paints and uploads the looks the menu and the school
// show; the end screens' pictures (the jump scare's face is the slowest of
// all to paint) follow on a later frame, or at once if something shows one
// before. No pixel stays on the CPU once the GPU has it.
#include "app/platform/Gl.h"
#include "app/render/SpriteLooks.h"

namespace app {

class SpriteAtlas {
  public:
    SpriteAtlas() = default;
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;
    // Needs a current OpenGL context, as the rest do.
    void Upload();
    void UploadEndScreens();
    bool endScreensUploaded() const { return endScreensUploaded_; }
    // The rectangle of a look, its pixels uploaded first if they are the end
    // screens' and still wait.
    AtlasRect Show(const std::string& name);
    GLuint texture() const { return texture_; }
    const SpriteLooks& looks() const { return looks_; }

  private:
    void UploadRows(int top, std::vector<uint8_t> rows, int height);
    SpriteLooks looks_;
    GLuint texture_ = 0;
    bool endScreensUploaded_ = false;
};

}  // namespace app
