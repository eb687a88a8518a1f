#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "app/render/LightVolume.h"
#include "app/render/LightVolumeCache.h"
#include "tests/support/TestEngine.h"

namespace {

using app::LightVolume;

// Two rooms side by side, split by a wall at x = 10, each with a lamp.
app::LightScene TwoRooms() {
    app::LightScene scene;
    scene.blockers.push_back({{10, 2, 5}, {0.2f, 2, 5}});       // the wall between them
    scene.blockers.push_back({{10, -0.1f, 5}, {10, 0.1f, 5}});  // the floor
    scene.lamps.push_back({{5, 3.5f, 5}, {1, 1, 1}, 9});
    scene.lamps.push_back({{15, 3.5f, 5}, {0.5f, 0.5f, 0.5f}, 9});
    return scene;
}

glm::ivec3 CellAt(const LightVolume& v, glm::vec3 p) {
    return glm::ivec3((p - v.origin) / v.cell);
}
glm::vec3 LightAt(const LightVolume& v, glm::vec3 p) {
    const glm::ivec3 c = CellAt(v, p);
    return v.LightAt(c.x, c.y, c.z);
}
uint8_t LampAt(const LightVolume& v, glm::vec3 p) {
    const glm::ivec3 c = CellAt(v, p);
    return v.lamp[v.Index(c.x, c.y, c.z)];
}

TEST(LightBake, LampsLightTheirOwnRoomAndTheWallKeepsTheirLightApart) {
    const LightVolume v = app::BakeLightVolume(TwoRooms(), 3);
    // Under each lamp its own light, and it is the main lamp there.
    EXPECT_GT(LightAt(v, {5, 1.5f, 5}).x, 0.3f);
    EXPECT_EQ(LampAt(v, {5, 1.5f, 5}), 0);
    EXPECT_EQ(LampAt(v, {15, 1.5f, 5}), 1);
    // Just behind the wall from the bright lamp only the dim one reaches.
    const glm::vec3 nearWallBright = LightAt(v, {9.2f, 1.5f, 5}), nearWallDim = LightAt(v, {10.8f, 1.5f, 5});
    EXPECT_GT(nearWallBright.x, nearWallDim.x);
    EXPECT_EQ(LampAt(v, {10.8f, 1.5f, 5}), 1);
    // The same bake on one thread or several.
    EXPECT_EQ(app::BakeLightVolume(TwoRooms(), 1).light, v.light);
}

TEST(LightBake, TheCacheGivesBackTheBakeAndRefusesAnythingElse) {
    testing_support::TempFolder folder;
    const app::LightScene scene = TwoRooms();
    const LightVolume v = app::BakeLightVolume(scene, 2);
    const app::LightVolumeCache cache(folder.path());
    std::string why, error;
    EXPECT_FALSE(cache.Read(scene.Key(), why));
    ASSERT_TRUE(cache.Write(scene.Key(), v, error)) << error;
    auto back = cache.Read(scene.Key(), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->light, v.light);
    EXPECT_EQ(back->lamp, v.lamp);
    EXPECT_EQ(back->size, v.size);

    // A moved lamp is another school.
    app::LightScene moved = scene;
    moved.lamps[0].position.x += 1;
    EXPECT_NE(moved.Key(), scene.Key());
    EXPECT_FALSE(cache.Read(moved.Key(), why));
    // One flipped byte, or a cut file, is a miss and never a crash.
    {
        std::fstream f(cache.path(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(-10, std::ios::end);
        f.put('\x5a');
    }
    EXPECT_FALSE(cache.Read(scene.Key(), why));
    EXPECT_EQ(why, "cache file is damaged");
    std::filesystem::resize_file(cache.path(), 20);
    EXPECT_FALSE(cache.Read(scene.Key(), why));
}

// Files whose checksum holds but whose grid no bake makes: each is a miss,
// before the grid sizes a texture or a float becomes a cell index.
TEST(LightBake, TheCacheRefusesAGridNoBakeMakes) {
    testing_support::TempFolder folder;
    const app::LightVolumeCache cache(folder.path());
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        glm::ivec3 size;
        glm::vec3 origin, cell;
        size_t cells;  // cells of light written after the grid
    };
    const LightVolume baked;
    const Case cases[] = {
        {"2^25 cells a side, wrapping to none", glm::ivec3(1 << 25), glm::vec3(0), baked.cell, 0},
        {"2^21 cells a side, wrapping in 64 bits", glm::ivec3(1 << 21), glm::vec3(0), baked.cell, 0},
        {"a negative axis", {-2, -3, 1}, glm::vec3(0), baked.cell, 6},
        {"more cells than the file holds", {2, 2, 2}, glm::vec3(0), baked.cell, 7},
        {"an origin not a number", {1, 1, 1}, {nan, 0, 0}, baked.cell, 1},
        {"an origin off the world", {1, 1, 1}, {0, 3e9f, 0}, baked.cell, 1},
        {"a cell of infinite size", {1, 1, 1}, glm::vec3(0), {inf, 1, 0.5f}, 1},
        {"a cell of no size", {1, 1, 1}, glm::vec3(0), {0, 1, 0.5f}, 1},
    };
    for (const Case& c : cases) {
        LightVolume v;
        v.size = c.size;
        v.origin = c.origin;
        v.cell = c.cell;
        v.light.assign(c.cells * 4, 7);
        v.lamp.assign(c.cells, 0);
        std::string why, error;
        ASSERT_TRUE(cache.Write(1, v, error)) << error;
        EXPECT_FALSE(cache.Read(1, why)) << c.what;
        EXPECT_EQ(why, "cache file is damaged") << c.what;
    }
    // The smallest grid a bake makes still reads.
    LightVolume one;
    one.size = {1, 1, 1};
    one.light.assign(4, 7);
    one.lamp.assign(1, 0);
    std::string why, error;
    ASSERT_TRUE(cache.Write(1, one, error)) << error;
    EXPECT_TRUE(cache.Read(1, why)) << why;
}

}  // namespace

#include "app/render/WorldLighting.h"
#include "engine/core/GameObject.h"

namespace {

class LampSwitchTest : public testing_support::EngineTest {};

// A flicker switches the lamp's material or its light; either takes its baked light away.
TEST_F(LampSwitchTest, ALampIsLitWhileItsLightIsOnAndItsLampShowsTheLitMaterial) {
    engine::GameObject* lamp = Make("lamp");
    auto* light = lamp->AddComponent<engine::Light>();
    EXPECT_TRUE(app::WorldLighting::IsLit(*light));  // a bare light has no lamp to look at
    auto* panel = lamp->AddComponent<engine::MeshRenderer>();
    panel->material = "light";
    EXPECT_TRUE(app::WorldLighting::IsLit(*light));
    panel->material = "light_off";
    EXPECT_FALSE(app::WorldLighting::IsLit(*light));
    panel->material = "light";
    light->SetEnabled(false);
    EXPECT_FALSE(app::WorldLighting::IsLit(*light));
}

}  // namespace
