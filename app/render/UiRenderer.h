#pragma once
// Draws a canvas's draw list: sprites and plain rectangles from the shared
// atlas, text from the signed-distance font, in one batch, back to front.
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "app/render/FontAtlas.h"
#include "app/render/GlShader.h"
#include "app/render/SpriteAtlas.h"
#include "engine/ui/DrawList.h"

namespace app {

class UiRenderer {
public:
    bool Init(const SpriteAtlas& atlas, const FontAtlas& font, std::string& error);
    ~UiRenderer();
    void Draw(const engine::ui::DrawList& list, int width, int height);

private:
    void PushQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                  const engine::Color& c, float mode);
    void PushVertex(engine::Vector2 p, engine::Vector2 uv, const engine::Color& c, float mode);
    void PushText(const engine::ui::DrawTextRun& run);
    const SpriteAtlas* atlas_ = nullptr;
    const FontAtlas* font_ = nullptr;
    GlShader shader_;
    GLuint vao_ = 0, vbo_ = 0, fontTexture_ = 0;
    std::vector<float> vertices_;
};

}  // namespace app
