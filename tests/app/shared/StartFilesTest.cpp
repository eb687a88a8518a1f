// A replay starts from the settings and the save its run started from, laid
// out in its own folder, and a recording can make it write nowhere else.
#include <gtest/gtest.h>

#include <fstream>

#include "app/shared/StartFiles.h"
#include "tests/support/TestEngine.h"

namespace {

// Binary mode keeps the bytes as they are on platforms that translate line ends.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(StartFiles, AReplayFolderGetsExactlyTheRecordedFilesAndNothingElse) {
    testing_support::TempFolder recorded, replay;
    // One zero, one \x01, six letters and \xff make 9 bytes. The length is given because the
    // leading zero would otherwise end the string at once.
    const std::string save("\0\x01wallet\xff", 9);
    Put(recorded.path() / "prefs.json", "{\"CameraSensitive\": 0.3}");
    Put(recorded.path() / "Save/PlayerData", save);
    Put(recorded.path() / "log.txt", "not a start file");
    const std::vector<app::StartFile> files = app::StartFiles::Read(recorded.path());
    ASSERT_EQ(files.size(), 2u) << "the settings and the save, not the log";

    std::string error;
    Put(replay.path() / "Save/PlayerData", "a save the recorded run did not have");
    // Writes the settings alone over a folder that already holds a save. The old save has to go,
    // or the replay would start from progress that the recorded run did not have.
    ASSERT_TRUE(app::StartFiles::Write(replay.path(), {files[0]}, error)) << error;
    EXPECT_EQ(Slurp(replay.path() / "prefs.json"), "{\"CameraSensitive\": 0.3}");
    EXPECT_FALSE(std::filesystem::exists(replay.path() / "Save/PlayerData"))
        << "the run started without a save";
    ASSERT_TRUE(app::StartFiles::Write(replay.path(), files, error)) << error;
    EXPECT_EQ(Slurp(replay.path() / "Save/PlayerData"), save);

    // A path that climbs out, a plain name that is not a start file, and an absolute path. A good
    // file comes first in the list, so the names must be checked before anything is written or
    // removed.
    for (const char* name : {"../outside.txt", "log.txt", "/tmp/absolute"}) {
        EXPECT_FALSE(app::StartFiles::Write(replay.path(), {files[0], {name, "x"}}, error)) << name;
        EXPECT_NE(error.find(std::string("'") + name + "'"), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(replay.path().parent_path() / "outside.txt"));
    EXPECT_EQ(Slurp(replay.path() / "Save/PlayerData"), save) << "a refused recording writes nothing";
}
