#pragma once
// The real school (content/school.json, built by SchoolSceneBuilder) with what
// the chasers need on it, put together the way the game scene will: the
// configuration with the school's layer masks, the run core with the patrol
// graph and the office, the doors with their Door (and the office's
// LockedDoor), the player from PlayerBuilder, the head teacher, the principal
// and five more walkers on their start nodes. Shared by the integration tests
// and the AI benchmark; it builds into the engine's active scene.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderers.h"
#include "game/cast/Gorvo.h"
#include "game/cast/NpcPatrol.h"
#include "game/cast/Principal.h"
#include "game/content/GameContent.h"
#include "game/content/LevelLoader.h"
#include "game/player/PlayerBuilder.h"
#include "game/run/GameplayCore.h"
#include "game/run/GlobalData.h"
#include "game/run/PatrolNode.h"
#include "game/scenes/GameSceneAssembler.h"
#include "game/scenes/HallwayNpcBuilder.h"
#include "game/scenes/SchoolLayers.h"
#include "game/scenes/SchoolSceneBuilder.h"
#include "game/world/AlarmClock.h"
#include "game/world/Door.h"
#include "game/world/LockedDoor.h"

namespace ai_school {

// A classmate that only walks the patrol graph: what each of the school's
// walkers does when nothing else is going on.
class Wanderer : public game::NpcPatrol {
  protected:
    void OnLocked() override {}
};

struct AiSchoolScene {
    static constexpr float kPrincipalSpeed = 5;
    static constexpr float kWalkerSpeed = 4;

    std::unique_ptr<game::LevelData> level;  // the scene points into it
    std::unique_ptr<engine::AudioClipLibrary> clips;
    game::SchoolScene school;
    game::GameplayCore* core = nullptr;
    game::PlayerParts player;
    game::Gorvo* gorvo = nullptr;
    game::Principal* principal = nullptr;
    std::vector<game::NpcPatrol*> walkers;
    std::vector<game::Door*> doors;
    game::Door* officeDoor = nullptr;
    std::vector<game::LockedDoor*> locks;

    // The player stands on the spot of patrol node `playerNode`, looking
    // along `playerYaw`. False (with the reason on stderr) when the content
    // cannot be loaded or the node does not exist.
    bool Build(engine::Engine& engine, const std::string& playerNode, float playerYaw) {
        auto loaded = game::LevelLoader::LoadFile(game::LevelLoader::SchoolPath(), game::LevelRequirements{});
        auto sounds = engine::AudioClipLibrary::Load(game::GameContent::DefaultFolder() / "sounds");
        if (!loaded.ok() || !sounds.ok()) {
            std::fprintf(stderr, "%s\n", (!loaded.ok() ? loaded.error() : sounds.error()).message.c_str());
            return false;
        }
        level = std::make_unique<game::LevelData>(std::move(loaded).value());
        const int playerIndex = level->NodeIndex(playerNode);
        if (playerIndex < 0) {
            std::fprintf(stderr, "no patrol node %s for the player\n", playerNode.c_str());
            return false;
        }
        clips = std::make_unique<engine::AudioClipLibrary>(std::move(sounds).value());

        engine::Instantiate(engine::Prefab{"GlobalData", [](engine::GameObject& go) {
                                               auto* data = go.AddComponent<game::GlobalData>();
                                               data->gameDesign = std::make_shared<game::GameDesign>();
                                               data->uiDefine = std::make_shared<game::UIDefine>();
                                               data->itemDefine = std::make_shared<game::ItemDefine>();
                                               game::GameSceneAssembler::SetLayerMasks(*data);
                                           }});
        school = game::SchoolSceneBuilder::Build(engine, *level);
        AddRunCore();
        AddDoors();
        player = game::PlayerBuilder::Build(level->nodes[static_cast<size_t>(playerIndex)].position,
                                            playerYaw, game::SchoolLayers::kPlayer);
        AddGorvo();
        AddPrincipal();
        AddWalker(game::CharacterName::Playtime, "playtime");
        AddWalker(game::CharacterName::FirstPrize, "firstprize");
        AddWalker(game::CharacterName::Sweeper, "sweeper");
        AddWalker(game::CharacterName::Crafters, "crafters");
        AddWalker(game::CharacterName::Bean, "bean");
        // Everyone who meets the player is handed the player, as the game scene does.
        for (game::LockedDoor* lock : locks) lock->player.Set(player.controller);
        gorvo->player.Set(player.controller);
        gorvo->alarms.Set(&game::AlarmClock::RingingAlarms());
        principal->player.Set(player.controller);
        for (game::NpcPatrol* walker : walkers) walker->player.Set(player.controller);
        return school.hasNavMesh;
    }

