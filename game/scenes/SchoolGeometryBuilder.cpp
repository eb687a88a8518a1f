#include "game/scenes/SchoolGeometryBuilder.h"

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderers.h"
#include "game/scenes/FurnitureLooks.h"
#include "game/scenes/SchoolLayers.h"

namespace game {

using engine::Color;
using engine::GameObject;

namespace {

// For the colour literals below: the result of FromHex is dereferenced without a test, so the
// string must be one it can parse.
Color Hex(const char* hex) {
    return *Color::FromHex(hex);
}

// A solid box that never moves, at the box's centre and turned by its yaw, on `layer`.
GameObject* AddSolid(const std::string& name, const LevelBox& box, engine::Transform& parent, int layer) {
    GameObject* object = engine::CreateGameObject(name, &parent);
    // This is a world pose, so the level's centres are world coordinates and do not shift with the
    // parent group.
    object->transform().SetPositionAndRotation(box.center, engine::Quaternion::Euler(0, box.yaw, 0));
    object->SetLayer(layer);
    object->AddComponent<engine::BoxCollider>(box.size)->SetStatic(true);
    return object;
}

// The same, drawn with the given look.
GameObject* AddBox(const std::string& name, const LevelBox& box, engine::Transform& parent, int layer,
                   const char* material, Color colour) {
    GameObject* object = AddSolid(name, box, parent, layer);
    auto* look = object->AddComponent<engine::MeshRenderer>();
    // The look takes the same size as the collider, so what is seen is also what blocks.
    look->size = box.size;
    look->material = material;
    look->color = colour;
    look->SetStatic(true);
    return object;
}

// There is no default case, so a compiler that warns about unhandled enum values can point at a
// new kind; until it gets a case it is drawn white.
Color ColourOf(FurnitureKind kind) {
    switch (kind) {
        case FurnitureKind::Desk:
            return Hex("#8A6A45");
        case FurnitureKind::TeacherDesk:
            return Hex("#5E4028");
        case FurnitureKind::Table:
            return Hex("#9A8060");
        case FurnitureKind::Locker:
            return Hex("#46606E");
        case FurnitureKind::Shelf:
            return Hex("#6B4E33");
        case FurnitureKind::Counter:
            return Hex("#8C9090");
        case FurnitureKind::Stall:
            return Hex("#7C8A7A");
        case FurnitureKind::Bench:
            return Hex("#7A5A3A");
    }
    return Color::white();
}

// Where a piece's user is, as a direction in the piece's own space: a desk's
// pupil sits on the side away from the room's teacher's desk; anything else
// opens towards the middle of the room it stands in.
engine::Vector3 FacingOf(const LevelData& level, const LevelFurniture& piece) {
    const engine::Vector3 at = piece.box.center;
    engine::Vector3 towards;
    const LevelRoom* in = nullptr;
    for (const LevelRoom& room : level.rooms) {
        const engine::Vector3 d = at - room.bounds.center;
        if (std::abs(d.x) <= room.bounds.size.x / 2 && std::abs(d.z) <= room.bounds.size.z / 2) in = &room;
    }
    if (in) towards = in->bounds.center - at;
    if (piece.kind == FurnitureKind::Desk) {
        float nearest = 1e9f;
        for (const LevelFurniture& other : level.furniture) {
            if (other.kind != FurnitureKind::TeacherDesk) continue;
            const engine::Vector3 d = at - other.box.center;
            const float distance = d.x * d.x + d.z * d.z;
            if (distance < nearest) {
                nearest = distance;
                towards = d;
            }
        }
    }
    towards.y = 0;
    return engine::Quaternion::Euler(0, -piece.box.yaw, 0) * towards;
}

// Floors take the colour of the room they lie in: worn linoleum in the
// hallways, boards in the classrooms, tiles in the toilets.
Color FloorColour(const LevelData& level, const LevelBox& floor) {
    for (const LevelRoom& room : level.rooms) {
        engine::Vector3 d = floor.center - room.bounds.center;
        // Only x and z count, and the bounds are taken as unturned. The edge belongs to the room:
        // one centred at x 20 and 10 wide takes floor centres from 15 to 25. Where rooms overlap,
        // the first in the level's list wins.
        if (std::abs(d.x) > room.bounds.size.x / 2 || std::abs(d.z) > room.bounds.size.z / 2) continue;
        switch (room.kind) {
            case RoomKind::Hall:
                return Hex("#4F4B44");
            case RoomKind::Toilet:
                return Hex("#7E8C88");
            case RoomKind::Gym:
                return Hex("#8A6B3E");
            case RoomKind::Office:
            case RoomKind::Faculty:
                return Hex("#5A2E2A");
            default:
                return Hex("#6E5C46");
        }
    }
    // A floor whose centre lies in no room gets the hallway colour.
    return Hex("#4F4B44");
}

}  // namespace

void SchoolGeometryBuilder::Build(const LevelData& level, engine::Transform& root) {
    engine::Transform& walls = engine::CreateGameObject("Walls", &root)->transform();
    for (std::size_t i = 0; i < level.walls.size(); ++i)
        AddBox("Wall " + std::to_string(i), level.walls[i], walls, SchoolLayers::kWall, "wall",
               Hex("#6F8577"));

    engine::Transform& floors = engine::CreateGameObject("Floors", &root)->transform();
    for (std::size_t i = 0; i < level.floors.size(); ++i)
        AddBox("Floor " + std::to_string(i), level.floors[i], floors, SchoolLayers::kFloor, "floor",
               FloorColour(level, level.floors[i]));

    engine::Transform& ceilings = engine::CreateGameObject("Ceilings", &root)->transform();
    for (std::size_t i = 0; i < level.ceilings.size(); ++i)
        AddBox("Ceiling " + std::to_string(i), level.ceilings[i], ceilings, SchoolLayers::kCeiling, "ceiling",
               Hex("#B8B4A8"));

    engine::Transform& furniture = engine::CreateGameObject("Furniture", &root)->transform();
    for (std::size_t i = 0; i < level.furniture.size(); ++i) {
        const LevelFurniture& f = level.furniture[i];
        int layer =
            f.box.size.y >= kSightBlockingHeight ? SchoolLayers::kTallFurniture : SchoolLayers::kFurniture;
        GameObject* piece =
            AddSolid(std::string(kFurnitureKindNames[static_cast<int>(f.kind)]) + " " + std::to_string(i),
                     f.box, furniture, layer);
        FurnitureLooks::Build(*piece, f.kind, f.box.size, FacingOf(level, f), ColourOf(f.kind));
    }

    // Never drawn; only the hallway tests ask about them. They are solid, not
    // triggers, so a line cast on the not-the-hall mask meets them whatever
    // the world's trigger setting is; nothing else has them in its mask.
    engine::Transform& notTheHall = engine::CreateGameObject("NotTheHall", &root)->transform();
    for (std::size_t i = 0; i < level.notTheHall.size(); ++i)
        AddSolid("Volume " + std::to_string(i), level.notTheHall[i], notTheHall, SchoolLayers::kNotTheHall);
}

}  // namespace game
