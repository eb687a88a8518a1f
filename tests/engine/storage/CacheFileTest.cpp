/*
 * These tests pin down which of two copies of a cache file a read returns: the one in the data
 * folder or the one in the shipped folder. Each test writes copies under chosen keys, then reads
 * through the data folder with key 42 and compares the body or the reason for failure. The shipped
 * folder is a static setting of CacheFile, so the fixture sets it before each test and clears it
 * afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/CacheFile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr CacheFileKind kKind{
    {'T', 'E', 'S', 'T', 'C', 'A', 'C', 'H'}, 1, 0, "a test cache file", "other input", 1 << 20};

// A data folder and a shipped folder, each with its own copy of one cache.
class ShippedCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart; leftovers under the same name are
        // removed first.
        root = fs::temp_directory_path() / ("cachefile-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "shipped");
        CacheFile::SetShippedFolder(root / "shipped");
    }
    void TearDown() override {
        CacheFile::SetShippedFolder({});
        fs::remove_all(root);
    }
    CacheFile In(const char* folder) const { return CacheFile(root / folder / "thing.cache", kKind); }
    void Put(const char* folder, uint64_t key, std::vector<uint8_t> body) const {
        std::string error;
        // ASSERT leaves only this helper, so a failed write marks the test failed but does not
        // stop it.
        ASSERT_TRUE(In(folder).Write(key, body, error)) << error;
    }

    fs::path root;
    // The two bodies differ, so the result shows which copy was served.
    const std::vector<uint8_t> shipped{1, 2, 3};
    const std::vector<uint8_t> own{7, 8};
};

TEST_F(ShippedCacheTest, TheShippedCopyServesWhenTheDataFolderHasNoneOrAStaleOne) {
    Put("shipped", 42, shipped);
    std::string why;
    EXPECT_EQ(In("data").Read(42, why), shipped) << why;

    Put("data", 41, own);  // made for other input
    EXPECT_EQ(In("data").Read(42, why), shipped) << why;
}

TEST_F(ShippedCacheTest, TheDataFoldersOwnCopyWinsWhenItFits) {
    Put("shipped", 42, shipped);
    Put("data", 42, own);
    std::string why;
    EXPECT_EQ(In("data").Read(42, why), own) << why;
}

TEST_F(ShippedCacheTest, WhenNeitherFitsTheReasonIsTheDataFoldersFile) {
    // The shipped copy is stale (41, not 42) and the data folder has none; the reason must
    // describe the latter.
    Put("shipped", 41, shipped);
    std::string why;
    EXPECT_FALSE(In("data").Read(42, why));
    EXPECT_EQ(why, CacheFile::kAbsent);

    // Now the key would fit, but with no shipped folder set that copy must not be found.
    CacheFile::SetShippedFolder({});
    Put("shipped", 42, shipped);
    EXPECT_FALSE(In("data").Read(42, why));
    EXPECT_EQ(why, CacheFile::kAbsent);
}

}  // namespace
