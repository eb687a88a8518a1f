/*
 * Loads the shipped font through FontAtlas, with and without a cache folder, and compares the
 * baked pixels. Then it feeds the loader files that must be refused. For these, FontBytes holds
 * the font in memory and finds its tables, each case overwrites a few bytes of a fresh copy, and
 * the copy goes to disk to be loaded. The error must name both the file and the fault.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include "app/render/FontAtlas.h"
#include "engine/core/Log.h"
#include "game/content/GameContent.h"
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
    // The folder is empty here, so this load has to bake; the next one finds what it left.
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
        // Opening for both reading and writing keeps the contents, so the file's size stays right
        // and just the one byte differs.
        std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(static_cast<std::streamoff>(std::filesystem::file_size(entry.path()) / 2));
        char byte = 0;
        file.read(&byte, 1);
        // XOR with a non-zero mask changes the byte whatever it was.
        byte = static_cast<char>(byte ^ 0x10);
        // The read moved the position on by one, and a file stream needs a seek between a read and
        // a write.
        file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(entry.path()) / 2));
        file.write(&byte, 1);
    }
    // Capture starts before the load, since equal pixels alone would not show that the damaged
    // cache was turned down.
    engine::Log::Capture log;
    app::FontAtlas flipped;
    ASSERT_TRUE(flipped.Load(FontPath(), error, cache.path())) << error;
    EXPECT_EQ(flipped.pixels(), fresh.pixels());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "not used (cache file is damaged); baking the font again"));
}

TEST(FontAtlas, AFileThatIsNoFontIsRefused) {
    testing_support::TempFolder folder;
    auto bogus = folder.path() / "bogus.ttf";
    std::ofstream(bogus) << "not a font at all";
    app::FontAtlas atlas;
    std::string error;
    EXPECT_FALSE(atlas.Load(bogus.string(), error));
    EXPECT_NE(error.find("TrueType"), std::string::npos);
    EXPECT_FALSE(atlas.Load((folder.path() / "missing.ttf").string(), error));
}

namespace {
// The shipped font's bytes, and where its tables are, so a case can damage
// exactly one thing the rasteriser reads.
struct FontBytes {
    std::vector<uint8_t> b;
    FontBytes() {
        std::ifstream in(FontPath(), std::ios::binary);
        b.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Font numbers are big-endian: bytes 01 02 read with n = 2 give 0x0102, or 258.
    uint32_t Get(size_t at, int n) const {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | b[at + size_t(i)];
        return v;
    }
    // Fills from the last byte back, so the lowest byte of v lands last; bits above n bytes are
    // dropped.
    void Put(size_t at, int n, uint32_t v) {
        for (int i = n - 1; i >= 0; --i, v >>= 8) b[at + size_t(i)] = uint8_t(v);
    }
    // The directory starts at byte 12 with 16 bytes a record: the tag first, the table's offset 8
    // bytes in. An absent tag gives 0, which callers don't check, so ask for tables the font has.
    size_t Table(const char* tag) const {
        for (size_t t = 0; t < Get(4, 2); ++t)
            if (std::memcmp(&b[12 + 16 * t], tag, 4) == 0) return Get(12 + 16 * t + 8, 4);
        return 0;
    }
    int Glyphs() const { return int(Get(Table("maxp") + 4, 2)); }
    bool LongOffsets() const { return Get(Table("head") + 50, 2) == 1; }
    // Short offsets are stored halved: an entry of 100 means 200 bytes into 'glyf'. The index has
    // one entry more than there are glyphs, so g may equal Glyphs(), giving the end of the last
    // one.
    size_t Glyph(int g) const {
        const size_t loca = Table("loca");
        return Table("glyf") +
               (LongOffsets() ? Get(loca + 4 * size_t(g), 4) : 2 * Get(loca + 2 * size_t(g), 2));
    }
    // The first glyph whose outline is made of parts, or of contours.
    int First(bool compound) const {
        // Equal neighbouring offsets mean an empty glyph with no header to read, so it is skipped.
        // A negative contour count marks a compound glyph.
        for (int g = 0; g < Glyphs(); ++g)
            if (Glyph(g + 1) > Glyph(g) && (int16_t(Get(Glyph(g), 2)) < 0) == compound) return g;
        return -1;
    }
};
}  // namespace

// Each damage is one the rasteriser would read through or stop the game on;
// the font is refused with its file and the fault named.
TEST(FontAtlas, AFontWhoseTablesLieIsRefusedWithItsFault) {
    testing_support::TempFolder folder;
    const FontBytes shipped;
    // The cases below use First's result as an index without a check, so -1 has to stop the test
    // here.
    ASSERT_GE(shipped.First(true), 0);
    ASSERT_GE(shipped.First(false), 0);
    struct Case {
        const char* what;
        std::function<void(FontBytes&)> damage;
        const char* reason;
    };
    // Offsets in the one-line cases: 34 in 'hhea' is the metrics count, 10 in 'kern' the first
    // subtable's pair count, 8 in 'GPOS' the lookup list's offset, and 12 + 12 the length in the
    // first directory record.
    const Case cases[] = {
        {"a part placed by matching points",
         [](FontBytes& f) {
             // A glyph's header takes 10 bytes, then come the first part's flags and, at 12, its
             // glyph index. Clearing flag 2 turns the part's two arguments from x and y shifts
             // into point numbers.
             const size_t part = f.Glyph(f.First(true)) + 10;
             f.Put(part, 2, f.Get(part, 2) & ~2u);
         },
         "places a part by matching points"},
        {"a glyph made of itself",
         [](FontBytes& f) { f.Put(f.Glyph(f.First(true)) + 12, 2, uint32_t(f.First(true))); },
         "contains itself"},
        {"instructions past the glyph",
         [](FontBytes& f) {
             const size_t g = f.Glyph(f.First(false));
             // The instruction length follows one 2-byte end point per contour: with 3 contours it
             // is at 10 + 6 = 16.
             f.Put(g + 10 + 2 * f.Get(g, 2), 2, 0xFFFF);
         },
         "is cut in its"},
        {"contours out of order",
         [](FontBytes& f) {
             size_t g = 0;
             // Needs at least two contours, as the byte pair at 12 is the second one's end point;
             // 0 there cannot be above the first's.
             for (int i = 0; i < f.Glyphs() && !g; ++i)
                 if (f.Glyph(i + 1) > f.Glyph(i) && int16_t(f.Get(f.Glyph(i), 2)) > 1) g = f.Glyph(i);
             f.Put(g + 12, 2, 0);
         },
         "contours out of order"},
        {"a glyph past its table",
         [](FontBytes& f) {
             // This is entry 2, at 2 * 4 or 2 * 2 bytes, which both ends glyph 1 and starts glyph
             // 2.
             f.Put(f.Table("loca") + (f.LongOffsets() ? 8 : 4), f.LongOffsets() ? 4 : 2, 0xFFFF);
         },
         "lies outside 'glyf'"},
        {"more metrics than glyphs",
         [](FontBytes& f) { f.Put(f.Table("hhea") + 34, 2, uint32_t(f.Glyphs() + 1)); },
         "metrics count is out of range"},
        {"a character map of a format never read",
         [](FontBytes& f) {
             const size_t cmap = f.Table("cmap");
             // Every subtable is changed, so no record is left that leads to a readable format.
             for (size_t r = 0; r < f.Get(cmap + 2, 2); ++r)
                 f.Put(cmap + f.Get(cmap + 4 + 8 * r + 4, 4), 2, 2);
         },
         "format 2"},
        {"a character map's search that leaves it",
         [](FontBytes& f) {
             // Every record names the Unicode map of segments, with a search past its end.
             const size_t cmap = f.Table("cmap");
             uint32_t segments = 0;
             for (size_t r = 0; r < f.Get(cmap + 2, 2); ++r)
                 if (f.Get(cmap + f.Get(cmap + 4 + 8 * r + 4, 4), 2) == 4)
                     segments = f.Get(cmap + 4 + 8 * r + 4, 4);
             // Whichever record the loader picks, it now reaches the damaged map.
             for (size_t r = 0; r < f.Get(cmap + 2, 2); ++r) f.Put(cmap + 4 + 8 * r + 4, 4, segments);
             f.Put(cmap + segments + 12, 2, 0xFFF0);
         },
         "search fields"},
        {"kerning pairs past the table", [](FontBytes& f) { f.Put(f.Table("kern") + 10, 2, 0xFFFF); },
         "'kern' pairs"},
        {"a kerning lookup outside its table", [](FontBytes& f) { f.Put(f.Table("GPOS") + 8, 2, 0xFFFF); },
         "'GPOS'"},
        {"a table past the end", [](FontBytes& f) { f.Put(12 + 12, 4, 0x7FFFFFFF); }, "runs past the end"},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so one case's damage never hides another's.
        FontBytes font = shipped;
        c.damage(font);
        const auto path = folder.path() / "damaged.ttf";
        // The stream is a temporary, closed at the end of this statement, so the bytes are on file
        // before Load opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(font.b.data()), std::streamsize(font.b.size()));
        app::FontAtlas atlas;
        std::string error;
        EXPECT_FALSE(atlas.Load(path.string(), error)) << c.what;
        EXPECT_NE(error.find(path.string()), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}
