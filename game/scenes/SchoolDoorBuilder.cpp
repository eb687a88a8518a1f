/*
 * Turns each LevelDoor into a small tree of objects under one "Doors" group and returns a
 * SchoolDoor for each, in the level's order, with pointers to its parts. The root carries the
 * trigger; the hitbox, leaves, frame and any detention bar are its children, placed in its own
 * space, so the door's position and facing are set once, on the root.
 */
#include "game/scenes/SchoolDoorBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "game/scenes/DoorLooks.h"
#include "game/scenes/SchoolLayers.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// A box standing on the threshold, centred in the doorway.
engine::BoxCollider* Volume(const char* name, engine::Transform& parent, Vector3 size, int layer) {
    // Lifted by half its height so that the box stands on the threshold: a size.y of 3 puts the
    // centre at 1.5.
    GameObject* object = engine::CreateGameObject(name, &parent);
    object->transform().SetLocalPosition({0, size.y / 2, 0});
    object->SetLayer(layer);
    auto* box = object->AddComponent<engine::BoxCollider>(size);
    box->SetStatic(true);
    return box;
}

engine::Transform* Leaf(const LevelDoor& door, const LevelDoorLeaf& data, std::size_t index,
                        engine::Transform& parent) {
    GameObject* pivot = engine::CreateGameObject("Leaf " + std::to_string(index), &parent);
    pivot->transform().SetLocalPosition(data.hinge);
    pivot->transform().SetLocalEulerAngles(data.closedEuler);
    // The panel reaches from the hinge towards the middle of the doorway.
    float towardsMiddle = data.hinge.x < 0 ? 1.f : -1.f;
    // A hinge at x -0.6 gives 1 and one at 0.6 gives -1; a hinge at exactly 0 also counts as the
    // right side. The colour tells a normal door from the other kinds.
    DoorLooks::Leaf(*pivot, data.width, door.height, SchoolDoorBuilder::kLeafThickness, towardsMiddle,
                    door.kind == DoorKind::Normal ? engine::Color(0.45f, 0.33f, 0.22f)
                                                  : engine::Color(0.3f, 0.12f, 0.1f));
    return &pivot->transform();
}

}  // namespace

std::vector<SchoolDoor> SchoolDoorBuilder::Build(const LevelData& level, engine::Transform& root) {
    engine::Transform& group = engine::CreateGameObject("Doors", &root)->transform();
    std::vector<SchoolDoor> doors;
    doors.reserve(level.doors.size());
    for (const LevelDoor& data : level.doors) {
        SchoolDoor door;
        // Points into level.doors, so the level must outlive the returned list and its doors must
        // not be moved or resized meanwhile.
        door.data = &data;
        door.root = engine::CreateGameObject(data.id, &group);
        door.root->transform().SetPositionAndRotation(data.position,
                                                      engine::Quaternion::Euler(0, data.facing, 0));
        // The trigger sits on the root itself: trigger hooks reach the
        // components of the collider's own object, and the Door goes there.
        door.root->SetLayer(SchoolLayers::kDoorTrigger);
        auto* trigger = door.root->AddComponent<engine::BoxCollider>(data.triggerSize);
        // The centre is raised instead of the root, which has to stay at floor height for the
        // children hung from it.
        trigger->SetCenter({0, data.triggerSize.y / 2, 0});
        trigger->SetTrigger(true);
        trigger->SetStatic(true);
        door.hitbox =
            &Volume("Hitbox", door.root->transform(), data.hitboxSize, SchoolLayers::kDoor)->gameObject();
        for (std::size_t i = 0; i < data.leaves.size(); ++i)
            door.leaves.push_back(Leaf(data, data.leaves[i], i, door.root->transform()));
        DoorLooks::Frame(*engine::CreateGameObject("Frame", &door.root->transform()), data.width,
                         data.height);
        if (data.kind == DoorKind::Locked) {
            // Off until a detention starts; LockedDoor switches it.
            engine::BoxCollider* bar =
                Volume("DetentionBar", door.root->transform(), data.hitboxSize, SchoolLayers::kDoor);
            // Only the collider is disabled; the object stays in place, filling the same box as
            // the hitbox.
            bar->SetEnabled(false);
            door.detentionBar = &bar->gameObject();
        }
        doors.push_back(door);
    }
    return doors;
}

}  // namespace game
