#pragma once
// The physics layers of the school and the masks the game's queries use
// (GlobalData carries the masks; the scene builder puts each object on its
// layer). A collider on layer L answers a query whose mask has bit 1 << L.
#include <cstdint>

namespace game {

namespace SchoolLayers {
// What each kind of object is.
inline constexpr int kDefault = 0;
inline constexpr int kWall = 8;        // walls and lintels
inline constexpr int kFloor = 9;       // floors: under everything, in no mask
inline constexpr int kCeiling = 10;    // in no mask: the principal looks from above them
inline constexpr int kFurniture = 11;  // desks, tables, benches: in the way, not in the line of sight
inline constexpr int kTallFurniture =
    12;                                   // lockers, shelves, stalls, machines: in the way and in sight's way
inline constexpr int kDoor = 13;          // door hitboxes and the office's detention bar
inline constexpr int kDoorTrigger = 14;   // the volume that opens a door for whoever walks into it
inline constexpr int kNotTheHall = 15;    // volumes of everything that is not a hallway
inline constexpr int kInteractable = 16;  // notebooks, the emergency button
inline constexpr int kItemInteractor = 17;  // machines and other things an item is used on
inline constexpr int kPlayer = 18;
inline constexpr int kCharacter = 19;  // the school's characters (also item targets)
inline constexpr int kPickup = 20;     // items lying about, coins

constexpr uint32_t Bit(int layer) {
    return 1u << layer;
}

// The masks of GlobalData.
inline constexpr uint32_t kObstacleMask = Bit(kWall) | Bit(kFurniture) | Bit(kTallFurniture);
inline constexpr uint32_t kDoorMask = Bit(kDoor);
inline constexpr uint32_t kNpcVisionObstacleMask = Bit(kWall) | Bit(kTallFurniture) | Bit(kDoor);
inline constexpr uint32_t kBlockSightMask = Bit(kWall) | Bit(kTallFurniture) | Bit(kDoor);
inline constexpr uint32_t kNotTheHallMask = Bit(kNotTheHall);
// The interaction rays stop at walls, so nothing is used through one.
inline constexpr uint32_t kInteractMask = Bit(kInteractable) | Bit(kWall) | Bit(kDoor);
inline constexpr uint32_t kItemInteractorMask =
    Bit(kItemInteractor) | Bit(kCharacter) | Bit(kDoor) | Bit(kWall);
}  // namespace SchoolLayers

}  // namespace game
