/*
 * Checks that a baked navigation mesh is reused when its cache file matches and holds together,
 * and baked again when it does not. LoadOrBake first tries the file in the test's folder; on a
 * miss it gives the reason, bakes the mesh and writes the file again, so the tests look at
 * fromCache, cacheMiss and the bytes on disk. A good cache is spoiled in two ways: raw bytes
 * changed on disk, and tile contents falsified before the cache writes them. In both cases the
 * caller must still get a mesh that finds a path.
 */
#include <DetourNavMesh.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavTileCheck.h"
#include "tests/engine/nav/NavTestLevels.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class NavMeshCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep test processes that run side by side apart. The folder
        // is only named here, not created, which lets a test put a plain file at that path.
        folder =
            fs::temp_directory_path() / ("navcache-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, since the first load
        // must find no cache.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The path depends on the folder alone, so meshes for other levels or settings share this one
    // file and replace each other.
    fs::path CacheFile() const { return NavMeshCache(folder).path(); }
    std::vector<char> ReadCache() const {
        std::ifstream in(CacheFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteCache(const std::vector<char>& bytes) const {
        // Without truncation the tail of the longer old file would remain behind a shortened one.
        std::ofstream(CacheFile(), std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    }

    fs::path folder;
};

TEST_F(NavMeshCacheTest, FirstLoadBakesAndWritesTheSecondReadsTheSameMesh) {
    const NavGeometry level = navtest::Corridor();
    NavMeshLoadResult first = NavMesh::LoadOrBake(level, NavSettings{}, folder);
    ASSERT_TRUE(first.mesh) << first.error;
    EXPECT_FALSE(first.fromCache);
    EXPECT_TRUE(first.cacheMiss.find("no cache file") != std::string::npos) << first.cacheMiss;
    EXPECT_TRUE(fs::exists(CacheFile()));

    NavMeshLoadResult second = NavMesh::LoadOrBake(level, NavSettings{}, folder);
    ASSERT_TRUE(second.mesh) << second.error;
    EXPECT_TRUE(second.fromCache) << second.cacheMiss;
    EXPECT_EQ(second.mesh->polygonCount(), first.mesh->polygonCount());
    const NavPath a = first.mesh->FindPath({5, 0, 1}, {15, 0, 1});
    const NavPath b = second.mesh->FindPath({5, 0, 1}, {15, 0, 1});
    ASSERT_TRUE(a.ok() && b.ok());
    ASSERT_EQ(a.waypoints.size(), b.waypoints.size());
    for (size_t i = 0; i < a.waypoints.size(); ++i) EXPECT_EQ(a.waypoints[i], b.waypoints[i]);
}

TEST_F(NavMeshCacheTest, OtherGeometryOrSettingsMissAndRewriteTheCache) {
    ASSERT_TRUE(NavMesh::LoadOrBake(navtest::Corridor(), NavSettings{}, folder).mesh);
    NavSettings wider;
    wider.agentRadius = 0.6f;
    // The second case keeps the geometry of the first and changes only the agent radius, so its
    // miss comes from the settings alone.
    struct Case {
        NavGeometry geometry;
        NavSettings settings;
    } cases[] = {{navtest::Corridor(1.8f), {}}, {navtest::Corridor(1.8f), wider}};
    for (const Case& c : cases) {
        NavMeshLoadResult miss = NavMesh::LoadOrBake(c.geometry, c.settings, folder);
        ASSERT_TRUE(miss.mesh) << miss.error;
        EXPECT_FALSE(miss.fromCache);
        EXPECT_TRUE(miss.cacheMiss.find("other geometry") != std::string::npos) << miss.cacheMiss;
        // The miss rewrote the file, so the same request now hits.
        EXPECT_TRUE(NavMesh::LoadOrBake(c.geometry, c.settings, folder).fromCache);
    }
}

TEST_F(NavMeshCacheTest, DamagedFilesAreIgnoredRebuiltAndReplaced) {
    const NavGeometry level = navtest::Corridor();
    ASSERT_TRUE(NavMesh::LoadOrBake(level, NavSettings{}, folder).mesh);
    const std::vector<char> good = ReadCache();
    ASSERT_GT(good.size(), 100u);
    using Damage = std::function<void(std::vector<char>&)>;
    const std::pair<const char*, Damage> damages[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"truncated", [](auto& b) { b.resize(b.size() / 2); }},
        {"one byte short", [](auto& b) { b.pop_back(); }},
        {"one byte more", [](auto& b) { b.push_back(0); }},
        {"payload bit flipped", [](auto& b) { b[b.size() - 40] ^= 0x10; }},
        {"tile byte flipped", [](auto& b) { b[120] ^= 0x01; }},
        {"magic changed", [](auto& b) { b[0] = 'X'; }},
        {"other format version", [](auto& b) { b[8] ^= 0x7f; }},
        {"other Detour version", [](auto& b) { b[12] ^= 0x7f; }},
        {"garbage", [](auto& b) { std::fill(b.begin(), b.end(), '\xa5'); }},
    };
    for (const auto& [name, damage] : damages) {
        // Starts from the good bytes each time so that damages do not add up.
        std::vector<char> bytes = good;
        damage(bytes);
        WriteCache(bytes);
        NavMeshLoadResult load = NavMesh::LoadOrBake(level, NavSettings{}, folder);
        ASSERT_TRUE(load.mesh) << name << ": " << load.error;
        EXPECT_FALSE(load.fromCache) << name;
        EXPECT_FALSE(load.cacheMiss.empty()) << name;
        EXPECT_TRUE(load.mesh->FindPath({5, 0, 1}, {15, 0, 1}).ok()) << name;
        // Byte equality also requires that baking and writing the same level twice gives the same
        // file.
        EXPECT_EQ(ReadCache(), good) << name << ": the cache was not rewritten";
    }
}

TEST_F(NavMeshCacheTest, UnwritableCacheFolderStillGivesAMesh) {
    // A plain file occupies the folder's path, so the cache cannot create its directory there.
    std::ofstream(folder.string()) << "a file where the folder should be";
    NavMeshLoadResult load = NavMesh::LoadOrBake(navtest::Corridor(), NavSettings{}, folder);
    ASSERT_TRUE(load.mesh) << load.error;
    EXPECT_FALSE(load.fromCache);
    EXPECT_FALSE(load.cacheWriteError.empty());
    fs::remove(folder);
}

// A cache whose checksum was made to match but whose tiles lie must still be
// refused before Detour reads through it: each lie is a miss naming the file
// and its reason, and the mesh is baked again.
TEST_F(NavMeshCacheTest, TilesWithLyingCountsIndicesOrRangesAreRefused) {
    const NavGeometry level = navtest::Corridor();
    std::string error;
    const auto baked = NavMeshBuilder::Build(level, NavSettings{}, error);
    ASSERT_TRUE(baked) << error;
    using Lie = std::function<void(NavMeshData&)>;
    auto tile = [](NavMeshData& d) {
        std::string why;
        return LayOutNavTile(d.tiles[0], why);
    };
    // The layout points into the tile's own bytes, so casting const away lets a lie edit the tile
    // in place.
    auto header = [&](NavMeshData& d) { return const_cast<dtMeshHeader*>(tile(d).header); };
    auto firstPoly = [&](NavMeshData& d) { return const_cast<dtPoly*>(tile(d).polys); };
    auto eachDetail = [&](NavMeshData& d, const std::function<void(dtPolyDetail&, uint8_t * tris)>& change) {
        const NavTileLayout t = tile(d);
        for (int i = 0; i < t.header->polyCount; ++i) {
            auto& detail = const_cast<dtPolyDetail&>(t.details[i]);
            // A detail triangle takes four bytes, so a triBase of 3 begins at byte 12.
            change(detail, const_cast<uint8_t*>(t.detailTris) + size_t{detail.triBase} * 4);
        }
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each entry falsifies one property of an otherwise good mesh. The false indices 60000 and
    // 30000 still fit Detour's 16-bit fields, and 9 vertices exceed its limit of six per polygon.
    const std::pair<const char*, Lie> lies[] = {
        {"more polygons", [&](auto& d) { header(d)->polyCount += 1; }},
        {"no links", [&](auto& d) { header(d)->maxLinkCount = 0; }},
        {"fewer links than edges", [&](auto& d) { header(d)->maxLinkCount = 2; }},
        {"negative vertices", [&](auto& d) { header(d)->vertCount = -5; }},
        {"huge detail count", [&](auto& d) { header(d)->detailTriCount = 1 << 30; }},
        {"vertex index", [&](auto& d) { firstPoly(d)->verts[0] = 60000; }},
        {"neighbour index", [&](auto& d) { firstPoly(d)->neis[0] = 30000; }},
        {"link side", [&](auto& d) { firstPoly(d)->neis[0] = DT_EXT_LINK | 0xff; }},
        {"vertex count", [&](auto& d) { firstPoly(d)->vertCount = 9; }},
        {"unknown flags", [&](auto& d) { firstPoly(d)->flags = 0x8001; }},
        {"no detail triangles",
         [&](auto& d) { eachDetail(d, [](dtPolyDetail& p, uint8_t*) { p.triCount = 0; }); }},
        {"no boundary edges",
         [&](auto& d) {
             eachDetail(d, [](dtPolyDetail& p, uint8_t* tris) {
                 // The fourth byte of a detail triangle holds its edge flags; zero says that none
                 // of its edges lies on the polygon's boundary.
                 for (int t = 0; t < p.triCount; ++t) tris[t * 4 + 3] = 0;
             });
         }},
        {"bounds not a number", [&](auto& d) { header(d)->bmin[1] = nan; }},
        {"bounds off the world", [&](auto& d) { header(d)->bmax[0] = 3e9f; }},
        {"bounds inside out", [&](auto& d) { std::swap(header(d)->bmin[2], header(d)->bmax[2]); }},
        {"no quantisation", [&](auto& d) { header(d)->bvQuantFactor = 0; }},
        {"quantisation past a short", [&](auto& d) { header(d)->bvQuantFactor = 1e5f; }},
        {"short tile", [](auto& d) { d.tiles[0].resize(20); }},
        {"two tiles on one spot", [](auto& d) { d.tiles.push_back(d.tiles[0]); }},
        {"tile limit", [](auto& d) { d.maxTiles = 3; }},
        {"no tiles", [](auto& d) { d.tiles.clear(); }},
        {"origin off the world", [](auto& d) { d.origin[0] = -1e30f; }},
        {"tiles too small to number", [](auto& d) { d.tileSize = 1e-30f; }},
    };
    const NavMeshCache cache(folder);
    // The key of the real level and settings gets the file past the key comparison, so the refusal
    // has to come from the contents.
    const uint64_t key = NavMeshCache::Key(level, NavSettings{});
    for (const auto& [name, lie] : lies) {
        NavMeshData data = *baked;
        lie(data);
        std::string why;
        // Must come before FromData, which is handed the data by move.
        ASSERT_TRUE(cache.Write(key, data, error)) << error;
        EXPECT_EQ(NavMesh::FromData(std::move(data), why), nullptr) << name;
        const NavMeshLoadResult load = NavMesh::LoadOrBake(level, NavSettings{}, folder);
        ASSERT_TRUE(load.mesh) << name << ": " << load.error;
        EXPECT_FALSE(load.fromCache) << name;
        // rfind with start 0 matches only at the beginning, so this requires the message to open
        // with the file's path.
        EXPECT_EQ(load.cacheMiss.rfind(CacheFile().string() + ": ", 0), 0u) << name << ": " << load.cacheMiss;
        // Loading through the cache must give the same reason as the direct FromData call.
        EXPECT_NE(load.cacheMiss.find(why), std::string::npos) << name << ": " << load.cacheMiss;
        EXPECT_TRUE(load.mesh->FindPath({5, 0, 1}, {15, 0, 1}).ok()) << name;
    }
    // The untouched data is accepted, so the refusals above come from the lies and not from the
    // baked mesh.
    EXPECT_NE(NavMesh::FromData(*baked, error), nullptr) << error;
}

}  // namespace
