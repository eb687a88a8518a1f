#pragma once
// A scene object standing for a part of a screen: its widget shows exactly
// while the object is active in the scene, so switching the object on and
// off opens and closes the panel, and the components beside it hear the
// change through their own enable and disable hooks.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class ScreenPanel final : public engine::Component {
  public:
    explicit ScreenPanel(engine::ui::Widget* widget) : widget_(widget) {}
    engine::ui::Widget* widget() const { return widget_.Get(); }

    // Puts a panel for `widget` on `object`, showing the widget as the object
    // stands now (an inactive object wakes no component until switched on).
    static ScreenPanel& Add(engine::GameObject& object, engine::ui::Widget& widget) {
        auto* panel = object.AddComponent<ScreenPanel>(&widget);
        panel->Show(object.activeInHierarchy());
        return *panel;
    }

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

  private:
    void Show(bool shown) {
        if (engine::ui::Widget* w = widget_.Get()) w->SetActive(shown);
    }
    engine::ui::WidgetRef<engine::ui::Widget> widget_;
};

}  // namespace game
