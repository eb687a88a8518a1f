#pragma once
// The root of a widget tree and its window onto the screen.
//
// Units. Widgets are laid out in canvas units; the canvas is scaled to the
// screen so that it matches the reference resolution (1920 by 1080) in width,
// in height, or in between: with `matchWidthOrHeight` m (0 = width, 1 = height)
// the scale is refWidthScale^(1-m) * refHeightScale^m, the usual logarithmic
// blend. The default is 1: the canvas is always 1080 units tall and as wide as
// the screen's shape makes it (2340 units on a 19.5:9 phone), so anchors decide
// where things go on wider or narrower screens.
// In the Expand mode the scale is the smaller of the two, so the whole
// reference rectangle always fits and the canvas grows the other way: a
// screen laid out without overlaps at the reference shape has none on any
// shape, from a narrow window to 21:9. On a screen taller than wide (a phone
// held upright) the Expand mode turns the reference on its side (1080 by
// 1920), so text and buttons keep a size a thumb and an eye can use, and
// widgets that would not fit the upright rectangle take their portrait
// placement (Widget::portraitRectTransform).
//
// Coordinates. Canvas units and screen pixels both have their origin at the
// lower-left corner with y growing upwards. (The app flips the window system's
// top-left mouse and touch positions before handing them over.)
//
// Each frame the app hands pointer and keyboard input to the canvas, then draws
// BuildDrawList(). Layout groups run in UpdateLayout, which every pointer call
// and BuildDrawList run first.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EditKey.h"
#include "engine/ui/Font.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class InputField;

class Canvas {
  public:
    static constexpr Vector2 kReferenceResolution{1920, 1080};

    explicit Canvas(Vector2 screenSize = kReferenceResolution);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Widget& root() { return *root_; }
    const Widget& root() const { return *root_; }

    // --- Scaling ---------------------------------------------------------
    Vector2 screenSize() const { return screenSize_; }
    // At least one pixel each way, so a minimised window never divides by zero.
    void SetScreenSize(Vector2 pixels);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // The Expand mode on a screen taller than wide: the reference stands upright.
    bool portrait() const;
    // The reference rectangle as laid out now (upright in portrait).
    Vector2 layoutReference() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const { return scale_; }
    // The canvas in canvas units (the root widget's rectangle).
    Vector2 size() const { return screenSize_ / scale_; }
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / scale_; }

    // --- Text ------------------------------------------------------------
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::move(font); }
    const Font* font() const { return font_.get(); }

    // --- Frame -----------------------------------------------------------
    // Runs the layout groups, parents first, and frees destroyed widgets.
    void UpdateLayout();
    // Everything visible, back to front.
    DrawList BuildDrawList();
    // The topmost widget under a screen point that catches pointers, or null.
    // Inactive widgets and subtrees of canvas groups that let pointers through
    // are skipped; a transparent image still catches pointers.
    Widget* Raycast(Vector2 screenPosition);

    // --- Pointers (screen pixels) ----------------------------------------
    void PointerDown(Vector2 position, int pointerId = 0);
    void PointerMove(Vector2 position, int pointerId = 0);
    void PointerUp(Vector2 position, int pointerId = 0);
    void PointerCancel(int pointerId = 0);
    // Down and up at one point: a click for tests and the autoplay bot.
    void Tap(Vector2 position, int pointerId = 0);
    PointerDispatcher& pointers() { return pointers_; }

    // --- Keyboard --------------------------------------------------------
    // The field that has the keyboard focus, if any. The app shows the phone's
    // keyboard (or starts text input) while this is set.
    InputField* focusedInputField() const;
    void SetFocus(InputField* field);
    void ClearFocus() { SetFocus(nullptr); }
    void TextInput(std::string_view utf8);
    void KeyDown(EditKey key);

  private:
    friend class Widget;
    friend class PointerDispatcher;
    // Keeps a destroyed widget alive until nothing of it can be running.
    void Bury(std::unique_ptr<Widget> widget) { graveyard_.push_back(std::move(widget)); }
    void FreeDestroyed();
    // Drops the focus of a field that was hidden or switched off meanwhile.
    void CheckFocus();
    Widget* HitTest(Vector2 screenPosition);
    void UpdateScale();

    // Counts entries into pointer and keyboard handling, so widgets are only
    // freed when none of their handlers can be on the stack.
    class Busy {
      public:
        explicit Busy(Canvas& canvas) : canvas_(canvas) { ++canvas_.busy_; }
        ~Busy() {
            if (--canvas_.busy_ == 0) canvas_.FreeDestroyed();
        }

      private:
        Canvas& canvas_;
    };

    Vector2 screenSize_;
    Vector2 referenceResolution_ = kReferenceResolution;
    float match_ = 1;
    float scale_ = 1;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    std::shared_ptr<const Font> font_;
    std::unique_ptr<Widget> root_;
    std::vector<std::unique_ptr<Widget>> graveyard_;
    PointerDispatcher pointers_;
    WidgetRef<InputField> focused_;
    int busy_ = 0;
};

}  // namespace engine::ui
