/*
 * Turns input into a walking or running velocity and keeps the stamina, the pin and the scans that
 * go with it. Character's Start leads to OnBinded, which fills the stamina, publishes the body and
 * starts the two scan timers. From then on Character's Update asks GetDirection for a velocity
 * each frame it is not held, and that call also spends or regains stamina through IsRunning.
 * Stamina, door delay and cost multiplier are static, so they outlive an instance until Start or
 * OnBinded sets them again.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/foundation/CommonMath.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/items/Inventory.h"
#include "game/items/ItemObject.h"
#include "game/run/GameDesign.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"

namespace game {

namespace {
constexpr float kInteractScanSeconds = 0.07f;
constexpr float kLootScanSeconds = 0.05f;
// Things an item can be used on are seen from farther than things to press.
constexpr float kItemInteractorReach = 5;
// A teleported player always lands on the floor.
constexpr float kFloorHeight = 0.1f;
}  // namespace

void PlayerController::Start() {
    instance_.Set(this);
    SignalHub::OnDoorOpenByPlayer.AddListener(this, &PlayerController::OnOpenDoor);
    // A door opened in an earlier scene says nothing about this one.
    doorOpenTime_ = 0;
    SetStaminaCostMultiplier(1);
    SetStaminaText("");
}

void PlayerController::OnDestroy() {
    // The hub is static and outlives this object, so the listener has to go before the controller
    // does.
    SignalHub::OnDoorOpenByPlayer.RemoveListener(this, &PlayerController::OnOpenDoor);
}

void PlayerController::CheckPeers(PeerCheck& check) const {
    check.Require(hud, "HUD");
    check.Require(pickUpSound, "pick-up sound");
}

void PlayerController::OnBinded() {
    SetStamina(GameDesign::Instance().MaxStamina);
    player_ = BindingCharacter();
    Commons::SetInterval(
        this, [this] { CheckInteract(); }, kInteractScanSeconds);
    Commons::SetInterval(
        this, [this] { CheckLoot(); }, kLootScanSeconds);
}

engine::Vector3 PlayerController::Position() const {
    const engine::Transform* t = Transform();
    return t ? t->position() : engine::Vector3::zero();
}

engine::GameObject* PlayerController::Body() const {
    Character* body = Player();
    return body ? &body->gameObject() : nullptr;
}

// Every stamina change goes through here, so the range and the bar stay in step; a maximum of zero
// shows an empty bar instead of dividing by it.
void PlayerController::SetStamina(float value) {
    const float max = GameDesign::Instance().MaxStamina;
    stamina_ = std::clamp(value, 0.f, max);
    if (engine::ui::Image* bar = statminaBar.Get()) bar->SetFillAmount(max > 0 ? stamina_ / max : 0);
}

void PlayerController::RegenStamina() {
    // Relies on the clamp in SetStamina to come down to MaxStamina.
    SetStamina(9999);
}

void PlayerController::SetStaminaCostMultiplier(float multiplier) {
    staminaCostMultiplier_ = multiplier;
    if (engine::ui::Image* bar = statminaBar.Get())
        bar->SetColor(multiplier != 1 ? staminaMultiplyingColor : staminaColor);
}

void PlayerController::SetStaminaText(const std::string& text) {
    if (engine::ui::Label* label = txtStamina.Get()) label->SetText(text);
}

engine::Vector3 PlayerController::GetDirection() {
    // Returning before IsRunning freezes stamina too: a player who is pinned, owes jumps or waits
    // at a door neither spends nor regains any.
    if (IsLocking() || GameplayCore::PlaytimeTimes() >= 1 || doorOpenTime_ > engine::Time::time())
        return engine::Vector3::zero();
    const CameraController* camera = cameraController.Get();
    const engine::Transform* pivot = camera ? camera->target() : nullptr;
    // Without a pivot the input is taken along the world axes.
    const engine::Quaternion view = pivot ? pivot->localRotation() : engine::Quaternion::identity();

    engine::Vector3 dir;
    if (const engine::IJoystick* stick = joystick.Get())
        dir = view * engine::Vector3{stick->Horizontal(), 0, stick->Vertical()};
    const engine::Vector3 keys{engine::Input::GetAxisRaw("Horizontal"), 0,
                               engine::Input::GetAxisRaw("Vertical")};
    if (keys != engine::Vector3::zero()) dir = view * keys;  // the keyboard wins
    // Two keys at once, or a stick pushed into its corner, walk no faster
    // than one key: only the direction changes.
    if (dir.SqrMagnitude() > 1) dir = dir.Normalized();

    isRunningCached_ = IsRunning(dir);
    const GameDesign& design = GameDesign::Instance();
    // A stick pushed halfway keeps its length of 0.5, so with a MoveSpeed of 4 this gives 2 units
    // per second.
    return dir * (isRunningCached_ ? design.RunSpeed : design.MoveSpeed);
}

// Must run once per frame, as each call books a whole deltaTime. Standing still regains 1 per
// second, walking changes nothing, and running costs the multiplier per second. At a multiplier of
// 0 running is free, but it still needs some stamina left to begin.
bool PlayerController::IsRunning(engine::Vector3 moveDirection) {
    const float dt = engine::Time::deltaTime();
    if (moveDirection == engine::Vector3::zero()) {
        SetStamina(stamina_ + dt);  // standing still gets the breath back
        return false;
    }
    if (hud && hud->IsRunning() && stamina_ > 0) {
        SetStamina(stamina_ - dt * staminaCostMultiplier_);
        return true;
    }
    return false;
}

void PlayerController::OnOpenDoor() {
    // Holds the end of the wait, not the moment of opening: opened at 12 with a delay of 0.5, the
    // player stands until 12.5.
    doorOpenTime_ = engine::Time::time() + GameDesign::Instance().DoorOpenDelay;
}

void PlayerController::ChangeStatminaMultiplier(float multiplier, float duration) {
    staminaMultiplierChangedTime = engine::Time::time();
    SetStaminaCostMultiplier(multiplier);
    // The earlier timeout would end the new effect too soon: 30 s started at 0 and again at 20
    // must last until 50, not 30.
    resetMultiplier.Cancel();
    resetMultiplier = Commons::SetTimeout(
        this, [this] { ResetStaminaCost(); }, duration);
    updateStaminaText.Cancel();
    updateStaminaText = Commons::SetIntervalCallFirst(
        this, [this, duration] { RefreshStaminaText(duration); }, 1);
}

void PlayerController::ResetStaminaCost() {
    SetStaminaCostMultiplier(1);
    SetStaminaText("");
    // Without this the next tick would write the countdown back over the cleared text.
    updateStaminaText.Cancel();
}

// Changed at 10 for 30 s, the text at 12.4 has 27.6 left and shows 28.
void PlayerController::RefreshStaminaText(float duration) {
    // Halves round to the even neighbour.
    const float left = std::nearbyint(staminaMultiplierChangedTime + duration - engine::Time::time());
    SetStaminaText("No consume for: " + std::to_string(static_cast<int>(left)) + "s");
}

void PlayerController::CheckInteract() {
    IPlayerHud* screen = hud.Get();
    const CameraController* camera = cameraController.Get();
    const GlobalData* config = GlobalData::Instance();
    if (!screen || !camera || !config) return;
    const engine::Transform& view = camera->transform();
    const float reach = GameDesign::Instance().InteractDistance;

    engine::RaycastHit hit;
    const IInteractable* target = nullptr;
    if (engine::Physics::Raycast(view.position(), view.forward(), hit, reach, config->interactLayer))
        target = hit.collider->gameObject().GetComponent<IInteractable>();
    // Passed on even when null, so the button does not keep a target the player has looked away
    // from.
    screen->OverrideInteractButton(target);

    IItemInteractor* interactor = nullptr;
    if (engine::Physics::Raycast(view.position(), view.forward(), hit, reach * kItemInteractorReach,
                                 config->itemInteractorLayer))
        interactor = hit.collider->gameObject().GetComponent<IItemInteractor>();
    screen->DectectInteractor(interactor);
}

void PlayerController::CheckLoot() {
    const engine::Vector3 feet = Position();
    // Already a squared distance, compared with another square: a value of 4 reaches 2 units.
    const float reach = GameDesign::Instance().SqrLootDistance;
    // Loot changes the list; the first pickup in reach is taken and the scan ends.
    for (const engine::Ref<ItemObject>& ref : Inventory::initedItemObject) {
        ItemObject* pickup = ref.Get();
        if (!pickup || CommonMath::SquareDistance(pickup->transform().position(), feet) >= reach) continue;
        Inventory::Loot(*pickup, pickUpSound.Get());
        return;
    }
}

void PlayerController::Update() {
    if (!IsLocking()) return;
    // Written again each frame, which undoes whatever movement happened since the last one.
    if (engine::Transform* t = Transform()) t->SetPosition(lockPosition);
}

void PlayerController::TakeControls(const Controls& controls) {
    hud.Set(controls.hud);
    // A null joystick leaves the present one in place, while the other controls are overwritten as
    // given.
    if (controls.joystick) joystick.Set(controls.joystick);
    statminaBar = controls.statminaBar;
    txtStamina = controls.txtStamina;
    staminaColor = controls.staminaColor;
    staminaMultiplyingColor = controls.staminaMultiplyingColor;
}

void PlayerController::ReleaseJoystick(const engine::IJoystick* stick) {
    // A stick that has already been replaced must not clear its successor.
    if (joystick.Get() == stick) joystick.Clear();
}

void PlayerController::LockAndTeleport(engine::Vector3 position) {
    if (Character* player = Player()) player->ForceUnlock();
    // The pin has to go as well, or the next Update would pull the player back from the new place.
    lockPosition = engine::Vector3::zero();
    if (engine::Transform* t = Transform()) t->SetPosition({position.x, kFloorHeight, position.z});
}

}  // namespace game
