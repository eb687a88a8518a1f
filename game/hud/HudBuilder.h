#pragma once
// Puts the HUD into the game scene: an object carrying the UIManager with its
// fade and notice line, its keys and captions, with its screen built (see
// HudScreenBuilder for the layout and the widget paths), its counters
// (HudCountersBuilder) and its end screens (EndScreensBuilder).
#include <memory>

#include "engine/audio/AudioClipLibrary.h"
#include "game/hud/UIManager.h"

namespace game {

class HudBuilder {
  public:
    // `clips` resolves the items' use sounds; without it items are used silently.
    static UIManager* Build(std::shared_ptr<const engine::AudioClipLibrary> clips);
};

}  // namespace game
