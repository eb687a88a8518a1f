#pragma once
#include "engine/ui/LinearLayoutGroup.h"

namespace engine::ui {

// Children side by side, left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

}  // namespace engine::ui
