/*
 * Assembles the HUD object inside the prefab's setup callback and returns the UIManager made
 * there. The fade and the notice line come first because the UIManager is constructed from them,
 * and the finished UIManager is then handed to three builders in turn.
 */
#include "game/hud/HudBuilder.h"

#include "engine/core/Scene.h"
#include "game/hud/CaptionBar.h"
#include "game/hud/EndScreensBuilder.h"
#include "game/hud/HudCountersBuilder.h"
#include "game/hud/HudKeys.h"
#include "game/hud/HudScreenBuilder.h"
#include "game/hud/ScreenFade.h"
#include "game/widgets/HudNotice.h"

namespace game {

UIManager* HudBuilder::Build(std::shared_ptr<const engine::AudioClipLibrary> clips) {
    // Assigned inside the callback through a by-reference capture, so it is only meaningful once
    // Instantiate has run it.
    UIManager* hud = nullptr;
    // Fields and widgets are in place before the object wakes and shows its canvas.
    engine::Instantiate(engine::Prefab{"HUD", [&](engine::GameObject& object) {
                                           auto* fade = object.AddComponent<ScreenFade>();
                                           auto* notice = object.AddComponent<HudNotice>();
                                           hud = object.AddComponent<UIManager>(*fade, *notice);
                                           object.AddComponent<HudKeys>()->hud.Set(hud);
                                           object.AddComponent<CaptionBar>();
                                           hud->interaction().clips = std::move(clips);
                                           HudScreenBuilder::Build(*hud);
                                           // Has to follow the screen builder, whose pause panel
                                           // it looks up to place the counters beneath.
                                           HudCountersBuilder::Build(*hud);
                                           EndScreensBuilder::Build(*hud);
                                       }});
    return hud;
}

}  // namespace game
