#pragma once
// A frame-rate readout: the average over the last eleven frames of real time
// (avarageRecord + 1), refreshed once per eleven frames so it can be read.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"

namespace game {

class FpsDisplay final : public engine::Component {
  public:
    int avarageRecord = 10;
    engine::ui::WidgetRef<engine::ui::Label> text;
    int count = 0;
    float totalFps = 0;  // seconds of the frames summed so far

    void Update() override;
};

}  // namespace game
