#pragma once
// What every character of the school is built on: a body on the characters'
// layer at the start spot the level gives it, a patrol start for the
// walkers, and a voice heard from where the character stands.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/cast/NpcPatrol.h"
#include "game/content/GameContent.h"
#include "game/run/GameplayCore.h"
#include "game/run/PatrolNode.h"
#include "game/scenes/SchoolScene.h"

namespace game::SchoolCharacters {

// A character's object, bare: on the characters' layer at its start spot,
// under `parent` (null for the scene root).
engine::GameObject* Body(const SchoolScene& school, CharacterName name, engine::Transform* parent);
// A walker: a body that door triggers feel and the player's item ray hits,
// its figure, and someone to ask for routes.
engine::GameObject* WalkerBody(const SchoolScene& school, CharacterName name, engine::Transform* parent);
// The node of the level with that id, or null.
PatrolNode* NodeOf(const LevelData& level, const SchoolScene& school, const std::string& id);
PatrolNode* NodeOf(const GameContent& content, const SchoolScene& school, const std::string& id);
// The level's start node (and the node it is taken to come from) for `name`.
void PlaceOnStartNode(NpcPatrol& walker, const GameContent& content, const SchoolScene& school,
                      CharacterName name);
// Puts `go` on the run's list a bought expulsion removes one from, when the
// level lets an expulsion remove this character.
void OfferForExpulsion(const GameContent& content, GameplayCore& run, CharacterName name,
                       engine::GameObject& go);
// How far the head teacher's voice and ruler carry.
inline constexpr float kHeadTeacherVoiceReach = 90;

// A voice that fades out `maxDistance` units away.
engine::AudioSource* AddVoice(engine::GameObject& go, float maxDistance);

}  // namespace game::SchoolCharacters
