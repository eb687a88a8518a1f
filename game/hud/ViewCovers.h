#pragma once
// The full-screen panels that lie over the game's view: the pause menu and
// its question, the end screens, the think pad. While one shows, what belongs
// to the view alone (the captions, the goal line, the reticle) keeps out of
// its way, and the mouse is a pointer for its buttons.
#include <vector>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class ViewCovers {
  public:
    void Add(engine::ui::Widget& panel) { panels_.emplace_back(&panel); }
    bool AnyShown() const {
        for (const auto& panel : panels_)
            if (const engine::ui::Widget* w = panel.Get(); w && w->activeInHierarchy()) return true;
        return false;
    }

  private:
    std::vector<engine::ui::WidgetRef<engine::ui::Widget>> panels_;
};

}  // namespace game
