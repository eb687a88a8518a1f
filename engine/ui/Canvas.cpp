/*
 * Walks the widget tree to arrange, hit-test and draw it, and passes input on to the pointer
 * dispatcher or the focused field. Hit-testing and drawing both derive each rectangle from the
 * parent's on the way down, so they agree on where a widget is. Input entry points hold a Busy
 * scope while handlers run, and destroyed widgets wait in the graveyard until the outermost scope
 * ends or a layout runs outside one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

// A parent is arranged before its children, so a nested group works on what its parent's group has
// already set.
void ArrangeTree(Widget& widget) {
    if (!widget.activeSelf()) return;
    if (LayoutGroup* layout = widget.layoutGroup()) layout->Arrange(widget);
    for (size_t i = 0; i < widget.childCount(); ++i) ArrangeTree(*widget.GetChild(i));
}

// Later children are drawn over earlier ones and over their parent, so the
// search runs the other way: last child's subtree first, the widget itself last.
Widget* HitTestTree(Widget& widget, const Rect& rect, Vector2 point) {
    if (!widget.activeSelf()) return nullptr;
    // Prunes the whole subtree: a nested group that does block raycasts cannot bring its widgets
    // back.
    if (const CanvasGroup* group = widget.canvasGroup(); group && !group->blocksRaycasts()) return nullptr;
    for (size_t i = widget.childCount(); i-- > 0;) {
        Widget& child = *widget.GetChild(i);
        // The parent's rectangle is not tested first, so a child that sticks out of its parent can
        // still be hit there.
        if (Widget* hit = HitTestTree(child, child.placement().Compute(rect), point)) return hit;
    }
    return widget.raycastTarget() && rect.Contains(point) ? &widget : nullptr;
}

void CollectTree(const Widget& widget, const Rect& rect, float alpha, float scale, DrawList& out) {
    if (!widget.activeSelf()) return;
    if (const CanvasGroup* group = widget.canvasGroup()) alpha *= group->alpha();
    // Alpha only ever multiplies down, so nothing below an invisible widget shows.
    if (alpha <= 0) return;
    widget.AppendDraw(out, {rect, rect.Scaled(scale), alpha, scale});
    for (size_t i = 0; i < widget.childCount(); ++i) {
        const Widget& child = *widget.GetChild(i);
        CollectTree(child, child.placement().Compute(rect), alpha, scale, out);
    }
}

}  // namespace

Canvas::Canvas(Vector2 screenSize) : pointers_(*this) {
    root_ = std::make_unique<Widget>("Canvas");
    root_->canvas_ = this;
    root_->rectTransform().Stretch();
    SetScreenSize(screenSize);
}

Canvas::~Canvas() = default;

void Canvas::SetScreenSize(Vector2 pixels) {
    // With 1 as the first argument, std::max also turns a NaN size into 1.
    screenSize_ = {std::max(1.f, pixels.x), std::max(1.f, pixels.y)};
    UpdateScale();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Written as a negated test so that NaN is refused along with zero and negatives; the old
    // reference then stays.
    if (!(resolution.x > 0 && resolution.y > 0)) return;
    referenceResolution_ = resolution;
    UpdateScale();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = std::isnan(match) ? 1.f : std::clamp(match, 0.f, 1.f);
    UpdateScale();
}

void Canvas::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    UpdateScale();
}

bool Canvas::portrait() const {
    return matchMode_ == ScreenMatchMode::Expand && screenSize_.y > screenSize_.x;
}

Vector2 Canvas::layoutReference() const {
    const Vector2 r = referenceResolution_;
    return portrait() ? Vector2{std::min(r.x, r.y), std::max(r.x, r.y)} : r;
}

void Canvas::UpdateScale() {
    const Vector2 reference = layoutReference();
    const float byWidth = std::log2(screenSize_.x / reference.x);
    const float byHeight = std::log2(screenSize_.y / reference.y);
    scale_ = matchMode_ == ScreenMatchMode::Expand ? std::exp2(std::min(byWidth, byHeight))
                                                   : std::exp2(byWidth + (byHeight - byWidth) * match_);
}

void Canvas::UpdateLayout() {
    // A handler further up the stack may belong to a buried widget, so a layout run from inside
    // one frees nothing.
    if (busy_ == 0) FreeDestroyed();
    CheckFocus();
    ArrangeTree(*root_);
}

void Canvas::FreeDestroyed() {
    // Moved out first: freeing never runs game code, but stays safe if it did.
    std::vector<std::unique_ptr<Widget>> dead;
    dead.swap(graveyard_);
}

DrawList Canvas::BuildDrawList() {
    UpdateLayout();
    DrawList out;
    CollectTree(*root_, root_->CanvasRect(), 1.f, scale_, out);
    return out;
}

Widget* Canvas::HitTest(Vector2 screenPosition) {
    return HitTestTree(*root_, root_->CanvasRect(), ScreenToCanvas(screenPosition));
}

Widget* Canvas::Raycast(Vector2 screenPosition) {
    UpdateLayout();
    return HitTest(screenPosition);
}

void Canvas::PointerDown(Vector2 position, int pointerId) {
    Busy busy(*this);
    UpdateLayout();
    pointers_.Down(pointerId, position);
}

void Canvas::PointerMove(Vector2 position, int pointerId) {
    Busy busy(*this);
    UpdateLayout();
    pointers_.Move(pointerId, position);
}

void Canvas::PointerUp(Vector2 position, int pointerId) {
    Busy busy(*this);
    UpdateLayout();
    pointers_.Up(pointerId, position);
}

void Canvas::PointerCancel(int pointerId) {
    Busy busy(*this);
    pointers_.Cancel(pointerId);
}

void Canvas::Tap(Vector2 position, int pointerId) {
    // This outer scope keeps a widget destroyed by the press alive until the release has been
    // handled too.
    Busy busy(*this);
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}

InputField* Canvas::focusedInputField() const {
    return focused_.Get();
}

void Canvas::SetFocus(InputField* field) {
    // A refused field leaves the current focus untouched; null passes and clears it.
    if (field && (field->canvas() != this || !field->IsInteractable())) return;
    InputField* old = focused_.Get();
    if (old == field) return;
    // Stored before either callback runs, so a nested SetFocus compares against the new field.
    focused_ = field;
    if (old) old->OnFocusLost();
    // The old field's onEndEdit may have moved the focus on already.
    if (field && focused_.Get() == field) field->OnFocusGained();
}

void Canvas::CheckFocus() {
    if (InputField* field = focused_.Get(); field && !field->IsInteractable()) ClearFocus();
}

void Canvas::TextInput(std::string_view utf8) {
    Busy busy(*this);
    // The field may have been disabled since the last layout, and must not receive this text.
    CheckFocus();
    if (InputField* field = focused_.Get()) field->InsertText(utf8);
}

void Canvas::KeyDown(EditKey key) {
    Busy busy(*this);
    CheckFocus();
    if (InputField* field = focused_.Get()) field->HandleKey(key);
}

}  // namespace engine::ui
