#pragma once
// A node of the retained UI tree. A widget has a name, a rect transform, an
// active flag and ordered children (later children draw on top and catch
// pointers first). It may carry a canvas group, a layout group that arranges its
// children, and raw pointer listeners. Widgets never draw themselves: the canvas
// walks the tree and collects draw commands for the app's renderer.
//
// Parents own their children; create children with AddChild and remove them
// with Destroy. Destroy takes the widget out of the tree at once (it is gone from
// its parent, lookups and drawing, and every WidgetRef to it reads null) but
// frees it only when the canvas is next idle, so a button may destroy itself or
// its panel from inside its own click handler.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerListeners.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetRef.h"

namespace engine::ui {

class Canvas;
class LayoutGroup;

class Widget {
  public:
    explicit Widget(std::string name = {});
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- Placement -------------------------------------------------------
    RectTransform& rectTransform() { return rect_; }
    const RectTransform& rectTransform() const { return rect_; }
    // Where the widget sits while its canvas is laid out upright (a phone
    // held up, see Canvas::portrait); the first call starts from the
    // placement above. A widget that never asks for one sits the same way on
    // both.
    RectTransform& portraitRectTransform();
    // The placement in use on the canvas as it is now: the one layout, drawing
    // and pointers go by, and layout groups write.
    const RectTransform& placement() const;
    RectTransform& placement() {
        return const_cast<RectTransform&>(static_cast<const Widget&>(*this).placement());
    }
    // Keeps the anchors; sets the size on one axis inside the current parent.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The widget's rectangle in canvas units (the root fills the canvas). Layout
    // groups place their children in Canvas::UpdateLayout, so read this after it.
    Rect CanvasRect() const;
    // The same rectangle in screen pixels (lower-left origin); needs a canvas.
    Rect ScreenRect() const;
    Vector2 Size() const { return CanvasRect().size(); }

    // --- Activity --------------------------------------------------------
    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;

    // Whether the widget's own rectangle catches pointers. Images, labels and
    // every selectable start with true, plain containers with false.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // --- Tree ------------------------------------------------------------
    Widget* parent() const { return parent_; }
    Canvas* canvas() const { return canvas_; }
    size_t childCount() const { return children_.size(); }
    Widget* GetChild(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }

    template <class T = Widget, class... Args>
    requires std::is_base_of_v<Widget, T> T& AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        Adopt(std::move(child));
        return ref;
    }
    // Adopts a widget built elsewhere; null for a null pointer.
    Widget* AddChild(std::unique_ptr<Widget> child);

    // Moves this widget (with its subtree) to the end of `newParent`'s children,
    // keeping its rect transform values. Refuses (false) for the root, for a
    // destroyed widget and for a new parent inside this widget's own subtree.
    bool SetParent(Widget& newParent);

    size_t GetSiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // "Panel/Keypad/Delete": each step is the first direct child with that name.
    Widget* Find(std::string_view path) const;
    template <class T>
    T* Find(std::string_view path) const {
        return dynamic_cast<T*>(Find(path));
    }
    // First widget with this name anywhere below, depth first in child order.
    Widget* FindInDescendants(std::string_view name) const;

    // Takes the widget out of the tree (see the top of this file). The root of a
    // canvas cannot be destroyed.
    void Destroy();
    bool IsAlive() const { return *alive_; }
    std::weak_ptr<const bool> AliveToken() const { return alive_; }

    // --- Attachments -----------------------------------------------------
    // Adds a canvas group, or returns the one already there.
    CanvasGroup& AddCanvasGroup();
    CanvasGroup* canvasGroup() const { return group_.get(); }

    // Installs (or replaces) the layout group that arranges this widget's children.
    template <class T, class... Args>
    T& SetLayoutGroup(Args&&... args) {
        auto group = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *group;
        InstallLayoutGroup(std::move(group));
        return ref;
    }
    LayoutGroup* layoutGroup() const { return layout_.get(); }
    void RemoveLayoutGroup();

    PointerListeners& pointerListeners();

    // --- Called by the canvas --------------------------------------------
    // Whether this widget takes pointer events of `type` (so they stop here when
    // bubbling up from the widget that was hit).
    virtual bool HandlesPointer(PointerEventType type) const;
    virtual void OnPointerEvent(PointerEventType type, const PointerEventData& data);
    // Adds what this widget itself shows (not its children).
    virtual void AppendDraw(DrawList& out, const DrawContext& context) const;

  private:
    void Adopt(std::unique_ptr<Widget> child);
    void InstallLayoutGroup(std::unique_ptr<LayoutGroup> group);
    std::unique_ptr<Widget> TakeChild(const Widget* child);
    void SetCanvasRecursive(Canvas* canvas);
    void MarkDestroyedRecursive();
    bool IsInSubtreeOf(const Widget* ancestor) const;
    friend class Canvas;  // the root belongs to its canvas

    std::string name_;
    RectTransform rect_;
    std::unique_ptr<RectTransform> portraitRect_;
    bool active_ = true;
    bool raycastTarget_ = false;
    Widget* parent_ = nullptr;
    Canvas* canvas_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    std::unique_ptr<CanvasGroup> group_;
    std::unique_ptr<LayoutGroup> layout_;
    std::unique_ptr<PointerListeners> listeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine::ui
