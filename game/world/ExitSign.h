#pragma once
// The sign over an exit: red while notebooks are missing, blue once the last
// one is in.
#include "engine/core/GameObject.h"

namespace game {

class ExitSign final : public engine::Component {
  public:
    engine::Ref<engine::GameObject> redSign;
    engine::Ref<engine::GameObject> blueSign;

    void Start() override;
    void OnDestroy() override;
    void OnNoteCollected();
};

}  // namespace game
