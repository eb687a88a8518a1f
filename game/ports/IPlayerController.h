#pragma once
// The player's controller as the other features reach it: the body it drives
// (read by almost every NPC), whether it ran, the holds NPCs put on it, and
// the controls the HUD hands it. The controller publishes itself when it
// starts and its body when it is bound; the body stays for the whole process,
// as NPCs and items read the player between scenes.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/MovingObject.h"
#include "game/foundation/Peer.h"
#include "game/ports/ICameraController.h"
#include "game/ports/IPlayer.h"
#include "game/ports/IPlayerHud.h"

namespace game {

class IPlayerController : public IPlayer {
  public:
    // The HUD, and its widgets the controller walks by and shows its stamina on.
    struct Controls {
        IPlayerHud* hud = nullptr;              // the run toggle, the interact button's targets
        engine::IJoystick* joystick = nullptr;  // null keeps the one it has
        engine::ui::WidgetRef<engine::ui::Image> statminaBar;
        engine::ui::WidgetRef<engine::ui::Label> txtStamina;
        engine::Color staminaColor;             // running costs the usual
        engine::Color staminaMultiplyingColor;  // any other cost
    };

    // The scene's controller once it has started; null before and once it is gone.
    static IPlayerController* Instance() { return instance_.Get(); }
    // The player's body, once a controller was bound to one.
    static MovingObject* Player() { return player_.Get(); }
    // The player's transform, or null without a player.
    static engine::Transform* Transform() {
        MovingObject* player = Player();
        return player ? &player->transform() : nullptr;
    }
    // Whether the player ran in the last frame its movement input was read.
    static bool IsRunningCached() { return isRunningCached_; }

    // The view the player walks by, or null.
    virtual ICameraController* Camera() const = 0;
    // Game time of the last stamina cost change; 0 while it never changed.
    virtual float StaminaMultiplierChangedTime() const = 0;
    // Pins the player to `position` each frame; the zero vector releases the pin.
    virtual void LockPosition(engine::Vector3 position) = 0;
    // Frees the player from every hold and puts it on the floor at `position`.
    virtual void LockAndTeleport(engine::Vector3 position) = 0;

    virtual void TakeControls(const Controls& controls) = 0;
    // Lets go of `joystick` if it is the one walked by.
    virtual void ReleaseJoystick(const engine::IJoystick* joystick) = 0;

  protected:
    static inline Peer<IPlayerController> instance_;
    static inline engine::Ref<MovingObject> player_;
    static inline bool isRunningCached_ = false;
};

}  // namespace game
