/*
 * Runs the toilet man as a loop of timers that the first SignalHub::OnWrong sets going. ResetState
 * shows him and starts polling CheckPlayer; a clear sight line leads to Interact, which ends the
 * polling and schedules Quit and, the first time, GiveGift. Quit hides him and schedules
 * ResetState, which closes the loop. His body, voice and animator are tested before use, so the
 * loop also turns without them.
 */
#include "game/cast/ToiletMan.h"

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/cast/SightLine.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/items/Inventory.h"
#include "game/ports/IPlayerController.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"
#include "game/services/ServiceManager.h"

namespace game {

using engine::Vector3;

namespace {

// Falls back to the shared ItemDefine when there is no GlobalData or it carries no catalogue.
const ItemDefine& Catalogue() {
    const GlobalData* config = GlobalData::Instance();
    return config && config->itemDefine ? *config->itemDefine : ItemDefine::Instance();
}

}  // namespace

const Item* ToiletMan::PickGift() {
    const ItemDefine& catalogue = Catalogue();
    const std::set<ItemIdentity> held = Inventory::GetAllItemUniqueKey();
    std::vector<const Item*> choice;
    // With 4 held kinds every item here qualifies, new or held; with 5 only the held ones do, so
    // the gift never opens a sixth kind.
    for (const auto& [id, item] : catalogue.itemDefines)
        if (item && (held.size() < kHeldKindsForMore || held.contains(id))) choice.push_back(item.get());
    if (choice.empty()) return nullptr;
    return choice[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choice.size())))];
}

void ToiletMan::Start() {
    SignalHub::OnWrong.AddListener(this, &ToiletMan::ResetState);
}

void ToiletMan::OnDestroy() {
    SignalHub::OnWrong.RemoveListener(this, &ToiletMan::ResetState);
}

void ToiletMan::ResetState() {
    // Only the first wrong answer wakes him; after that he comes back on his own.
    SignalHub::OnWrong.RemoveListener(this, &ToiletMan::ResetState);
    awake = true;
    if (engine::GameObject* look = body.Get()) look->SetActive(true);
    Commons::SetInterval(
        this, [this] { CheckPlayer(); }, kCheckInterval);
    if (engine::AudioSource* voice = audioSource.Get()) voice->Play();
    Animate(wait);
}

void ToiletMan::CheckPlayer() {
    // Starts at 0, so nothing holds back the first poll after he wakes.
    if (engine::Time::time() < nextCheckTime) return;
    const engine::Transform* player = IPlayerController::Transform();
    const engine::GameObject* eye = rayPoint.Get();
    if (!player) return;
    const Vector3 from = eye ? eye->transform().position() : transform().position();
    if (SightLine::IsClear(from, player->position())) Interact();
}

void ToiletMan::Interact() {
    nextCheckTime = engine::Time::time() + kAwaySeconds;
    Animate(interact);
    if (engine::AudioSource* voice = audioSource.Get()) {
        voice->Stop();
        if (interactClip) voice->PlayOneShot(interactClip);
    }
    // Ends the polling, so one sighting makes one meeting. It has to come before the timeouts
    // below, which it would otherwise cancel too.
    Commons::CancelAllTimers(this);
    Commons::SetTimeout(
        this, [this] { Quit(); }, kMeetingSeconds);
    ServiceManager::TryLog("toiletman_meet");
    if (isInteracted) return;
    isInteracted = true;
    // The throw at 3 s comes before Quit at 3.5 s; the flight of 0.7 s ends at 3.7 s, when he is
    // already leaving.
    Commons::SetTimeout(
        this, [this] { GiveGift(); }, kGiftDelay);
}

void ToiletMan::Quit() {
    Animate(quit);
    if (engine::AudioSource* voice = audioSource.Get(); voice && quitClip) voice->PlayOneShot(quitClip);
    // Gone once the leaving is played out; the clip plays on where he stood.
    const engine::Animator* player = animator.Get();
    const float leaving = player ? player->LengthOf(quit) : 0;
    Commons::SetTimeout(
        this,
        [this] {
            if (engine::GameObject* look = body.Get()) look->SetActive(false);
        },
        leaving);
    // Counted from the leaving, so he is back 3.5 + 50 = 53.5 s after the greeting. The wait in
    // nextCheckTime ends at 50 s and no longer blocks him then.
    Commons::SetTimeout(
        this, [this] { ResetState(); }, kAwaySeconds);
}

void ToiletMan::GiveGift() {
    const Item* gift = PickGift();
    const engine::Transform* player = IPlayerController::Transform();
    if (!gift || !player) return;
    // The target is fixed at the throw. A player who walks on still gets the item, as no distance
    // is tested on landing.
    const Vector3 end = player->position() + Vector3::up() * kGiftLift;
    if (!gift->model.build) {
        Inventory::LootItem(*gift, pickUpSound.Get());
        return;
    }
    engine::GameObject* copy = engine::Instantiate(
        gift->model, transform().position() + Vector3::up() * kGiftLift, engine::Quaternion());
    engine::Tweens::Jump(copy->transform(), end, kGiftArcHeight, kGiftFlightSeconds)
        ->OnComplete([gift, copy, sound = pickUpSound] {
            Inventory::LootItem(*gift, sound.Get());
            engine::Destroy(copy);
        });
}

void ToiletMan::Animate(const std::string& state) {
    if (engine::Animator* player = animator.Get()) player->CrossFade(state, kBlendSeconds);
}

}  // namespace game
