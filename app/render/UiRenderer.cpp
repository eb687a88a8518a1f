/*
 * Turns draw lists into one array of triangles and draws it with a single call. Begin empties the
 * array, Add appends to it in drawing order and Flush uploads and draws it; Init must have
 * succeeded before, since Add and Flush use the atlas, font and GL objects it sets up. Sprites and
 * letters can share the batch because each vertex carries a mode that tells the fragment shader
 * which of two textures to read.
 */
#include "app/render/UiRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/ui/Utf8.h"

namespace app {

using engine::Color;
using engine::Vector2;

namespace {
// The attribute setup in Init, the order in PushVertex and the counts in Flush all depend on this
// layout.
constexpr int kFloatsPerVertex = 9;  // position 2, uv 2, colour 4, mode 1
// The fragment shader tells the two apart at 0.5, so they must stay on either side of it.
constexpr float kSprite = 0, kText = 1;

// Whether any of the triangles reach into the screen.
bool OnScreen(const std::vector<engine::ui::UiVertex>& triangles, float width, float height) {
    // The box starts inside out, so a list without triangles fails the test below and counts as
    // off screen.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const engine::ui::UiVertex& v : triangles) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // A shape that only touches a screen edge covers no pixel, hence the strict comparisons.
    return hi.x > 0 && hi.y > 0 && lo.x < width && lo.y < height;
}

// A panel at least this opaque over the whole screen leaves little of the
// world to see.
constexpr float kCoveringAlpha = 0.5f;

bool CoversScreen(const engine::ui::Rect& r, float width, float height) {
    return r.xMin() <= 0 && r.yMin() <= 0 && r.xMax() >= width && r.yMax() >= height;
}

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

// In text mode the font's red channel is a distance with the letter's outline at 0.5. fwidth tells
// how much it changes over one pixel, so the edge fades over about 1.5 pixels at any letter size;
// the 1e-4 keeps the two ends of smoothstep apart where the distance is flat.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uSprites;
uniform sampler2D uFont;
out vec4 fragColor;
void main() {
    if (vMode < 0.5) {
        fragColor = texture(uSprites, vUv) * vColor;
    } else {
        float d = texture(uFont, vUv).r;
        float w = max(fwidth(d), 1e-4) * 0.75;
        float a = smoothstep(0.5 - w, 0.5 + w, d);
        fragColor = vec4(vColor.rgb, vColor.a * a);
    }
    if (fragColor.a <= 0.0) discard;
}
)";
}  // namespace

// Keeps pointers to the atlas and the font, so both must outlive the renderer. A failed shader
// build returns before any buffer or texture is made here.
bool UiRenderer::Init(SpriteAtlas& atlas, const FontAtlas& font, std::string& error) {
    atlas_ = &atlas;
    font_ = &font;
    if (!shader_.Build(kVertex, kFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Floats in each attribute, in PushVertex's order; they start at floats 0, 2, 4 and 8 and add
    // up to kFloatsPerVertex.
    const int sizes[] = {2, 2, 4, 1};
    size_t offset = 0;
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                              reinterpret_cast<void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[i]);
    }
    glBindVertexArray(0);
    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    // The font has one byte a pixel and its rows are packed, while GL by default expects each row
    // to start on a multiple of 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, 0, GL_RED,
                 GL_UNSIGNED_BYTE, font.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// Needs the GL context still current. A handle of 0 was never made.
UiRenderer::~UiRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (fontTexture_) glDeleteTextures(1, &fontTexture_);
}

void UiRenderer::PushVertex(Vector2 p, Vector2 uv, const Color& c, float mode) {
    vertices_.insert(vertices_.end(), {p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a, mode});
}

// Two triangles sharing the diagonal from (x0, y0) to (x1, y1). Each corner takes its own uv, so a
// caller turns the picture upside down by swapping v0 and v1.
void UiRenderer::PushQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                          const Color& c, float mode) {
    PushVertex({x0, y0}, {u0, v0}, c, mode);
    PushVertex({x1, y0}, {u1, v0}, c, mode);
    PushVertex({x1, y1}, {u1, v1}, c, mode);
    PushVertex({x0, y0}, {u0, v0}, c, mode);
    PushVertex({x1, y1}, {u1, v1}, c, mode);
    PushVertex({x0, y1}, {u0, v1}, c, mode);
}