    game::PatrolNode* Node(const std::string& id) const {
        const int index = level->NodeIndex(id);
        return index < 0 ? nullptr
                         : school.patrolNodes[static_cast<size_t>(index)]->GetComponent<game::PatrolNode>();
    }
    const game::LevelCharacter& Character(game::CharacterName name) const { return *level->Character(name); }

    // The game's own hallway cleaner and bully, on their places in the school.
    game::Sweeper* AddSweeper() { return game::HallwayNpcBuilder::AddSweeper(*level, school, nullptr); }
    game::Bully* AddBully() { return game::HallwayNpcBuilder::AddBully(*level, *clips, school, nullptr); }

  private:
    void AddRunCore() {
        engine::Instantiate(engine::Prefab{
            "GameplayCore", [this](engine::GameObject& go) {
                core = go.AddComponent<game::GameplayCore>();
                for (engine::GameObject* node : school.patrolNodes)
                    core->patrolNodes.emplace_back(node->GetComponent<game::PatrolNode>());
                core->roomPosition.Add(game::Room::PrincipalOffice, &school.office->gameObject());
                core->roomPosition.Load();
            }});
    }

    void AddDoors() {
        locks = game::GameSceneAssembler::AddDoors(*clips, school);
        for (const game::SchoolDoor& built : school.doors) {
            auto* door = built.root->GetComponent<game::Door>();
            doors.push_back(door);
            if (built.data->kind == game::DoorKind::Locked) officeDoor = door;
        }
    }

    // A walker's object: on the characters' layer with a body the player's
    // item ray can hit and door triggers feel (a body that only its transform
    // moves), a look and a route asker.
    engine::GameObject* Body(game::CharacterName name, const char* sprite) {
        engine::GameObject* go =
            engine::CreateGameObject(std::string(game::kCharacterNames[static_cast<size_t>(name)]));
        go->SetLayer(game::SchoolLayers::kCharacter);
        if (engine::Transform* start = school.characterStarts[static_cast<size_t>(name)])
            go->transform().SetPositionAndRotation(start->position(), start->rotation());
        go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::CapsuleCollider>(0.4f, 1.9f)->SetCenter({0, 0.95f, 0});
        go->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
        go->AddComponent<engine::PathFinder>();
        return go;
    }

    void AddGorvo() {
        engine::GameObject* go = Body(game::CharacterName::Gorvo, "gorvo");
        auto* animator = go->AddComponent<engine::Animator>();
        animator->AddState({"standing", 1.f, true});
        animator->AddState({"move", 0.5f, false});
        auto* voice = go->AddComponent<engine::AudioSource>();
        engine::GameObject* ruler = engine::CreateGameObject("Ruler", &go->transform());
        gorvo = go->AddComponent<game::Gorvo>();
        gorvo->animator = animator;
        gorvo->audioSource = voice;
        gorvo->greetingClip = clips->Get("gorvo_greeting");
        gorvo->slapClip = clips->Get("gorvo_slap");
        gorvo->ruler = ruler;
        gorvo->startNode = Node(Character(game::CharacterName::Gorvo).startNode);
    }

    void AddPrincipal() {
        engine::GameObject* go = Body(game::CharacterName::Principal, "principal");
        principal = go->AddComponent<game::Principal>();
        const game::LevelCharacter& c = Character(game::CharacterName::Principal);
        principal->SetStartNode(Node(c.startNode), c.lastNode.empty() ? nullptr : Node(c.lastNode));
        principal->SetSpeed(kPrincipalSpeed);
        principal->audioSource = go->AddComponent<engine::AudioSource>();
        principal->noRunning = clips->Get("principal_no_running");
        principal->noEnter = clips->Get("principal_no_entry");
        principal->noEat = clips->Get("principal_no_eating");
        principal->catched = clips->Get("principal_detention");
        for (size_t i = 0; i < school.doors.size(); ++i)
            if (school.doors[i].data->kind != game::DoorKind::Normal)
                principal->restrictDoor.emplace_back(doors[i]);
    }

    void AddWalker(game::CharacterName name, const char* sprite) {
        auto* walker = Body(name, sprite)->AddComponent<Wanderer>();
        const game::LevelCharacter& c = Character(name);
        walker->SetStartNode(Node(c.startNode), c.lastNode.empty() ? nullptr : Node(c.lastNode));
        walker->SetSpeed(kWalkerSpeed);
        walkers.push_back(walker);
    }
};

}  // namespace ai_school
