#pragma once
// The HUD's notice line: a short text at the top centre that fades in, and
// out again after its time, all on real time, so it is read while the world
// stands still too. It sits on the HUD's object (and the store's, for its
// own notices); the label is set by the screen's builder before the object
// wakes.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/TimerHandle.h"

namespace game {

class HudNotice final : public engine::Component {
  public:
    engine::ui::WidgetRef<engine::ui::Label> noticeText;
    TimerHandle autoOffNotice;  // the pending hide, if any

    // A negative duration keeps the notice until the next one.
    void Notice(const std::string& content, float duration);

  private:
    engine::TweenPtr FadeNotice(float alpha);

    engine::TweenPtr noticeFade_;
};

}  // namespace game
