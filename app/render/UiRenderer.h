#pragma once
// Draws the canvases' draw lists: sprites and plain rectangles from the
// shared atlas, text from the signed-distance font, all canvases in one
// batch, back to front. What is off screen, or hidden under an opaque panel
// over the whole screen, is left out.
#include <string>
#include <vector>

#include "app/platform/Gl.h"
#include "app/render/DrawCount.h"
#include "app/render/FontAtlas.h"
#include "app/render/GlShader.h"
#include "app/render/SpriteAtlas.h"
#include "engine/ui/DrawList.h"

namespace app {

class UiRenderer {
  public:
    bool Init(SpriteAtlas& atlas, const FontAtlas& font, std::string& error);
    ~UiRenderer();
    // Starts a frame's batch for a screen of `width` x `height` pixels.
    void Begin(int width, int height);
    // Adds a canvas's list, drawn over what was added before.
    void Add(const engine::ui::DrawList& list);
    // Draws the batch; answers what it handed the GPU.
    DrawCount Flush();
    int widgetsDrawn() const { return widgetsDrawn_; }
    // Whether the last batch had a panel over the whole screen that hides
    // most of what lies under it (a dim, the think pad's board, an end screen).
    bool coveredScreen() const { return coveredScreen_; }

  private:
    void PushQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                  const engine::Color& c, float mode);
    void PushVertex(engine::Vector2 p, engine::Vector2 uv, const engine::Color& c, float mode);
    void PushText(const engine::ui::DrawTextRun& run);
    SpriteAtlas* atlas_ = nullptr;
    const FontAtlas* font_ = nullptr;
    GlShader shader_;
    GLuint vao_ = 0, vbo_ = 0, fontTexture_ = 0;
    std::vector<float> vertices_;
    int width_ = 0, height_ = 0, widgetsDrawn_ = 0;
    bool coveredScreen_ = false;
};

}  // namespace app
