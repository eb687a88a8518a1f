/*
 * A repeating search goes through the registry of walkers and hands the first fitting one to Spit,
 * which starts a timer that keeps him facing it, the blob's flight and a delayed slow-down. The
 * handle in focus doubles as the busy flag: FindTarget does nothing until the slow-down callback
 * has emptied it.
 */
#include "game/cast/Bean.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/cast/SightLine.h"
#include "game/foundation/CommonMath.h"
#include "game/foundation/Commons.h"
#include "game/foundation/SignalHub.h"
#include "game/ports/IPlayerController.h"
#include "game/run/GameDesign.h"
#include "game/services/ServiceManager.h"

namespace game {

using engine::Vector3;

void Bean::OnStart() {
    Commons::SetInterval(
        this, [this] { FindTarget(); }, kSearchInterval);
}

void Bean::FindTarget() {
    if (IsSpitting()) return;
    // Already squared, so it is compared with SquareDistance without a root.
    const float range = GameDesign::Instance().SqrBeanSpitRange;
    // A copy: the gum he throws may wake new objects.
    const std::vector<MovingObject*> walkers = MovingObject::signedEntities();
    for (MovingObject* walker : walkers) {
        if (walker == this) continue;
        // A walker switched off (expelled, or gone for the run) is not in the school.
        if (!walker->gameObject().activeInHierarchy()) continue;
        if (walker->IsDebuffedBy(this)) continue;
        // The cheap test first; either failing skips the walker.
        if (CommonMath::SquareDistance(Position(), walker->Position()) >= range) continue;
        if (!SightLine::IsClear(Position(), walker->Position())) continue;
        Spit(*walker);
        // One target a search, by registry order and not by nearness.
        return;
    }
}

void Bean::Spit(MovingObject& target) {
    if (&target == IPlayerController::Player()) {
        if (engine::AudioSource* voice = audioSource.Get(); voice && spit) voice->PlayOneShot(spit);
        SignalHub::OnPlayerGotGumed.Invoke();
        Commons::SetTimeout(
            this, [] { ServiceManager::TryLog("bean_meet"); }, kMeetLogDelay);
    }

    // The target may be destroyed before the timers fire. Both callbacks then find null in the
    // Ref, and the second still ends the spit.
    engine::Ref<MovingObject> victim(&target);
    isAutoLookat = false;
    focus = Commons::SetInterval(
        this,
        [this, victim] {
            // He keeps facing it as he walks on, upright whatever its height.
            if (const MovingObject* v = victim.Get())
                transform().LookAt({v->Position().x, Position().y, v->Position().z});
        },
        kFaceInterval);
    // The aim is fixed here and does not follow the target. The blob is gone after 0.2 s; the
    // slow-down comes by its own timer at 0.5 s.
    ThrowGum(target.Position() + Vector3::up() * kGumTargetLift);

    Commons::SetTimeout(
        this,
        [this, victim] {
            // Passing this names him as the source, which FindTarget asks about through
            // IsDebuffedBy.
            if (MovingObject* v = victim.Get()) v->DebuffSpeed(kSlowDivide, kSlowSeconds, this);
            focus.Cancel();
            focus = TimerHandle();
            isAutoLookat = true;
        },
        kStickDelay);
}

void Bean::ThrowGum(Vector3 at) {
    // Without a template no blob flies, but Spit still slows the target.
    if (!gumTemplate.build) return;
    engine::GameObject* gum =
        engine::Instantiate(gumTemplate, Position() + Vector3::up() * kGumLift, engine::Quaternion());
    engine::Tweens::Move(gum->transform(), at, kGumFlightSeconds)->OnComplete([gum] {
        engine::Destroy(gum);
    });
}

}  // namespace game
