#pragma once
// The school as data: everything content/school.json describes, as loaded and
// checked by LevelLoader. Plain values only; SchoolSceneBuilder turns them into
// scene objects and LevelNavGeometry into what the navigation mesh is baked from.
//
// Units: one unit is about a metre. The player stands about 1.8 units tall,
// hallways are 6 to 8 units wide, doorways 2 to 3, rooms have their ceilings at
// 4.5. Floors have their top at height 0. Walls rise to 8, above the ceilings,
// so that the principal's look from height 7 still stops at them. Angles are in
// degrees; a yaw of 0 faces +Z and 90 faces +X.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace game {

// A box by its centre and full size, turned `yaw` degrees about the vertical.
struct LevelBox {
    engine::Vector3 center;
    engine::Vector3 size;
    float yaw = 0;
};

// A named point of the school: where something stands and which way it faces.
struct LevelSpot {
    std::string id;
    engine::Vector3 position;
    float facing = 0;
};

enum class RoomKind { Hall, Classroom, Office, Faculty, Toilet, StoreRoom, Cafeteria, Gym };
inline constexpr std::array<std::string_view, 8> kRoomKindNames = {
    "hall", "classroom", "office", "faculty", "toilet", "storeRoom", "cafeteria", "gym"};

// A room's floor area; rooms are never turned.
struct LevelRoom {
    std::string id;
    std::string name;  // shown on the door sign
    RoomKind kind = RoomKind::Classroom;
    LevelBox bounds;
};

enum class FurnitureKind { Desk, TeacherDesk, Table, Locker, Shelf, Counter, Stall, Bench };
inline constexpr std::array<std::string_view, 8> kFurnitureKindNames = {
    "desk", "teacherDesk", "table", "locker", "shelf", "counter", "stall", "bench"};

// Blocks walkers like a wall; what it looks like is its kind.
struct LevelFurniture {
    FurnitureKind kind = FurnitureKind::Desk;
    LevelBox box;
};

// Normal doors open for anyone. Restricted doors lead into rooms the principal
// keeps pupils out of. The locked door is the office's: restricted too, and
// barred during detention until the key is used.
enum class DoorKind { Normal, Restricted, Locked };
inline constexpr std::array<std::string_view, 3> kDoorKindNames = {"normal", "restricted", "locked"};

// One swinging leaf, in the door's own space (x along the doorway, z the way
// the door faces, origin at the middle of the threshold). It hangs on its
// hinge and reaches `width` towards the middle of the doorway.
struct LevelDoorLeaf {
    engine::Vector3 hinge;
    float width = 1;
    engine::Vector3 closedEuler;  // local Euler angles of the leaf, closed
    engine::Vector3 openEuler;    // and open
};

struct LevelDoor {
    std::string id;
    std::string room;  // the room the door leads into
    DoorKind kind = DoorKind::Normal;
    engine::Vector3 position;  // middle of the threshold
    float facing = 0;          // yaw of the direction into the room
    float width = 2;
    float height = 2.6f;
    std::vector<LevelDoorLeaf> leaves;
    engine::Vector3 hitboxSize;   // blocks the doorway while closed, centred in it
    engine::Vector3 triggerSize;  // walking into it opens the door, centred in it
};

// A waypoint of the hallway graph. `links` are node ids as written; the
// loader resolves them into `neighbours`, indices into LevelData::nodes.
struct LevelPatrolNode {
    std::string id;
    engine::Vector3 position;
    std::vector<std::string> links;
    std::vector<int> neighbours;
};

struct LevelLight {
    std::string id;
    engine::Vector3 position;
    engine::Color colour = engine::Color::white();
    float range = 12;
    float intensity = 1;
};

// Optional decorations a run may switch on; they never block walkers, so the
// navigation mesh is the same whichever are on.
enum class PropKind { WetFloorSign, FallenChair, PaperPile, Bucket, Backpack };
inline constexpr std::array<std::string_view, 5> kPropKindNames = {"wetFloorSign", "fallenChair", "paperPile",
                                                                   "bucket", "backpack"};

struct LevelProp {
    PropKind kind = PropKind::PaperPile;
    LevelSpot spot;
};

// Of `objects` (ids of props or notebook spots) a run switches `count` on.
struct LevelRandomGroup {
    int count = 0;
    std::vector<std::string> objects;
};

// A vending machine stands on its spot (the middle of its footprint) with its
// front towards `facing`, and blocks walkers like furniture.
struct LevelVendingMachine {
    static constexpr engine::Vector3 kSize{1.4f, 2.2f, 1.0f};  // across its front, up, deep
    LevelSpot spot;
    std::string sells;  // item kind, as the catalogue names it ("Soda")
};

struct LevelMachines {
    std::vector<LevelVendingMachine> vendingMachines;
    LevelSpot payPhone;
    LevelSpot cassettePlayer;
    LevelSpot emergencyButton;  // only shown during detention, so it is in the office
};

enum class CharacterName {
    Gorvo,
    Principal,
    Playtime,
    FirstPrize,
    Sweeper,
    Bully,
    Crafters,
    Bean,
    ToiletMan
};
inline constexpr std::array<std::string_view, 9> kCharacterNames = {
    "Gorvo", "Principal", "Playtime", "FirstPrize", "Sweeper", "Bully", "Crafters", "Bean", "ToiletMan"};

// Where a character begins. Walkers stand on `startNode`; the ones that do
// not walk (the toilet man) stand at `position` when `hasPosition`.
struct LevelCharacter {
    CharacterName name = CharacterName::Gorvo;
    std::string startNode;
    std::string lastNode;                 // the node it is taken to come from; empty for none
    std::vector<std::string> standNodes;  // the bully's places
    bool hasPosition = false;
    engine::Vector3 position;
    float facing = 0;
};

// The principal's office: the player is sent to `position` for detention
// (and faces -Z there), and the principal starts his walk back from it.
struct LevelOffice {
    std::string room;
    engine::Vector3 position;
};

struct LevelData {
    std::string name;
    engine::Vector3 boundsMin;
    engine::Vector3 boundsMax;
    LevelSpot playerStart;

    std::vector<LevelBox> walls;
    std::vector<LevelBox> floors;
    std::vector<LevelBox> ceilings;
    std::vector<LevelFurniture> furniture;
    std::vector<LevelRoom> rooms;
    std::vector<LevelBox> notTheHall;  // volumes of everything that is not a hallway
    std::vector<LevelDoor> doors;
    std::vector<LevelPatrolNode> nodes;

    std::vector<LevelSpot> itemPlaceholders;
    std::vector<LevelSpot> notebooks;
    std::vector<LevelSpot> coins;
    std::vector<LevelProp> props;
    std::vector<LevelRandomGroup> randomGroups;
    std::vector<LevelLight> lights;
    std::vector<LevelSpot> exits;
    LevelMachines machines;
    std::vector<LevelCharacter> characters;
    LevelOffice office;
    std::vector<CharacterName> expulsion;

    // -1 when there is no node or room with that id.
    int NodeIndex(std::string_view id) const;
    int RoomIndex(std::string_view id) const;
    const LevelCharacter* Character(CharacterName name) const;
};

}  // namespace game
