#pragma once
// The painted looks uploaded once as a texture, shared by the 3D pass and the
// screens.
#include "app/platform/Gl.h"
#include "app/render/SpriteLooks.h"

namespace app {

class SpriteAtlas {
  public:
    SpriteAtlas() = default;
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;
    void Upload();
    GLuint texture() const { return texture_; }
    const SpriteLooks& looks() const { return looks_; }

  private:
    SpriteLooks looks_;
    GLuint texture_ = 0;
};

}  // namespace app
