/*
 * Builds and edits a tree in which each parent owns its children and each child points back at its
 * parent and canvas. Rectangles are computed on request by walking up to the root, so a changed
 * parent shows in the next read. Adoption sets both back pointers and detaching clears only the
 * parent, so whoever detaches a widget must then adopt it or mark it destroyed. Destroying clears
 * the flag that WidgetRef reads before the subtree is handed over to be freed.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

Widget::Widget(std::string name) : name_(std::move(name)) {}

Widget::~Widget() {
    *alive_ = false;
}

void Widget::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // A root measures against its canvas; without one the parent size is zero.
    const Vector2 parentSize = parent_ ? parent_->Size() : (canvas_ ? canvas_->size() : Vector2{});
    rect_.SetSizeWithCurrentAnchors(axis, size, parentSize);
}

RectTransform& Widget::portraitRectTransform() {
    // The copy is made once, so later changes to rect_ do not reach it.
    if (!portraitRect_) portraitRect_ = std::make_unique<RectTransform>(rect_);
    return *portraitRect_;
}

const RectTransform& Widget::placement() const {
    return portraitRect_ && canvas_ && canvas_->portrait() ? *portraitRect_ : rect_;
}

Rect Widget::CanvasRect() const {
    if (parent_) return placement().Compute(parent_->CanvasRect());
    // A canvas root ignores its own rect transform.
    if (canvas_) return Rect{0, 0, canvas_->size().x, canvas_->size().y};
    return rect_.Compute(Rect{});
}

Rect Widget::ScreenRect() const {
    const Rect r = CanvasRect();
    return canvas_ ? r.Scaled(canvas_->scaleFactor()) : r;
}

bool Widget::activeInHierarchy() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (!w->active_) return false;
    return true;
}

Widget* Widget::AddChild(std::unique_ptr<Widget> child) {
    if (!child) return nullptr;
    Widget* raw = child.get();
    Adopt(std::move(child));
    return raw;
}

void Widget::Adopt(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    child->SetCanvasRecursive(canvas_);
    children_.push_back(std::move(child));
}

// Leaves canvas_ as it was throughout the taken subtree. Erasing moves later siblings down one
// index.
std::unique_ptr<Widget> Widget::TakeChild(const Widget* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Widget> taken = std::move(*it);
    children_.erase(it);
    taken->parent_ = nullptr;
    return taken;
}

void Widget::SetCanvasRecursive(Canvas* canvas) {
    canvas_ = canvas;
    for (auto& child : children_) child->SetCanvasRecursive(canvas);
}

bool Widget::IsInSubtreeOf(const Widget* ancestor) const {
    for (const Widget* w = this; w; w = w->parent_)
        if (w == ancestor) return true;
    return false;
}

bool Widget::SetParent(Widget& newParent) {
    // The subtree test also matches the widget itself, so it cannot become its own parent.
    if (!parent_ || !IsAlive() || !newParent.IsAlive() || newParent.IsInSubtreeOf(this)) return false;
    newParent.Adopt(parent_->TakeChild(this));
    return true;
}

size_t Widget::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void Widget::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const size_t from = GetSiblingIndex();
    // The list holds at least this widget, so the subtraction cannot wrap.
    const size_t to = std::min(index, siblings.size() - 1);
    // Rotating shifts only the siblings between the two places. With A B C D, moving A to 2 gives
    // B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    else if (to < from)
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
}

void Widget::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

Widget* Widget::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Widget*>(this);
    const Widget* at = this;
    // For "Panel/Keypad" the slash is at 5, then clamped to 12, and start becomes 13, which ends
    // the loop. The <= lets a trailing slash reach the empty-step check.
    for (size_t start = 0; at && start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view step = path.substr(start, slash - start);
        // An empty step ("a//b", "/a", "a/") names nothing.
        if (step.empty()) return nullptr;
        const Widget* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        at = next;
        start = slash + 1;
    }
    return const_cast<Widget*>(at);
}

Widget* Widget::FindInDescendants(std::string_view name) const {
    // An earlier child's whole subtree is searched before the next child, so a deep match there
    // wins over a later direct child.
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Widget* found = child->FindInDescendants(name)) return found;
    }
    return nullptr;
}

void Widget::Destroy() {
    if (!parent_ || !IsAlive()) return;
    // Read first, because marking the subtree clears canvas_.
    Canvas* canvas = canvas_;
    std::unique_ptr<Widget> self = parent_->TakeChild(this);
    MarkDestroyedRecursive();
    // Off-canvas trees get no pointer events, so nothing of ours can be running:
    // `self` frees the widget on the way out.
    if (canvas) canvas->Bury(std::move(self));
}

void Widget::MarkDestroyedRecursive() {
    *alive_ = false;
    // Descendants carry flags of their own, so each is marked, while the links inside the subtree
    // stay until it is freed.
    canvas_ = nullptr;
    for (auto& child : children_) child->MarkDestroyedRecursive();
}

CanvasGroup& Widget::AddCanvasGroup() {
    if (!group_) group_ = std::make_unique<CanvasGroup>();
    return *group_;
}

void Widget::InstallLayoutGroup(std::unique_ptr<LayoutGroup> group) {
    // Replacing deletes the old group, which needs the full LayoutGroup type that the header only
    // forward-declares.
    layout_ = std::move(group);
}

void Widget::RemoveLayoutGroup() {
    layout_.reset();
}

PointerListeners& Widget::pointerListeners() {
    if (!listeners_) listeners_ = std::make_unique<PointerListeners>();
    return *listeners_;
}

bool Widget::HandlesPointer(PointerEventType type) const {
    // Having the listeners object is not enough: a type nobody listens to is not taken here.
    return listeners_ && listeners_->For(type).listenerCount() > 0;
}

void Widget::OnPointerEvent(PointerEventType type, const PointerEventData& data) {
    if (listeners_) listeners_->For(type).Invoke(data);
}

void Widget::AppendDraw(DrawList&, const DrawContext&) const {}

}  // namespace engine::ui
