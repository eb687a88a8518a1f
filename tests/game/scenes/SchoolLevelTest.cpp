// The real school, content/school.json: it loads, and it is the place the
// game needs (big enough, every kind of room, a graph the walkers can use,
// spots where a player can reach them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <queue>
#include <set>

#include "engine/math/Mathf.h"
#include "game/content/LevelLoader.h"

using namespace game;
using engine::Vector3;

namespace {

class SchoolLevel : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        LevelRequirements needs;
        needs.itemPlaceholders = 20;
        needs.itemNames = {"Coin", "Scissors", "Soda", "CassetteTape", "AlarmClock", "Food", "Key", "Spray"};
        auto loaded = LevelLoader::LoadFile(LevelLoader::SchoolPath(), needs);
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        school_ = std::move(loaded).value();
    }
    static const LevelData& school() { return *school_; }

    static bool InsideFootprint(const LevelBox& b, Vector3 p, float grow) {
        // Into the box's own frame, then an axis test on the ground plane.
        float rad = -b.yaw * engine::Mathf::Deg2Rad;
        float dx = p.x - b.center.x, dz = p.z - b.center.z;
        float lx = dx * std::cos(rad) + dz * std::sin(rad);
        float lz = -dx * std::sin(rad) + dz * std::cos(rad);
        return std::fabs(lx) < b.size.x / 2 + grow && std::fabs(lz) < b.size.z / 2 + grow;
    }
    static bool InsideRoom(const LevelRoom& r, Vector3 p) {
        return std::fabs(p.x - r.bounds.center.x) <= r.bounds.size.x / 2 &&
               std::fabs(p.z - r.bounds.center.z) <= r.bounds.size.z / 2;
    }
    static const LevelRoom* RoomAt(Vector3 p, bool halls) {
        for (const LevelRoom& r : school().rooms)
            if ((r.kind == RoomKind::Hall) == halls && InsideRoom(r, p)) return &r;
        return nullptr;
    }
    // Whether a body about two units across can stand here: clear of walls and
    // of furniture that stands on the floor.
    static bool Standable(Vector3 p, float clearance) {
        for (const LevelBox& w : school().walls)
            if (w.center.y - w.size.y / 2 < 2 && InsideFootprint(w, p, clearance)) return false;
        for (const LevelFurniture& f : school().furniture)
            if (InsideFootprint(f.box, p, clearance)) return false;
        return true;
    }

    static inline std::optional<LevelData> school_;
};

}  // namespace

TEST_F(SchoolLevel, IsAtLeast150By150WithEveryKindOfRoom) {
    Vector3 lo(1e9f, 0, 1e9f), hi(-1e9f, 0, -1e9f);
    for (const LevelBox& f : school().floors) {
        lo.x = std::min(lo.x, f.center.x - f.size.x / 2), hi.x = std::max(hi.x, f.center.x + f.size.x / 2);
        lo.z = std::min(lo.z, f.center.z - f.size.z / 2), hi.z = std::max(hi.z, f.center.z + f.size.z / 2);
    }
    EXPECT_GE(hi.x - lo.x, 150.f);
    EXPECT_GE(hi.z - lo.z, 150.f);

    auto count = [&](RoomKind kind) {
        return std::count_if(school().rooms.begin(), school().rooms.end(), [&](const LevelRoom& r) {
            return r.kind == kind && std::any_of(school().doors.begin(), school().doors.end(),
                                                 [&](const LevelDoor& d) { return d.room == r.id; });
        });
    };
    EXPECT_GE(count(RoomKind::Classroom), 10);
    EXPECT_EQ(count(RoomKind::Office), 1);
    EXPECT_GE(count(RoomKind::Faculty), 1);
    EXPECT_GE(count(RoomKind::Toilet), 1);
    EXPECT_GE(count(RoomKind::StoreRoom), 1);
    EXPECT_GE(count(RoomKind::Cafeteria) + count(RoomKind::Gym), 1);
    EXPECT_EQ(school().exits.size(), 2u);

    for (const LevelDoor& d : school().doors) {
        const LevelRoom& room = school().rooms[school().RoomIndex(d.room)];
        if (room.kind == RoomKind::Faculty) {
            EXPECT_EQ(d.kind, DoorKind::Restricted) << d.id;
        }
        if (room.kind == RoomKind::Classroom) {
            EXPECT_EQ(d.kind, DoorKind::Normal) << d.id;
        }
        EXPECT_GE(d.width, 2.f) << d.id;
    }
}

