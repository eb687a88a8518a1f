#pragma once
// The player's controller. Each frame it turns the on-screen joystick (or the
// keyboard, which wins) into a walking or running velocity relative to where
// the camera looks, and keeps the stamina running spends. Several times a
// second it scans what the player looks at, to arm the interact button, and
// what lies at the player's feet, to pick it up. NPCs hold the player still
// with its position lock or send it elsewhere with its teleport.
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRef.h"
#include "game/foundation/Peer.h"
#include "game/foundation/PeerCheck.h"
#include "game/foundation/TimerHandle.h"
#include "game/items/IPickUpSound.h"
#include "game/player/CameraController.h"
#include "game/player/Character.h"
#include "game/player/Controller.h"
#include "game/ports/IPlayerController.h"
#include "game/ports/IPlayerHud.h"

namespace game {

class PlayerController : public Controller, public IPlayerController, public INeedsPeers {
  public:
    // Scene fields.
    Peer<engine::IJoystick> joystick;
    // The run toggle and the interact button's targets.
    Peer<IPlayerHud> hud;
    engine::Ref<CameraController> cameraController;
    engine::ui::WidgetRef<engine::ui::Image> statminaBar;
    engine::Color staminaColor = engine::Color::white();             // running costs the usual
    engine::Color staminaMultiplyingColor = engine::Color::white();  // any other cost
    engine::ui::WidgetRef<engine::ui::Label> txtStamina;             // time left at the changed cost
    // Plays the pick-up clip for what the player picks up.
    Peer<IPickUpSound> pickUpSound;

    // Game time of the last stamina cost change; the principal reads it.
    float staminaMultiplierChangedTime = 0;

    // Only a controller publishes itself and its body, so these are its own.
    static Character* Player() { return static_cast<Character*>(IPlayerController::Player()); }
    static PlayerController* Instance() {
        return static_cast<PlayerController*>(IPlayerController::Instance());
    }

    float Stamina() const { return stamina_; }
    // Clamped to [0, MaxStamina]; the bar follows.
    void SetStamina(float value);
    void RegenStamina();
    // Running costs `multiplier` stamina per second for `duration` seconds;
    // a later call replaces an earlier one.
    void ChangeStatminaMultiplier(float multiplier, float duration) override;

    // Pins the player to `position` each frame; the zero vector releases the pin.
    void LockPosition(engine::Vector3 position) override { lockPosition = position; }
    bool IsLocking() const override { return lockPosition != engine::Vector3::zero(); }
    // Frees the player from every hold and puts it on the floor at `position`.
    void LockAndTeleport(engine::Vector3 position) override;
    ICameraController* Camera() const override { return cameraController.Get(); }
    float StaminaMultiplierChangedTime() const override { return staminaMultiplierChangedTime; }
    void TakeControls(const Controls& controls) override;
    void ReleaseJoystick(const engine::IJoystick* stick) override;
    engine::Vector3 Position() const override;
    engine::GameObject* Body() const override;

    void OnBinded() override;
    engine::Vector3 GetDirection() override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CheckPeers(PeerCheck& check) const override;

  private:
    bool IsRunning(engine::Vector3 moveDirection);
    void SetStaminaCostMultiplier(float multiplier);
    void ResetStaminaCost();
    void RefreshStaminaText(float duration);
    void SetStaminaText(const std::string& text);
    void OnOpenDoor();
    void CheckInteract();
    void CheckLoot();

    TimerHandle resetMultiplier;
    TimerHandle updateStaminaText;
    engine::Vector3 lockPosition;

    // Process-wide, as NPCs and items read the player between scenes.
    static inline float stamina_ = 0;
    static inline float doorOpenTime_ = 0;
    static inline float staminaCostMultiplier_ = 1;
};

}  // namespace game
