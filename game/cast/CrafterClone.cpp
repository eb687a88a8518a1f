/*
 * Each dart starts the next from its tween's completion callback, so RandomMove keeps itself going
 * without a timer until the life timer set in Start destroys the object. The copy turns to the
 * player as a dart begins, and the aim is measured from the player, not from the copy.
 */
#include "game/cast/CrafterClone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "game/foundation/Commons.h"
#include "game/ports/ICameraController.h"
#include "game/ports/IPlayerController.h"
#include "game/run/GlobalData.h"

namespace game {

using engine::Vector3;

void CrafterClone::Start() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    RandomMove();
    Commons::SetTimeout(
        this, [this] { engine::Destroy(&gameObject()); }, kLifeSeconds);
}

void CrafterClone::RandomMove() {
    const engine::Transform* player = IPlayerController::Transform();
    const ICameraController* camera = ICameraController::Instance();
    const engine::Transform* pivot = camera ? camera->target() : nullptr;
    // Leaving here starts no tween and so ends the chain: the copy stays put until its life runs
    // out.
    if (!player || !pivot) return;
    transform().LookAt(*player);
    // Half the time, and never over its own last whisper.
    if (engine::AudioSource* voice = audioSource.Get();
        voice && !voice->isPlaying() && engine::Random::Range(0, 10) <= 4)
        voice->Play();

    const Vector3 from = player->position();
    Vector3 aim = from + pivot->forward() * engine::Random::Range(kNearest, kFarthest) +
                  pivot->right() * engine::Random::Range(-kSideways, kSideways);
    const GlobalData* config = GlobalData::Instance();
    engine::RaycastHit hit;
    // The line starts at the player, so an aim behind an obstacle is pulled in to the point where
    // the view meets it.
    if (engine::Physics::Linecast(from, aim, hit, config ? config->npcVisionObstacleLayer : 0))
        aim = hit.point;

    // The time is drawn without regard to distance, so the speed differs from dart to dart.
    engine::Tweens::Move(transform(), aim, engine::Random::Range(kShortestDart, kLongestDart))
        ->OnComplete([this] { RandomMove(); });
}

}  // namespace game
