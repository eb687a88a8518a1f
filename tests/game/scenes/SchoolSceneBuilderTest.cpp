/*
 * Builds the school scene from the level file and compares it with the level data it was built
 * from. The level is loaded once for the whole suite and shared through a static member, while the
 * scene is built afresh before each test. Many checks pair scene object i with level entry i, so
 * the builder has to keep the order of the level's lists. Others look an object up by its path
 * under the scene root, such as "Doors/door_office_s", and expect the very object the scene struct
 * points to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/nav/NavSystem.h"
#include "engine/render/Renderers.h"
#include "game/content/LevelLoader.h"
#include "game/run/PatrolNode.h"
#include "game/scenes/SchoolLayers.h"
#include "game/scenes/SchoolSceneBuilder.h"
#include "tests/support/TestEngine.h"

using namespace game;
using engine::Vector3;

namespace {

class SchoolSceneBuilderTest : public testing_support::EngineTest {
  protected:
    static void SetUpTestSuite() {
        auto loaded = LevelLoader::LoadFile(LevelLoader::SchoolPath(), LevelRequirements{});
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        level_ = std::move(loaded).value();
    }
    const LevelData& level() { return *level_; }
    engine::Transform* Find(std::string_view path) { return scene.root->transform().Find(path); }

    void SetUp() override { scene = SchoolSceneBuilder::Build(eng(), level()); }

    SchoolScene scene;
    static inline std::optional<LevelData> level_;
};

}  // namespace

TEST_F(SchoolSceneBuilderTest, PutsEveryPieceOfGeometryOnItsLayer) {
    ASSERT_NE(Find("Walls"), nullptr);
    EXPECT_EQ(Find("Walls")->childCount(), static_cast<int>(level().walls.size()));
    EXPECT_EQ(Find("Floors")->childCount(), static_cast<int>(level().floors.size()));
    EXPECT_EQ(Find("Ceilings")->childCount(), static_cast<int>(level().ceilings.size()));
    EXPECT_EQ(Find("NotTheHall")->childCount(), static_cast<int>(level().notTheHall.size()));
    // An ASSERT, unlike the counts above, because the loop below reads level().furniture with the
    // child's index.
    ASSERT_EQ(Find("Furniture")->childCount(), static_cast<int>(level().furniture.size()));

    // Comparing child 3 with walls[3] ties the children to the order of the level's list, not just
    // to their number.
    engine::GameObject& wall = Find("Walls")->GetChild(3)->gameObject();
    EXPECT_EQ(wall.layer(), SchoolLayers::kWall);
    EXPECT_EQ(wall.transform().position(), level().walls[3].center);
    EXPECT_EQ(wall.GetComponent<engine::MeshRenderer>()->size, level().walls[3].size);
    EXPECT_EQ(Find("Floors")->GetChild(0)->gameObject().layer(), SchoolLayers::kFloor);
    EXPECT_EQ(Find("NotTheHall")->GetChild(0)->gameObject().layer(), SchoolLayers::kNotTheHall);

    // Tall furniture hides what is behind it, low furniture is only in the way.
    for (int i = 0; i < Find("Furniture")->childCount(); ++i) {
        const LevelFurniture& f = level().furniture[i];
        engine::GameObject& built = Find("Furniture")->GetChild(i)->gameObject();
        // A kind in neither group, such as TeacherDesk, gets no exact layer check, just the mask
        // check at the end of the loop.
        bool tall = f.kind == FurnitureKind::Locker || f.kind == FurnitureKind::Shelf ||
                    f.kind == FurnitureKind::Stall;
        bool low =
            f.kind == FurnitureKind::Desk || f.kind == FurnitureKind::Bench || f.kind == FurnitureKind::Table;
        if (tall) {
            EXPECT_EQ(built.layer(), SchoolLayers::kTallFurniture) << built.name();
        }
        if (low) {
            EXPECT_EQ(built.layer(), SchoolLayers::kFurniture) << built.name();
        }
        // Masking with the layer's bit gives that bit back when the layer belongs to the obstacle
        // mask and 0 when it does not, so furniture on a layer that blocks nobody fails here.
        EXPECT_EQ(SchoolLayers::kObstacleMask & SchoolLayers::Bit(built.layer()),
                  SchoolLayers::Bit(built.layer()));
    }
    EXPECT_TRUE(scene.hasNavMesh);
    EXPECT_NE(engine::NavSystem::Of(eng()).mesh(), nullptr);
}

TEST_F(SchoolSceneBuilderTest, DoorsHangTheirLeavesOnTheHingesInTheClosedPose) {
    ASSERT_EQ(scene.doors.size(), level().doors.size());
    int locked = 0;
    for (const SchoolDoor& door : scene.doors) {
        const LevelDoor& data = *door.data;
        EXPECT_EQ(door.root->name(), data.id);
        EXPECT_EQ(door.root->transform().position(), data.position);
        // The root faces into the room.
        float rad = data.facing * 3.14159265f / 180;
        // facing is a turn about the y axis in degrees: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
        EXPECT_EQ(door.root->transform().forward(), Vector3(std::sin(rad), 0, std::cos(rad))) << data.id;
        EXPECT_EQ(door.hitbox->layer(), SchoolLayers::kDoor);
        EXPECT_EQ(door.root->layer(), SchoolLayers::kDoorTrigger);
        // The hitbox is placed by its centre, half its height above the door's position, so that
        // it stands on the door's level: a box 3 high has its centre 1.5 up.
        EXPECT_EQ(door.hitbox->transform().position(), data.position + Vector3(0, data.hitboxSize.y / 2, 0));
        ASSERT_EQ(door.leaves.size(), data.leaves.size());
        for (std::size_t i = 0; i < data.leaves.size(); ++i) {
            EXPECT_EQ(door.leaves[i]->parent(), &door.root->transform());
            EXPECT_EQ(door.leaves[i]->localPosition(), data.leaves[i].hinge);
            // The rotations are compared by where they turn the forward vector, because a
            // quaternion and its negative are the same rotation with different numbers.
            EXPECT_EQ(door.leaves[i]->localRotation() * Vector3::forward(),
                      engine::Quaternion::Euler(data.leaves[i].closedEuler) * Vector3::forward());
            // The panel of a closed leaf lies in the doorway, between the hinge and the middle.
            auto* panel = door.leaves[i]->gameObject().GetComponent<engine::MeshRenderer>();
            // The panel's offset is local to its leaf. Going through world space into the root's
            // space gives x across the doorway and z through it, whichever way the door faces. In
            // a doorway 4 wide, the panel's middle must have x between -2 and 2 and z at about 0.
            Vector3 middle = door.leaves[i]->TransformPoint(panel->offset);
            Vector3 local = door.root->transform().InverseTransformPoint(middle);
            EXPECT_LT(std::fabs(local.x), data.width / 2) << data.id;
            EXPECT_NEAR(local.z, 0, 1e-3f) << data.id;
        }
        EXPECT_EQ(door.detentionBar != nullptr, data.kind == DoorKind::Locked) << data.id;
        // The comparison adds 1 or 0, so the check after the loop demands exactly one locked door
        // in the level.
        locked += data.kind == DoorKind::Locked;
    }
    EXPECT_EQ(locked, 1);
    // The root draws nothing itself; the panels hang on the leaves, which turn on their own
    // hinges.
    EXPECT_EQ(Find("Doors/door_office_s")->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
}

TEST_F(SchoolSceneBuilderTest, SpotsAreNamedWhereTheGameLooksForThem) {
    ASSERT_EQ(scene.patrolNodes.size(), level().nodes.size());
    for (std::size_t i = 0; i < level().nodes.size(); ++i) {
        EXPECT_EQ(scene.patrolNodes[i]->name(), level().nodes[i].id);
        EXPECT_EQ(scene.patrolNodes[i]->transform().position(), level().nodes[i].position);
        auto* node = scene.patrolNodes[i]->GetComponent<PatrolNode>();
        ASSERT_NE(node, nullptr);
        // The level names a node's links by id and the builder turns them into pointers. The order
        // must survive too, since link k is compared with neighbour k.
        ASSERT_EQ(node->nearbyNode.size(), level().nodes[i].links.size());
        for (std::size_t k = 0; k < node->nearbyNode.size(); ++k)
            EXPECT_EQ(node->nearbyNode[k]->gameObject().name(), level().nodes[i].links[k]);
    }
    const LevelSpot& notebook = level().notebooks[4];
    engine::Transform* found = Find("Notebooks/" + notebook.id);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->position(), notebook.position);
    // Compares pointers: the lookup by path and the scene's list must lead to the same transform,
    // not to two at the same place.
    EXPECT_EQ(scene.notebookSpots[4], found);
    EXPECT_EQ(scene.itemPlaceholders.size(), level().itemPlaceholders.size());
    EXPECT_EQ(scene.coinSpots.size(), level().coins.size());
    EXPECT_EQ(Find("Exits/exit_back"), scene.exits[1]);
    EXPECT_EQ(Find("Machines/pay_phone"), scene.payPhone);
    ASSERT_EQ(scene.vendingMachines.size(), level().machines.vendingMachines.size());
    EXPECT_EQ(scene.vendingMachines[0]->Find("Body")->gameObject().layer(), SchoolLayers::kTallFurniture);

    // characterStarts is indexed in the order of kCharacterNames, and further down by the
    // CharacterName value as well, so the names and the enum must stay in step.
    for (std::size_t n = 0; n < kCharacterNames.size(); ++n) {
        ASSERT_NE(scene.characterStarts[n], nullptr) << kCharacterNames[n];
        EXPECT_EQ(Find("Characters/" + std::string(kCharacterNames[n])), scene.characterStarts[n]);
    }
    // This character's start is given as the id of a patrol node, which NodeIndex turns into a
    // place in the node list. The next one carries a position of its own.
    const LevelCharacter& gorvo = *level().Character(CharacterName::Gorvo);
    EXPECT_EQ(scene.characterStarts[0]->position(),
              level().nodes[level().NodeIndex(gorvo.startNode)].position);
    const LevelCharacter& toiletMan = *level().Character(CharacterName::ToiletMan);
    EXPECT_EQ(scene.characterStarts[static_cast<int>(CharacterName::ToiletMan)]->position(),
              toiletMan.position);

    EXPECT_EQ(scene.office->position(), level().office.position);
    EXPECT_EQ(scene.office->forward(), Vector3::back());
    EXPECT_EQ(scene.playerStart->position(), level().playerStart.position);

    ASSERT_EQ(scene.randomGroups.size(), level().randomGroups.size());
    EXPECT_EQ(scene.randomGroups[0].count, level().randomGroups[0].count);
    // The group must point at the notebook spot's own object, so that acting on a group member
    // acts on the spot itself.
    EXPECT_EQ(scene.randomGroups[0].objects[0], &scene.notebookSpots[0]->gameObject());
    EXPECT_EQ(scene.randomGroups[1].objects[0]->name(), level().randomGroups[1].objects[0]);
}

TEST_F(SchoolSceneBuilderTest, LightsCarryTheirColourAndReach) {
    ASSERT_EQ(scene.lights.size(), level().lights.size());
    for (std::size_t i = 0; i < level().lights.size(); ++i) {
        const LevelLight& data = level().lights[i];
        auto* light = scene.lights[i]->GetComponent<engine::Light>();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->color, data.colour);
        EXPECT_FLOAT_EQ(light->range, data.range);
    }
}

// Each piece of furniture is built of parts inside its own box, up to its
// top: the main ones drawn with the walls, the small ones only near enough
// to see. A desk's chair is on the pupil's side: away from the room's
// teacher's desk.
TEST_F(SchoolSceneBuilderTest, FurnitureIsBuiltOfPartsAndEachDesksChairFacesTheTeacher) {
    int desksChecked = 0;
    for (int i = 0; i < Find("Furniture")->childCount(); ++i) {
        const LevelFurniture& f = level().furniture[i];
        engine::Transform& built = *Find("Furniture")->GetChild(i);
        const std::string& name = built.gameObject().name();
        const auto parts = built.gameObject().GetComponents<engine::MeshRenderer>();
        ASSERT_GE(parts.size(), 3u) << name;
        int main = 0;
        for (const engine::MeshRenderer* part : parts) {
            // Static parts are the main ones. The others need a draw distance above 0, as they are
            // meant to show just from near by.
            main += part->isStatic() ? 1 : 0;
            if (!part->isStatic()) {
                EXPECT_GT(part->drawDistance, 0) << name;
            }
            // Offsets are measured from the middle of the box, so its top is at half its height.
            // In a box 2 high, a part 0.5 high may have its middle at 0.75 at most, as 0.75 + 0.25
            // = 1. The 1e-3 allows for rounding.
            EXPECT_LE(part->offset.y + part->size.y / 2, f.box.size.y / 2 + 1e-3f) << name;
            EXPECT_GE(part->offset.y - part->size.y / 2, -f.box.size.y / 2 - 1e-3f) << name;
        }
        EXPECT_GE(main, 1) << name;
        // The checks above run for all the furniture, those below for the first 40 desks.
        if (f.kind != FurnitureKind::Desk || desksChecked == 40) continue;
        // The chair's back is the part farthest out along the desk's short side.
        const engine::MeshRenderer* back = parts.front();
        // The longer side decides how the desk lies: if it runs along x, the chair stands out
        // along z, and the other way round. A square desk counts as lying along x.
        const bool alongX = f.box.size.x >= f.box.size.z;
        auto out = [&](const engine::MeshRenderer* p) {
            return std::fabs(alongX ? p->offset.z : p->offset.x);
        };
        for (const engine::MeshRenderer* part : parts)
            if (out(part) > out(back)) back = part;
        // TransformPoint applies the desk's rotation, and taking off its position leaves a
        // direction in world space that can be compared with the direction to the teacher.
        const Vector3 chair = built.TransformPoint(back->offset) - built.position();
        // The nearest teacher's desk in the level is taken as the one in the same room. Squared
        // distances give the same order as distances, without the root.
        const LevelFurniture* teacher = nullptr;
        for (const LevelFurniture& other : level().furniture)
            if (other.kind == FurnitureKind::TeacherDesk &&
                (!teacher || (other.box.center - f.box.center).SqrMagnitude() <
                                 (teacher->box.center - f.box.center).SqrMagnitude()))
                teacher = &other;
        ASSERT_NE(teacher, nullptr);
        // A negative dot product means the two directions are more than 90 degrees apart. With the
        // teacher at (0, 0, 10) from the desk and the chair at (0, 0, -1), it is -10.
        EXPECT_LT(Vector3::Dot(chair, teacher->box.center - f.box.center), 0) << name;
        ++desksChecked;
    }
    // Keeps the test from passing with too few desks examined, for instance if none were found.
    EXPECT_EQ(desksChecked, 40);
}
