#include "game/player/Character.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/foundation/CarriedBy.h"
#include "game/foundation/Commons.h"
#include "game/player/CameraController.h"
#include "game/ports/IDoor.h"
#include "game/run/GameDesign.h"
#include "game/run/GlobalData.h"

namespace game {

namespace {
// The movement ray leaves from chest height, above low kerbs and thresholds.
constexpr engine::Vector3 kRayLift{0, 1, 0};
constexpr int kAttempts = 2;

struct Masks {
    int obstacle = 0;
    int door = 0;
};
Masks LayerMasks() {
    const GlobalData* config = GlobalData::Instance();
    return config ? Masks{config->obstacleLayer, config->doorLayer} : Masks{};
}
}  // namespace

void Character::Start() {
    if (Controller* c = controller.Get()) c->Binding(this);
    Commons::LateFixedUpdate(this, [this] { CheckCollision(); });
}

void Character::Update() {
    if (const engine::Transform* holder = LockToTarget()) {
        CarriedBy::Follow(*this, *holder);
        return;
    }
    Controller* c = controller.Get();
    move = c ? c->GetDirection() : engine::Vector3::zero();
    Move();
}

void Character::Move() {
    if (move == engine::Vector3::zero()) {
        SetVelocity(engine::Vector3::zero());
        return;
    }
    const Masks masks = LayerMasks();
    const float reach = GameDesign::Instance().ObstacleDistance;
    const engine::Vector3 origin = transform().position() + kRayLift;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin, move, hit, reach, masks.obstacle | masks.door)) {
            SetVelocity(move * speed);
            return;
        }
        engine::GameObject& blocker = hit.collider->gameObject();
        if (Commons::Equal(masks.door, blocker.layer())) {
            // Never slide along a door: stop short of it and ask it to open.
            Stop();
            if (IDoor* door = blocker.GetComponentInParent<IDoor>()) door->TryOpenDoor(&gameObject());
            return;
        }
        if (attempt == kAttempts) {
            Stop();  // a second obstacle while sliding: a corner
            return;
        }
        // Slide along the wall at the same speed; a sloped face gives a shorter slide.
        engine::Vector3 along = engine::Vector3::Cross(engine::Vector3::up(), hit.normal);
        if (engine::Vector3::Dot(along, move) <= 0) along = -along;
        move = along * move.Magnitude();
    }
}

void Character::Stop() {
    SetVelocity(engine::Vector3::zero());
    move = engine::Vector3::zero();
}

void Character::SetVelocity(engine::Vector3 velocity) {
    if (engine::Rigidbody* body = rb.Get()) body->SetVelocity(velocity);
}

// Leaves every nearby obstacle ObstacleDistance away horizontally; pushes
// from several obstacles add up and the height never changes.
void Character::CheckCollision() {
    const GameDesign& design = GameDesign::Instance();
    const engine::Vector3 position = transform().position();
    engine::Physics::OverlapSphereNonAlloc(position, design.SubObstacleDistance, nearby,
                                           LayerMasks().obstacle);
    engine::Vector3 push;
    for (const engine::Collider* obstacle : nearby) {
        if (&obstacle->gameObject() == &gameObject()) continue;
        const engine::Vector3 closest = obstacle->ClosestPoint(position);
        const engine::Vector3 away{position.x - closest.x, 0, position.z - closest.z};
        const float r = away.Magnitude();
        const engine::Vector3 direction = r > 1e-5f ? away / r : engine::Vector3::zero();
        push += direction * (design.ObstacleDistance - r);
    }
    if (push == engine::Vector3::zero()) return;
    SetVelocity(engine::Vector3::zero());
    transform().SetPosition(position + push);
}

// The view turns the way the holder takes the player, which is where they
// are going. Turned to the holder, held in front of it, the view would be
// nothing but the holder's body a step away.
void Character::OnLocked() {
    CameraController* camera = CameraController::Instance();
    const engine::Transform* holder = LockToTarget();
    if (!camera || !holder || !camera->target()) return;
    camera->DoLookAt(camera->target()->position() + holder->forward());
}

}  // namespace game