TEST_F(SchoolLevel, EveryDoorOpensAGapInItsRoomsWall) {
    for (const LevelDoor& d : school().doors) {
        const LevelRoom& room = school().rooms[school().RoomIndex(d.room)];
        Vector3 h = room.bounds.size * 0.5f, c = room.bounds.center;
        bool onEdge = std::fabs(std::fabs(d.position.x - c.x) - h.x) < 0.01f ||
                      std::fabs(std::fabs(d.position.z - c.z) - h.z) < 0.01f;
        EXPECT_TRUE(onEdge) << d.id << " is not on the wall of " << room.id;
        // Walking through the doorway's middle at knee and head height meets no wall.
        for (float y : {0.5f, 2.0f}) {
            for (const LevelBox& w : school().walls) {
                bool blocks = std::fabs(w.center.y - y) < w.size.y / 2 && InsideFootprint(w, d.position, 0);
                EXPECT_FALSE(blocks) << d.id << " is walled up";
            }
        }
        // A step into the room lands inside it.
        float rad = d.facing * engine::Mathf::Deg2Rad;
        Vector3 in = d.position + Vector3(std::sin(rad), 0, std::cos(rad)) * 1.5f;
        EXPECT_TRUE(InsideRoom(room, in)) << d.id << " faces away from " << room.id;
    }
}

TEST_F(SchoolLevel, PatrolGraphIsConnectedWithDeadEndsAndLongStraights) {
    const std::vector<LevelPatrolNode>& nodes = school().nodes;
    ASSERT_GE(nodes.size(), 60u);

    std::vector<bool> seen(nodes.size(), false);
    std::queue<int> open;
    open.push(0);
    seen[0] = true;
    while (!open.empty()) {
        int n = open.front();
        open.pop();
        for (int m : nodes[n].neighbours)
            if (!seen[m]) seen[m] = true, open.push(m);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), static_cast<long>(nodes.size()));

    int deadEnds = 0;
    float longestStraight = 0;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        if (nodes[n].neighbours.size() == 1) ++deadEnds;
        for (int from : nodes[n].neighbours) {
            Vector3 travel = (nodes[n].position - nodes[from].position).Normalized();
            // The sweeper goes on from any node it reaches, straight or at a
            // turn, but never only by doubling back.
            if (nodes[n].neighbours.size() > 1) {
                bool wayOn = std::any_of(nodes[n].neighbours.begin(), nodes[n].neighbours.end(), [&](int to) {
                    return to != from && Vector3::Dot((nodes[to].position - nodes[n].position).Normalized(),
                                                      travel) > -0.5f;
                });
                EXPECT_TRUE(wayOn) << nodes[n].id << " coming from " << nodes[from].id;
            }
            // Length of the straight run starting here along `travel`.
            float run = Vector3::Distance(nodes[from].position, nodes[n].position);
            int at = n;
            for (bool going = true; going;) {
                going = false;
                for (int to : nodes[at].neighbours) {
                    Vector3 dir = (nodes[to].position - nodes[at].position).Normalized();
                    if (Vector3::Dot(dir, travel) > 0.999f) {
                        run += Vector3::Distance(nodes[at].position, nodes[to].position);
                        at = to;
                        going = true;
                        break;
                    }
                }
            }
            longestStraight = std::max(longestStraight, run);
        }
    }
    EXPECT_GE(deadEnds, 4);
    EXPECT_GE(longestStraight, 150.f);

    for (const LevelPatrolNode& node : nodes) {
        EXPECT_TRUE(RoomAt(node.position, true) || RoomAt(node.position, false))
            << node.id << " is inside a wall";
        EXPECT_TRUE(Standable(node.position, 0.5f)) << node.id << " is blocked";
        for (int m : node.neighbours) EXPECT_LE(Vector3::Distance(node.position, nodes[m].position), 12.f);
    }
}

