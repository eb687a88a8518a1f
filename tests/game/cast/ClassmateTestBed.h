#pragma once
// The walkers' hallway (see NpcPatrolTestBed.h) with what Playtime and
// FirstPrize meet there: the school's layer masks, the real player (body,
// controller, view pivot and camera) with the ear on the camera, and a
// listening device that writes down every line heard, in order.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/PlayerBuilder.h"
#include "game/ports/IPlayerHud.h"
#include "game/scenes/GameSceneAssembler.h"
#include "game/scenes/SchoolLayers.h"
#include "tests/game/cast/NpcPatrolTestBed.h"
#include "tests/game/player/PlayerTestWorld.h"

namespace testing_support {

// Every clip that starts to sound, by name, in the order heard.
class HeardLines : public engine::AudioDevice {
  public:
    explicit HeardLines(std::shared_ptr<std::vector<std::string>> heard) : heard_(std::move(heard)) {}
    void Submit(std::span<const engine::AudioVoice> voices) override {
        for (const engine::AudioVoice& voice : voices)
            if (voice.clip && started_.insert(voice.id).second) heard_->push_back(voice.clip->name());
    }

  private:
    std::shared_ptr<std::vector<std::string>> heard_;
    std::set<uint64_t> started_;
};

class ClassmateTestBed : public WalkerTestBed {
  protected:
    ClassmateTestBed() {
        game::GlobalData* config = MakeGlobalData();
        game::GameSceneAssembler::SetLayerMasks(*config);
        game::GameplayCore::Clear();
        game::GameplayCore::ForgetJumpForTests();
        hud = Make("hud")->AddComponent<FakePlayerHud>();
        // Up the side corridor, out of everyone's way until a test puts the player somewhere.
        player = game::PlayerBuilder::Build({22, 0, 10}, 0, game::SchoolLayers::kPlayer);
        player.controller->hud.Set(hud);
        player.camera->gameObject().AddComponent<engine::AudioListener>();
        engine::AudioSystem::Current().SetDevice(std::make_unique<HeardLines>(heard));
        for (const char* name :
             {"playtime_play", "playtime_sad", "playtime_jump_1", "playtime_jump_2", "playtime_jump_3",
              "playtime_jump_4", "playtime_jump_5", "firstprize_see", "firstprize_come", "firstprize_hug"})
            clips.Add(engine::AudioClip::Silence(name, 0.5));
    }
    ~ClassmateTestBed() override {
        engine::Time::SetTimeScale(1);
        game::GameplayCore::Clear();
    }

    engine::GameObject* Wall(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                             int layer = game::SchoolLayers::kWall) {
        return MakeBox(name, centre, size, layer);
    }
    void PutPlayer(engine::Vector3 at) { player.body->transform().SetPosition(at); }
    engine::Vector3 PlayerAt() const { return player.body->transform().position(); }
    engine::Vector3 ViewForward() const { return player.pivot->transform().forward(); }
    // What the player asks to walk: the keyboard's W for a frame.
    engine::Vector3 WalkWanted() {
        eng().input().SetKey(engine::Key::W, true);
        const engine::Vector3 wanted = player.controller->GetDirection();
        eng().input().SetKey(engine::Key::W, false);
        return wanted;
    }
    void Heard(std::vector<std::string> lines) { EXPECT_EQ(*heard, lines); }

    FakePlayerHud* hud = nullptr;
    game::PlayerParts player;
    engine::AudioClipLibrary clips;
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

}  // namespace testing_support
