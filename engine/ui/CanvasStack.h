#pragma once
// Every canvas on screen, in draw order (the HUD under the think pad under an
// advertisement). The app draws them back to front and gives a press to the
// topmost canvas that has a widget under it; that canvas then keeps the
// pointer until it is lifted, so a drag never jumps between screens.
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine::ui {

class CanvasStack {
  public:
    // Higher orders draw on top. A canvas added twice keeps its latest order.
    void Add(std::shared_ptr<Canvas> canvas, int sortOrder);
    void Remove(const Canvas& canvas);
    // Back to front.
    std::vector<Canvas*> Ordered() const;
    void SetScreenSize(Vector2 pixels);
    // Given to every canvas added without a font of its own.
    void SetDefaultFont(std::shared_ptr<const Font> font) { defaultFont_ = std::move(font); }
    Vector2 screenSize() const { return screen_; }

    // True when a canvas took the press (the world behind it should not).
    bool PointerDown(Vector2 position, int pointerId);
    void PointerMove(Vector2 position, int pointerId);
    void PointerUp(Vector2 position, int pointerId);
    // The canvas whose text field has the keyboard, if any.
    Canvas* Focused() const;

  private:
    struct Entry {
        std::shared_ptr<Canvas> canvas;
        int order;
        size_t added;
    };
    Canvas* Owner(int pointerId) const;
    std::vector<Entry> entries_;
    std::map<int, std::weak_ptr<Canvas>> captured_;
    Vector2 screen_{1920, 1080};
    std::shared_ptr<const Font> defaultFont_;
    size_t addedCount_ = 0;
};

}  // namespace engine::ui
