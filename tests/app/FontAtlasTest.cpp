/*
 * Bakes the game's font into an atlas with and without a cache folder and compares the pixels. An
 * atlas loaded without a cache is the reference; caches that are whole, cut short or altered by
 * one bit must all lead to the same picture. Files that are not fonts, or not there, must be
 * refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/render/FontAtlas.h"
#include "engine/core/Log.h"
#include "game/scenes/GameContent.h"
#include "tests/support/TestEngine.h"

namespace {
std::string FontPath() {
    return (game::GameContent::DefaultFolder() / "fonts/DejaVuSans.ttf").string();
}
}  // namespace

TEST(FontAtlas, CachedBakeMatchesAFreshOneAndADamagedCacheIsMadeAgain) {
    testing_support::TempFolder cache;
    std::string error;
    app::FontAtlas fresh;
    ASSERT_TRUE(fresh.Load(FontPath(), error)) << error;
    app::FontAtlas first, cached;
    // The first load finds an empty folder and fills it; the second finds what the first left
    // there.
    ASSERT_TRUE(first.Load(FontPath(), error, cache.path())) << error;
    ASSERT_TRUE(cached.Load(FontPath(), error, cache.path())) << error;
    EXPECT_EQ(cached.pixels(), fresh.pixels());
    ASSERT_NE(cached.Find('A'), nullptr);
    EXPECT_FLOAT_EQ(cached.Find('A')->advance, fresh.Find('A')->advance);

    // Truncate every cache file: the next load bakes again and still matches.
    for (auto& entry : std::filesystem::directory_iterator(cache.path()))
        std::filesystem::resize_file(entry.path(), 100);
    app::FontAtlas again;
    ASSERT_TRUE(again.Load(FontPath(), error, cache.path())) << error;
    EXPECT_EQ(again.pixels(), fresh.pixels());

    // One flipped bit in the middle of a cache of the right size is found.
    for (auto& entry : std::filesystem::directory_iterator(cache.path())) {
        // Opening for both reading and writing keeps the old contents; opening for writing alone
        // would empty the file.
        std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(static_cast<std::streamoff>(std::filesystem::file_size(entry.path()) / 2));
        char byte = 0;
        file.read(&byte, 1);
        // XOR with 0x10 changes exactly one bit whatever the byte was, so the damage is certain
        // and the size stays the same.
        byte = static_cast<char>(byte ^ 0x10);
        // The read moved the position on by one, and a file stream needs a seek between a read and
        // a write.
        file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(entry.path()) / 2));
        file.write(&byte, 1);
    }
    // Has to exist before the load, whose warning it is there to catch.
    engine::Log::Capture log;
    app::FontAtlas flipped;
    ASSERT_TRUE(flipped.Load(FontPath(), error, cache.path())) << error;
    EXPECT_EQ(flipped.pixels(), fresh.pixels());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is damaged; baking the font again"));
}

TEST(FontAtlas, AFileThatIsNoFontIsRefused) {
    testing_support::TempFolder folder;
    auto bogus = folder.path() / "bogus.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens it.
    std::ofstream(bogus) << "not a font at all";
    app::FontAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.Load(bogus.string(), error));
    EXPECT_NE(error.find("TrueType"), std::string::npos);
    EXPECT_FALSE(atlas.Load((folder.path() / "missing.ttf").string(), error));
}
