/*
 * Creates the objects the school's characters are made of and ties them to the level's data. Body
 * makes the bare object and WalkerBody builds on it; the patrol start, the voice and the place on
 * the expulsion list are separate steps for the caller. Start spots and patrol nodes are read from
 * the SchoolScene, so it has to be filled before any of this runs.
 */
#include "game/scenes/SchoolCharacters.h"

#include <algorithm>

#include "engine/nav/PathFinder.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/scenes/SchoolLayers.h"
#include "game/scenes/figures/CharacterFigures.h"

namespace game::SchoolCharacters {

engine::GameObject* Body(const SchoolScene& school, CharacterName name, engine::Transform* parent) {
    engine::GameObject* go =
        engine::CreateGameObject(std::string(kCharacterNames[static_cast<size_t>(name)]), parent);
    go->SetLayer(SchoolLayers::kCharacter);
    // A null start leaves the object at the pose it was created with.
    if (engine::Transform* start = school.characterStarts[static_cast<size_t>(name)])
        go->transform().SetPositionAndRotation(start->position(), start->rotation());
    return go;
}

engine::GameObject* WalkerBody(const SchoolScene& school, CharacterName name, engine::Transform* parent) {
    engine::GameObject* go = Body(school, name, parent);
    go->AddComponent<engine::Rigidbody>();
    // The centre is half of the 1.9 height, so the capsule stands on the object's origin instead
    // of sinking into the floor.
    go->AddComponent<engine::CapsuleCollider>(0.4f, 1.9f)->SetCenter({0, 0.95f, 0});
    CharacterFigures::Attach(*go, name);
    go->AddComponent<engine::PathFinder>();
    return go;
}

PatrolNode* NodeOf(const LevelData& level, const SchoolScene& school, const std::string& id) {
    const int index = level.NodeIndex(id);
    // Relies on patrolNodes being index-aligned with the level's nodes; a negative index means the
    // id is unknown.
    return index < 0 ? nullptr : school.patrolNodes[static_cast<size_t>(index)]->GetComponent<PatrolNode>();
}

PatrolNode* NodeOf(const GameContent& content, const SchoolScene& school, const std::string& id) {
    return NodeOf(*content.level, school, id);
}

void PlaceOnStartNode(NpcPatrol& walker, const GameContent& content, const SchoolScene& school,
                      CharacterName name) {
    const LevelCharacter* c = content.level->Character(name);
    if (!c) return;
    // An empty lastNode is not looked up: the walker gets null as the node it came from.
    walker.SetStartNode(NodeOf(content, school, c->startNode),
                        c->lastNode.empty() ? nullptr : NodeOf(content, school, c->lastNode));
}

void OfferForExpulsion(const GameContent& content, GameplayCore& run, CharacterName name,
                       engine::GameObject& go) {
    const std::vector<CharacterName>& list = content.level->expulsion;
    if (std::find(list.begin(), list.end(), name) != list.end()) run.expulsionableList.emplace_back(&go);
}

engine::AudioSource* AddVoice(engine::GameObject& go, float maxDistance) {
    auto* voice = go.AddComponent<engine::AudioSource>();
    voice->SetSpatialBlend(1);
    voice->SetMaxDistance(maxDistance);
    return voice;
}

}  // namespace game::SchoolCharacters
