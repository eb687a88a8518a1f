#pragma once
// What the app's renderer draws for a canvas, back to front. Everything is in
// screen pixels with the origin at the lower left; colours already include the
// widget's tint and the alpha of every canvas group above it.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Widget;

struct UiVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;        // 0..1 across the sprite, v = 0 at the bottom
};

struct DrawTextRun {
    std::string text;    // UTF-8, one style, no line breaks
    Vector2 origin;      // left end of the run on its baseline
    float fontSize = 0;  // pixels
    float width = 0;     // pixels, as the font measured it
    float strikeY = 0;   // height of the strike-through line when `strikethrough`
    Color color;
    bool strikethrough = false;
};

struct DrawCommand {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    const Widget* widget = nullptr;   // who asked for it (for tools and screenshots)
    Rect rect;                        // the widget's whole rectangle
    Color color;                      // Image: the colour to multiply the sprite with
    Sprite sprite;                    // Image: empty draws a plain rectangle
    std::vector<UiVertex> triangles;  // Image: the visible part (fill applied), 3 per triangle
    std::vector<DrawTextRun> runs;    // Text
};

using DrawList = std::vector<DrawCommand>;

// What the canvas knows about a widget while it walks the tree to draw it.
struct DrawContext {
    Rect canvasRect;  // in canvas units
    Rect screenRect;  // in screen pixels
    float alpha = 1;  // product of the canvas groups above and on the widget
    float scale = 1;  // screen pixels per canvas unit
};

}  // namespace engine::ui
