#pragma once
// Base of everything the player can press: buttons, toggles, the slider and the
// text field. It can be switched off (`interactable`); a canvas group above it
// that is not interactable switches it off too. Its state (normal, hover,
// pressed, disabled) tints its target graphic when it is drawn.
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normal = Color::white();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Widget {
  public:
    explicit Selectable(std::string name = {});

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Its own flag, active in the hierarchy, and no canvas group above it that
    // forbids interaction.
    bool IsInteractable() const;

    SelectionState state() const;
    Color CurrentTint() const;

    // The graphic that shows the state (usually the button's background image).
    void SetTargetGraphic(Graphic* graphic);
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, const PointerEventData& data) override;

  private:
    // The pointer dispatcher counts the pointers hovering over this selectable.
    friend class PointerDispatcher;
    void AddHover(int delta) { hoverCount_ += delta; }

    bool interactable_ = true;
    bool pointerDown_ = false;
    int hoverCount_ = 0;
    ColorBlock colors_;
    WidgetRef<Graphic> targetGraphic_;
};

}  // namespace engine::ui
