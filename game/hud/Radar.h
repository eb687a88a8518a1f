#pragma once
// The radar: a round map of the school around the player, switched on for a
// while from the HUD's radar button. Each tracked character or object has a
// dot in its group's colour; a sweep line turns with game time and the
// player's marker in the middle turns with the view. The map itself is fixed
// to the world: +x to the right, +z up.
//
// The radar's screen (a widget on the HUD's canvas) shows while the radar's
// object is active. The dots are made once at start, one per tracked object,
// and cycled through a queue every physics step, so each object keeps its dot.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/ValueKeyPair.h"

namespace game {

class Radar : public engine::Component {
  public:
    // Key: the colour of the group's dots; Value: what the group tracks.
    using TrackedGroup = ValueKeyPair<engine::Color, std::vector<engine::Ref<engine::GameObject>>>;

    // World distance drawn at the radar's edge.
    float maxDistance = 50;
    // Radius of the disc in canvas units.
    float renderRadarRadius = 150;
    std::vector<TrackedGroup> trackingList;
    std::deque<engine::ui::WidgetRef<engine::ui::Image>> trackingDotQueue;
    engine::ui::WidgetRef<engine::ui::Image> trackingDotTemplate;
    engine::ui::WidgetRef<engine::ui::Image> radarRay;
    // Degrees per second of game time.
    float radarRotationSpeed = 1;
    engine::ui::WidgetRef<engine::ui::Image> playerDot;
    // The radar's screen; its canvas group carries the blink.
    engine::ui::WidgetRef<engine::ui::Widget> panel;

    // Blinks, fades out over 3 s of game time, switches the radar off, then
    // calls `callback` (if any).
    void BlinkThenDie(std::function<void()> callback);

    // Where the dot of something `offset` away from the player goes on the
    // disc: beyond `maxDistance` (measured in 3D) it sits on the edge; the
    // height difference is never drawn.
    static engine::Vector2 DotPosition(engine::Vector3 offset, float maxDistance, float radius);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    void SetAlpha(float alpha);
    float Alpha() const;
    engine::TweenPtr AlphaTo(float alpha, float seconds);

    engine::TweenPtr blink_;
};

}  // namespace game
