#pragma once
// The way out. Once every notebook of a story run is in, it reminds the player
// to come every 2 s and wins the run when the player steps within reach.
#include "engine/core/Component.h"

namespace game {

class ExitPoint final : public engine::Component {
  public:
    float sqrDistanceToPlayer = 1;

    static constexpr float kCheckSeconds = 0.1f;
    static constexpr float kReminderSeconds = 2;
    static constexpr float kReminderShownSeconds = 1.5f;
    static constexpr const char* kReminder = "Go to exit point";

    void Start() override;
    void OnDestroy() override;
    void OnCollectedNote();

  private:
    void CheckPlayer();
};

}  // namespace game
