/*
 * Runs the storage classes against real files in the fixture's data folder and checks what ends up
 * on disk. The tests write through one object, then look at the result through a second object, a
 * plain read or a folder listing, so a value held only in memory cannot pass. Inner scopes end the
 * first object before the next one opens the same path. Where a message matters, a log capture is
 * in place before the call that should produce it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/CacheFile.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Hash64.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/RollingFile.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
class StorageTest : public testing_support::EngineTest {};

// Reads until the stream ends. A file that cannot be opened gives an empty string, so a missing
// file shows up as a failed text comparison in the caller and not as an error of its own.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

TEST_F(StorageTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
    // The test never creates "sub", so the write itself has to make the parent folder.
    auto path = dataFolder() / "sub" / "file.bin";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("first version, long"), error)) << error;
    // The second text is shorter on purpose: 6 bytes over 19. Writing over the old bytes in place
    // would leave the tail of the first version behind.
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("second"), error)) << error;
    EXPECT_EQ(ReadText(path), "second");
    int files = 0;
    // is_regular_file adds 0 or 1, so one leftover temporary would raise the count to 2.
    for (auto& e : std::filesystem::directory_iterator(path.parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(StorageTest, AtomicWriteIntoAnUnwritablePlaceFailsAndKeepsTheOldFile) {
    auto path = dataFolder() / "keep.txt";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("old"), error));
    // A folder where the file should be: the rename cannot replace it.
    auto blocked = dataFolder() / "blocked";
    // The inner folder keeps "blocked" from being empty, so a plain remove could not clear it out
    // of the way either.
    std::filesystem::create_directories(blocked / "inner");
    EXPECT_FALSE(WriteFileAtomically(blocked, std::string_view("new"), error));
    EXPECT_FALSE(error.empty());
    // keep.txt is a neighbour of the blocked target: the failed write must not disturb what lies
    // beside it.
    EXPECT_EQ(ReadText(path), "old");
}

TEST_F(StorageTest, PrefsRoundTripWithDefaultsAndTypes) {
    auto file = dataFolder() / "prefs.json";
    {
        // This object lives only in the inner scope, so the values checked below must come from
        // the file and not from its memory.
        Prefs p(file);
        EXPECT_EQ(p.GetInt("missing", 7), 7);
        EXPECT_FLOAT_EQ(p.GetFloat("CameraSensitive", 0.2f), 0.2f);
        p.SetInt("MuteSFX", 1);
        p.SetFloat("CameraSensitive", 0.35f);
        // The quotes have to be escaped in the JSON and come back unescaped.
        p.SetString("NAME", "Ana \"the fast\"");
        ASSERT_TRUE(p.Flush());
    }
    Prefs p(file);
    EXPECT_EQ(p.GetInt("MuteSFX"), 1);
    EXPECT_FLOAT_EQ(p.GetFloat("CameraSensitive"), 0.35f);
    EXPECT_EQ(p.GetString("NAME"), "Ana \"the fast\"");
    EXPECT_EQ(p.GetInt("CameraSensitive", -1), -1) << "a float key read as int gives the default";
}

TEST_F(StorageTest, DamagedPrefsAreLoggedKeptAsideAndReadAsEmpty) {
    auto file = dataFolder() / "prefs.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Prefs looks for it. Its first entry is well formed with the value 1; reading 0 below shows
    // that nothing is salvaged from a file that fails to parse as a whole.
    std::ofstream(file) << "{\"MuteSFX\": {\"int\": 1}, oops";
    // Started before Prefs is made, so the message is caught whether the file is read on
    // construction or at the first Get.
    Log::Capture capture;
    Prefs p(file);
    EXPECT_EQ(p.GetInt("MuteSFX", 0), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
    bool keptAside = false;
    // The name is matched by its beginning because the ending varies. Finding "oops" in it shows
    // that the damaged text itself was kept.
    for (auto& e : std::filesystem::directory_iterator(dataFolder()))
        if (e.path().filename().string().find("prefs.json.damaged-") == 0)
            keptAside = ReadText(e.path()).find("oops") != std::string::npos;
    EXPECT_TRUE(keptAside);
}

TEST_F(StorageTest, EnginePrefsAreWrittenAtTheEndOfTheFrame) {
    Prefs::Current().SetInt("deadCount", 3);
    // Setting a value changes memory only; the file must not appear until a frame has run.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "prefs.json"));
    Step(0.01f);
    // If the file were still missing, ReadText would return an empty string and the search would
    // fail.
    EXPECT_NE(ReadText(dataFolder() / "prefs.json").find("deadCount"), std::string::npos);
}

TEST_F(StorageTest, AtomicWriteClearsTemporariesLeftByDeadWriters) {
    auto path = dataFolder() / "PlayerData";
    // pid 2^22+1 is above Linux's pid limit, so no process has it.
    auto stale = dataFolder() / "PlayerData.tmp-4194305-0";
    // It has the same ending as the stale file but belongs to another target. Clearing must go by
    // the target's name, or one writer would delete another's temporaries.
    auto otherFile = dataFolder() / "Other.tmp-4194305-0";
    std::ofstream(stale) << "half";
    std::ofstream(otherFile) << "not ours";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("whole"), error)) << error;
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(otherFile));
}

TEST_F(StorageTest, PrefsRefuseNumbersTheyCannotHoldAndKeepTheOtherSettings) {
    auto file = dataFolder() / "prefs.json";
    // Each bad entry breaks one bound: 10000000000 is above the 32-bit maximum, -2147483649 is one
    // below the minimum, 1e39 exceeds the largest float (about 3.4e38), and null is no number at
    // all. "edge" is exactly the maximum and must be kept.
    std::ofstream(file)
        << R"({"MuteSFX": {"int": 1}, "big": {"int": 10000000000}, "neg": {"int": -2147483649},
        "huge": {"float": 1e39}, "old": {"float": null}, "CameraSensitive": {"float": 0.3},
        "edge": {"int": 2147483647}})";
    Log::Capture capture;
    Prefs p(file);
    EXPECT_EQ(p.GetInt("MuteSFX"), 1);
    EXPECT_EQ(p.GetInt("edge"), 2147483647);
    EXPECT_FLOAT_EQ(p.GetFloat("CameraSensitive"), 0.3f);
    // A refused entry is absent, not stored as zero, so callers fall back to their own default.
    for (const char* key : {"big", "neg", "huge", "old"}) EXPECT_FALSE(p.HasKey(key)) << key;
    EXPECT_EQ(p.GetInt("big", -7), -7) << "an integer beyond 32 bits must not wrap";
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'big' holds 10000000000"));
    // A number out of range costs that one entry and a warning; the file as a whole does not count
    // as damaged.
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "damaged"));
}

TEST_F(StorageTest, PrefsNeverStoreANumberTheyCouldNotReadBack) {
    auto file = dataFolder() / "prefs.json";
    {
        Prefs p(file);
        p.SetFloat("CameraSensitive", 0.25f);
        Log::Capture capture;
        // JSON has no way to write infinity or NaN. Each attempt must leave the earlier 0.25 in
        // place, which the reopened file confirms.
        for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()})
            p.SetFloat("CameraSensitive", bad);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "not a finite number"));
        p.SetFloat("max", std::numeric_limits<float>::max());
        // The byte 0xFF never occurs in valid UTF-8. Only the key's presence is checked later, so
        // the test does not fix what the repaired text looks like.
        p.SetString("NAME", "bad \xff utf-8");
        ASSERT_TRUE(p.Flush());
    }
    Log::Capture capture;
    Prefs p(file);
    EXPECT_FLOAT_EQ(p.GetFloat("CameraSensitive"), 0.25f);
    // Compared exactly: the largest float must survive the trip through text without rounding up
    // to infinity.
    EXPECT_EQ(p.GetFloat("max"), std::numeric_limits<float>::max());
    EXPECT_TRUE(p.HasKey("NAME"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "damaged"));
}

TEST_F(StorageTest, ADataFolderServesOneGameAtATime) {
    std::string error;
    {
        DataFolderLock first;
        ASSERT_TRUE(first.Acquire(dataFolder(), error)) << error;
        // Both locks live in one process, so the lock has to belong to the object. One owned by
        // the process, such as a POSIX fcntl record lock, would let the second in.
        DataFolderLock second;
        EXPECT_FALSE(second.Acquire(dataFolder(), error));
        EXPECT_NE(error.find("another copy of the game is already running"), std::string::npos) << error;
        DataFolderLock elsewhere;
        EXPECT_TRUE(elsewhere.Acquire(dataFolder() / "other", error)) << error;
    }
    // Nothing releases the first lock by a call; leaving the scope above has to do it.
    DataFolderLock afterwards;
    EXPECT_TRUE(afterwards.Acquire(dataFolder(), error))
        << "the first copy's exit frees the folder: " << error;
}

TEST_F(StorageTest, ARollingFileKeepsTwoGenerationsBelowItsLimit) {
    const auto path = dataFolder() / "records.jsonl";
    std::string error;
    {
        RollingFile file(path, 100);
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(file.Append("line " + std::to_string(i) + " ......\n", error)) << error;
    }
    const auto older = RollingFile::OlderGeneration(path);
    EXPECT_LE(std::filesystem::file_size(path), 100u);
    EXPECT_LE(std::filesystem::file_size(older), 100u);
    EXPECT_NE(ReadText(path).find("line 49 "), std::string::npos) << "the newest line is in the current file";
    EXPECT_NE(ReadText(older).find("line 4"), std::string::npos);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dataFolder()))
        files += e.path().filename().string().rfind("records", 0) == 0;
    // The loop writes 740 bytes, several times what two files may hold, so older generations must
    // have been deleted and not renamed further.
    EXPECT_EQ(files, 2);

    // A file grown by an earlier run counts from its size at open.
    RollingFile reopened(path, 100);
    ASSERT_TRUE(reopened.Append(std::string(90, 'x') + "\n", error));
    EXPECT_EQ(ReadText(path), std::string(90, 'x') + "\n");
}

// A big cache body is written from its parts; the file must be the one a
// joined body makes, its checksum the same at any split of the bytes.
TEST_F(StorageTest, ACacheWrittenFromPartsIsTheOneItsJoinedBodyMakes) {
    // 37 is no multiple of 4 or 8, so the body ends in a partial word whichever of these a hash
    // reads at a time.
    std::vector<uint8_t> body(37);
    for (size_t i = 0; i < body.size(); ++i) body[i] = uint8_t(i * 29 + 7);
    const std::span<const uint8_t> all(body);
    // Cuts the body into three at a and b: a = 3, b = 8 gives parts of 3, 5 and 29 bytes. Cuts at
    // the ends and a == b also make empty parts, which must not change the sum.
    for (size_t a = 0; a <= body.size(); a += 3)
        for (size_t b = a; b <= body.size(); b += 5) {
            Hash64Stream stream;
            stream.Add(all.subspan(0, a));
            stream.Add(all.subspan(a, b - a));
            stream.Add(all.subspan(b));
            EXPECT_EQ(stream.Finish(), Hash64(all)) << a << " " << b;
        }
    const CacheFileKind kind{
        {'T', 'E', 'S', 'T', 'C', 'A', 'C', 'H'}, 1, 0, "a test cache", "other data", 64};
    const CacheFile joined(dataFolder() / "joined.cache", kind), parts(dataFolder() / "parts.cache", kind);
    std::string error, why;
    ASSERT_TRUE(joined.Write(9, all, error)) << error;
    // The cuts give 5, 20 and 12 bytes, and the two files differ only in name. The comparison
    // below covers everything in them, not just the body.
    ASSERT_TRUE(parts.Write(9, {all.subspan(0, 5), all.subspan(5, 20), all.subspan(25)}, error)) << error;
    EXPECT_EQ(ReadText(joined.path()), ReadText(parts.path()));
    const auto read = parts.Read(9, why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(*read, body);
}
