#pragma once
// A small room for the player's and the doors' tests: the run's configuration
// with the school's layer masks, walls, doors with a leaf, a hitbox and a
// trigger, and the player's body with its controller, view and look panel.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderers.h"
#include "game/player/CameraController.h"
#include "game/player/Character.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/PlayerController.h"
#include "game/ports/IPlayerHud.h"
#include "game/run/GameplayCore.h"
#include "game/scenes/SchoolLayers.h"
#include "game/widgets/DragComponent.h"
#include "game/world/Door.h"
#include "tests/game/support/RunFakes.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

// Vectors equal within `tolerance` on every axis, printing both when not.
inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                       float tolerance = 1e-3f) {
    const engine::Vector3 d = actual - expected;
    if (std::abs(d.x) <= tolerance && std::abs(d.y) <= tolerance && std::abs(d.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// A box of the given size centred at `centre`, on `layer`.
inline engine::GameObject* MakeBox(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                                   int layer = game::SchoolLayers::kWall) {
    engine::GameObject* go = engine::CreateGameObject(name);
    go->SetLayer(layer);
    go->transform().SetPosition(centre);
    go->AddComponent<engine::BoxCollider>(size);
    return go;
}

// Walks where the test says.
class ScriptedController : public game::Controller {
  public:
    engine::Vector3 wanted;
    int asked = 0;
    int binded = 0;
    engine::Vector3 GetDirection() override {
        ++asked;
        return wanted;
    }
    void OnBinded() override { ++binded; }
};

class FakeJoystick : public engine::Component, public engine::IJoystick {
  public:
    float Horizontal() const override { return h; }
    float Vertical() const override { return v; }
    float h = 0, v = 0;
};

class FakePlayerHud : public engine::Component, public game::IPlayerHud {
  public:
    bool IsRunning() const override { return running; }
    void OverrideInteractButton(const game::IInteractable* target) override { interactable = target; }
    void DectectInteractor(game::IItemInteractor* found) override { interactor = found; }
    bool running = false;
    const game::IInteractable* interactable = nullptr;
    game::IItemInteractor* interactor = nullptr;
};

struct PlayerRig {
    engine::GameObject* body = nullptr;
    engine::Rigidbody* rb = nullptr;
    game::Character* character = nullptr;
    game::PlayerController* controller = nullptr;  // null with a scripted controller
    ScriptedController* scripted = nullptr;
    engine::GameObject* pivot = nullptr;
    game::CameraController* camera = nullptr;
    game::DragComponent* drag = nullptr;
};

struct DoorRig {
    game::Door* door = nullptr;
    engine::GameObject* leaf = nullptr;
    engine::GameObject* hitbox = nullptr;
    engine::AudioSource* audio = nullptr;
};

class PlayerWorldTest : public EngineTest {
  protected:
    static constexpr engine::Vector3 kOpenLeaf{0, 90, 0};

    PlayerWorldTest() {
        auto design = std::make_shared<game::GameDesign>();
        MakeGlobalData(design);
        game::GlobalData* config = game::GlobalData::Instance();
        using namespace game::SchoolLayers;
        config->obstacleLayer = static_cast<int>(kObstacleMask);
        config->doorLayer = static_cast<int>(kDoorMask);
        config->interactLayer = static_cast<int>(kInteractMask);
        config->itemInteractorLayer = static_cast<int>(kItemInteractorMask);
        engine::Instantiate(engine::Prefab{
            "GameplayCore", [](engine::GameObject& go) { go.AddComponent<game::GameplayCore>(); }});
        Step(0.016f);
    }

    // A box of the given size centred at `centre`.
    engine::GameObject* Box(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                            int layer = game::SchoolLayers::kWall) {
        return MakeBox(name, centre, size, layer);
    }

    // A wall 3 high whose near face is the plane z = faceZ, seen from smaller z.
    engine::GameObject* WallAtZ(float faceZ, float fromX = -20, float toX = 20) {
        return Box("wall z", {(fromX + toX) / 2, 1.5f, faceZ + 0.1f}, {toX - fromX, 3, 0.2f});
    }
    // A wall whose near face is the plane x = faceX, seen from smaller x.
    engine::GameObject* WallAtX(float faceX, float fromZ = -20, float toZ = 20) {
        return Box("wall x", {faceX + 0.1f, 1.5f, (fromZ + toZ) / 2}, {0.2f, 3, toZ - fromZ});
    }

    // A one-leaf door across the corridor at z = `z` (hitbox face at z - 0.1),
    // with a trigger reaching 1.2 units to either side.
    DoorRig MakeDoor(float z, bool withTrigger = true) {
        DoorRig rig;
        engine::GameObject* root = Make("door");
        root->transform().SetPosition({0, 0, z});
        rig.leaf = Make("leaf", &root->transform());
        rig.hitbox = Make("hitbox", &root->transform());
        rig.hitbox->SetLayer(game::SchoolLayers::kDoor);
        rig.hitbox->transform().SetLocalPosition({0, 1.5f, 0});
        rig.hitbox->AddComponent<engine::BoxCollider>(engine::Vector3{2, 3, 0.2f});
        if (withTrigger) {
            // As the school builds it: the trigger on the door's own object.
            root->SetLayer(game::SchoolLayers::kDoorTrigger);
            auto* trigger = root->AddComponent<engine::BoxCollider>(engine::Vector3{2, 3, 2.4f});
            trigger->SetCenter({0, 1.5f, 0});
            trigger->SetTrigger(true);
        }
        rig.audio = root->AddComponent<engine::AudioSource>();
        rig.door = root->AddComponent<game::Door>();
        rig.door->doorHitbox = rig.hitbox;
        rig.door->closeDoorEulerAngle = {{rig.leaf, engine::Vector3::zero()}};
        rig.door->openDoorEulerAngle = {{rig.leaf, kOpenLeaf}};
        rig.door->audioSource = rig.audio;
        rig.door->openClip = engine::AudioClip::Silence("door_open", 0.3);
        rig.door->closeClip = engine::AudioClip::Silence("door_close", 0.3);
        return rig;
    }

    // The player as the game builds it, standing at `at` and looking along +z;
    // driven by a scripted controller unless `withPlayerController`.
    PlayerRig MakePlayer(engine::Vector3 at, bool withPlayerController = false) {
        game::PlayerParts parts = game::PlayerBuilder::Build(at, 0, game::SchoolLayers::kPlayer);
        PlayerRig rig;
        rig.body = parts.body;
        rig.rb = parts.body->GetComponent<engine::Rigidbody>();
        rig.character = parts.character;
        rig.pivot = parts.pivot;
        rig.camera = parts.camera;
        rig.drag = parts.drag;
        if (withPlayerController) {
            rig.controller = parts.controller;
        } else {
            engine::Destroy(parts.controller);
            rig.scripted = rig.body->AddComponent<ScriptedController>();
            rig.character->controller = rig.scripted;
        }
        return rig;
    }
};

}  // namespace testing_support