void UiRenderer::PushText(const engine::ui::DrawTextRun& run) {
    const float s = run.fontSize / FontAtlas::kBaseSize;
    float pen = run.origin.x;
    uint32_t previous = 0;
    // Next moves `pos` past the code point it answers; the loop has no other step.
    for (size_t pos = 0; pos < run.text.size();) {
        uint32_t cp = static_cast<uint32_t>(engine::ui::utf8::Next(run.text, pos));
        if (previous) pen += font_->Kerning(previous, cp) * s;
        const Glyph* g = font_->Find(cp);
        // A code point the font lacks leaves `previous` alone, so the next letter is kerned
        // against the last one found.
        if (!g) continue;
        // A glyph without a picture draws nothing but still moves the pen on.
        if (g->width > 0) {
            // Glyph offsets are from the line top, y down; the canvas is y up.
            float top = run.origin.y + (font_->ascent() - g->yOffset) * s;
            float x0 = pen + g->xOffset * s;
            // v1 goes with the bottom edge, as the atlas runs downwards and the canvas upwards.
            PushQuad(x0, top - g->height * s, x0 + g->width * s, top, g->u0, g->v1, g->u1, g->v0, run.color,
                     kText);
        }
        pen += g->advance * s;
        previous = cp;
    }
    if (run.strikethrough) {
        AtlasRect w = atlas_->looks().Find("white");
        // Seven hundredths of the font size but at least 1: size 40 gives 2.8, size 10 would give
        // 0.7 and gets 1.
        float thick = std::max(1.f, run.fontSize * 0.07f);
        // All four corners sample the middle of the white picture, so filtering cannot mix in its
        // neighbours, and the line takes the run's colour.
        PushQuad(run.origin.x, run.strikeY - thick * 0.5f, run.origin.x + run.width,
                 run.strikeY + thick * 0.5f, (w.u0 + w.u1) * 0.5f, (w.v0 + w.v1) * 0.5f, (w.u0 + w.u1) * 0.5f,
                 (w.v0 + w.v1) * 0.5f, run.color, kSprite);
    }
}

void UiRenderer::Begin(int width, int height) {
    vertices_.clear();
    width_ = width;
    height_ = height;
    widgetsDrawn_ = 0;
    coveredScreen_ = false;
}

void UiRenderer::Add(const engine::ui::DrawList& list) {
    const SpriteLooks& looks = atlas_->looks();
    const AtlasRect white = looks.Find("white");
    const float width = float(width_), height = float(height_);
    for (const engine::ui::DrawCommand& cmd : list) {
        // Text is not tested against the screen; each text command counts as a widget.
        if (cmd.kind == engine::ui::DrawCommand::Kind::Text) {
            ++widgetsDrawn_;
            for (const auto& run : cmd.runs) PushText(run);
            continue;
        }
        if (!OnScreen(cmd.triangles, width, height)) continue;
        ++widgetsDrawn_;
        // Six vertices are a single quad. The rectangle alone is not enough, since a partly filled
        // panel may draw less than its rectangle.
        if (cmd.color.a >= kCoveringAlpha && cmd.triangles.size() == 6 &&
            CoversScreen(cmd.rect, width, height))
            coveredScreen_ = true;
        // An opaque plain panel over the whole screen (its fill whole) hides
        // all that came before it.
        if (cmd.sprite.empty() && cmd.color.a >= 1 && cmd.triangles.size() == 6 &&
            CoversScreen(cmd.rect, width, height)) {
            // Dropping the vertices saves shading pixels that would be painted over; the count
            // starts again with the panel itself.
            vertices_.clear();
            widgetsDrawn_ = 1;
        }
        // Plain rectangles, and pictures the atlas does not know, sample white.
        bool known = !cmd.sprite.empty() && looks.Has(cmd.sprite.name);
        AtlasRect r = known ? atlas_->Show(cmd.sprite.name) : white;
        // For a known picture with v0 = 0.2 and v1 = 0.6 in the atlas, a vertex with v = 0 gets
        // 0.6 and one with v = 1 gets 0.2.
        for (const engine::ui::UiVertex& v : cmd.triangles) {
            // The atlas is stored top row first; sprite uv has v = 0 at the bottom.
            Vector2 uv = known ? Vector2{r.u0 + (r.u1 - r.u0) * v.uv.x, r.v1 - (r.v1 - r.v0) * v.uv.y}
                               : Vector2{(white.u0 + white.u1) * 0.5f, (white.v0 + white.v1) * 0.5f};
            PushVertex(v.position, uv, cmd.color, kSprite);
        }
    }
}

// The array is left as it is, so Begin has to come before the next frame's first Add. An empty
// batch returns early and changes no GL state.
DrawCount UiRenderer::Flush() {
    DrawCount drawn;
    if (vertices_.empty()) return drawn;
    glViewport(0, 0, width_, height_);
    // Screens are flat and wound either way: no depth, no culling.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Triangles within one draw blend in the order they were added, which is what lays later
    // widgets over earlier ones.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    // One canvas unit is one pixel, with the origin at the bottom left and y up.
    glm::mat4 proj = glm::ortho(0.f, float(width_), 0.f, float(height_));
    glUniformMatrix4fv(shader_.Uniform("uProj"), 1, GL_FALSE, glm::value_ptr(proj));
    glUniform1i(shader_.Uniform("uSprites"), 0);
    glUniform1i(shader_.Uniform("uFont"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_->texture());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Giving the buffer new contents as a whole lets the driver use fresh memory instead of
    // waiting for the previous draw to finish with the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
    // Nine floats a vertex and three vertices a triangle, so a quad's 54 floats count as 2.
    drawn.Add(int64_t(vertices_.size() / kFloatsPerVertex / 3));
    glBindVertexArray(0);
    // Unit 0 is active and blending off afterwards, but depth test and culling stay off: a pass
    // that needs them has to turn them on.
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_BLEND);
    return drawn;
}

}  // namespace app
