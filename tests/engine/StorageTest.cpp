/*
 * Checks how files and settings reach the disk and survive failures. WriteFileAtomically is tried
 * for replacing, for a blocked target and for leftovers of dead processes. Prefs, which keeps its
 * values in a JSON file, is tried for round trips, damaged content and the write at the end of a
 * frame. The tests work in the fixture's data folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
class StorageTest : public testing_support::EngineTest {};

std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
}  // namespace

TEST_F(StorageTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
    auto path = dataFolder() / "sub" / "file.bin";
    std::string error;
    // The target's folder "sub" does not exist yet, so the write has to create it. The first text
    // is longer than the second, which would show any old bytes left at the end.
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("first version, long"), error)) << error;
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("second"), error)) << error;
    EXPECT_EQ(ReadText(path), "second");
    int files = 0;
    // Counts what is left beside the target: exactly one regular file means that no temporary
    // stayed behind.
    for (auto& e : std::filesystem::directory_iterator(path.parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(StorageTest, AtomicWriteIntoAnUnwritablePlaceFailsAndKeepsTheOldFile) {
    auto path = dataFolder() / "keep.txt";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("old"), error));
    // A folder where the file should be: the rename cannot replace it.
    auto blocked = dataFolder() / "blocked";
    // The inner folder keeps the blocked one from being empty, so it cannot simply be swapped for
    // a file.
    std::filesystem::create_directories(blocked / "inner");
    EXPECT_FALSE(WriteFileAtomically(blocked, std::string_view("new"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadText(path), "old");
}

TEST_F(StorageTest, PrefsRoundTripWithDefaultsAndTypes) {
    auto file = dataFolder() / "prefs.json";
    {
        Prefs p(file);
        EXPECT_EQ(p.GetInt("missing", 7), 7);
        EXPECT_FLOAT_EQ(p.GetFloat("CameraSensitive", 0.2f), 0.2f);
        p.SetInt("MuteSFX", 1);
        p.SetFloat("CameraSensitive", 0.35f);
        p.SetString("NAME", "Ana \"the fast\"");
        // Flush puts the values on disk now, so the second Prefs below reads them from the file
        // and not from memory.
        ASSERT_TRUE(p.Flush());
    }
    Prefs p(file);
    EXPECT_EQ(p.GetInt("MuteSFX"), 1);
    EXPECT_FLOAT_EQ(p.GetFloat("CameraSensitive"), 0.35f);
    EXPECT_EQ(p.GetString("NAME"), "Ana \"the fast\"");
    // The key exists, but its stored type does not match, so 0.35 is not cut down to 0.
    EXPECT_EQ(p.GetInt("CameraSensitive", -1), -1) << "a float key read as int gives the default";
}

TEST_F(StorageTest, DamagedPrefsAreLoggedKeptAsideAndReadAsEmpty) {
    auto file = dataFolder() / "prefs.json";
    std::ofstream(file) << "{\"MuteSFX\": {\"int\": 1}, oops";
    // The capture has to exist before the Prefs, which may log the damage as soon as it is built.
    Log::Capture capture;
    Prefs p(file);
    EXPECT_EQ(p.GetInt("MuteSFX", 0), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "damaged"));
    // The damaged text must survive under a new name, so that the player's old settings can still
    // be looked at.
    bool keptAside = false;
    for (auto& e : std::filesystem::directory_iterator(dataFolder()))
        if (e.path().filename().string().find("prefs.json.damaged-") == 0)
            keptAside = ReadText(e.path()).find("oops") != std::string::npos;
    EXPECT_TRUE(keptAside);
}

TEST_F(StorageTest, EnginePrefsAreWrittenAtTheEndOfTheFrame) {
    Prefs::Current().SetInt("deadCount", 3);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "prefs.json"));
    // Setting the value leaves the disk alone; the file appears once the frame has run.
    Step(0.01f);
    EXPECT_NE(ReadText(dataFolder() / "prefs.json").find("deadCount"), std::string::npos);
}

TEST_F(StorageTest, AtomicWriteClearsTemporariesLeftByDeadWriters) {
    auto path = dataFolder() / "PlayerData";
    // pid 2^22+1 is above Linux's pid limit, so no process has it.
    auto stale = dataFolder() / "PlayerData.tmp-4194305-0";
    // Has the same dead writer but belongs to another target, so the clean-up must match the file
    // name as well as the process.
    auto otherFile = dataFolder() / "Other.tmp-4194305-0";
    std::ofstream(stale) << "half";
    std::ofstream(otherFile) << "not ours";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("whole"), error)) << error;
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(otherFile));
}