TEST_F(SchoolLevel, SpotsLieWhereThePlayerCanReachThem) {
    EXPECT_GE(school().itemPlaceholders.size(), 20u);
    EXPECT_GE(school().notebooks.size(), 10u);
    EXPECT_GE(school().coins.size(), 8u);
    for (const LevelSpot& s : school().notebooks) {
        const LevelRoom* room = RoomAt(s.position, false);
        EXPECT_NE(room, nullptr) << s.id << " is not in a room";
        // On a desk, with floor to stand on next to it.
        bool besideIt = false;
        for (float a = 0; a < 360; a += 30) {
            Vector3 p =
                s.position +
                Vector3(std::sin(a * engine::Mathf::Deg2Rad), 0, std::cos(a * engine::Mathf::Deg2Rad)) * 1.5f;
            besideIt = besideIt || Standable(Vector3(p.x, 0, p.z), 0.9f);
        }
        EXPECT_TRUE(besideIt) << s.id << " cannot be reached";
    }
    auto onOpenFloor = [&](const LevelSpot& s) {
        EXPECT_TRUE(RoomAt(s.position, true) || RoomAt(s.position, false))
            << s.id << " is outside the school";
        EXPECT_TRUE(Standable(s.position, 0.3f)) << s.id << " is inside a wall or under furniture";
    };
    for (const LevelSpot& s : school().itemPlaceholders) onOpenFloor(s);
    for (const LevelSpot& s : school().coins) onOpenFloor(s);
    for (const LevelSpot& s : school().exits) onOpenFloor(s);
    onOpenFloor(school().playerStart);
    for (const LevelVendingMachine& v : school().machines.vendingMachines) {
        EXPECT_NE(RoomAt(v.spot.position, true), nullptr) << v.spot.id << " should stand in a hallway";
        EXPECT_TRUE(Standable(v.spot.position, 0.f)) << v.spot.id;
    }

    const LevelRoom& office = school().rooms[school().RoomIndex(school().office.room)];
    EXPECT_TRUE(Standable(school().office.position, 0.9f)) << "the detention spot is blocked";
    EXPECT_EQ(RoomAt(school().office.position, false), &office);

    int hallLights = 0;
    for (const LevelLight& l : school().lights) hallLights += RoomAt(l.position, true) != nullptr;
    EXPECT_GE(hallLights, 40);
}

TEST_F(SchoolLevel, NotTheHallCoversEveryRoomAndNoHallway) {
    for (const LevelRoom& room : school().rooms) {
        bool covered =
            std::any_of(school().notTheHall.begin(), school().notTheHall.end(),
                        [&](const LevelBox& v) { return InsideFootprint(v, room.bounds.center, 0); });
        EXPECT_EQ(covered, room.kind != RoomKind::Hall) << room.id;
    }
    for (const LevelPatrolNode& node : school().nodes) {
        if (!RoomAt(node.position, true)) continue;
        for (const LevelBox& v : school().notTheHall)
            EXPECT_FALSE(InsideFootprint(v, node.position, -0.01f))
                << node.id << " sits in a not-the-hall volume";
    }
}

TEST_F(SchoolLevel, CharactersStartWhereTheyBelong) {
    const LevelCharacter* toiletMan = school().Character(CharacterName::ToiletMan);
    ASSERT_TRUE(toiletMan && toiletMan->hasPosition);
    const LevelRoom* toilets = RoomAt(toiletMan->position, false);
    ASSERT_NE(toilets, nullptr);
    EXPECT_EQ(toilets->kind, RoomKind::Toilet);
    EXPECT_GE(school().Character(CharacterName::Bully)->standNodes.size(), 2u);
    EXPECT_FALSE(school().Character(CharacterName::Sweeper)->lastNode.empty());
    EXPECT_EQ(school().randomGroups[0].count, 7) << "story mode plays seven of the notebooks";
}
