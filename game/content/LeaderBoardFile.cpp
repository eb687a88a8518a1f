/*
 * Reads the leaderboard's tables into maps keyed by mode number, one section of the file per mode.
 * Read walks kModes and lets ReadBounds and ReadTop check their lists; failures gather on the
 * reader, and Finish settles whether the content is returned.
 */
#include "game/content/LeaderBoardFile.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/content/ContentReader.h"
#include "game/menu/LeaderBoard.h"

namespace game::LeaderBoardFile {

namespace {

struct ModeSection {
    std::string_view key;
    int mode;
};
// Ties the section names in the file to the mode numbers that key the content's maps.
constexpr std::array<ModeSection, 2> kModes = {{{"story", 0}, {"endless", 1}}};

// A row whose time could not be encoded would come back from the high-score
// key as another row.
constexpr int kMaxTime = LeaderBoard::kMaxEncodedTime;

std::vector<RankItemData> ReadTop(engine::ContentObject& section, int mode) {
    std::vector<RankItemData> rows;
    for (engine::ContentObject& row : section.Objects("top")) {
        // The rank is not in the file but follows from the order: the first row gets 0 + 1 = 1.
        RankItemData data(static_cast<int>(rows.size()) + 1, row.String("name"), row.Int("score"),
                          row.Int("time"));
        if (data.name.empty() || data.name.size() > LeaderBoard::kMaxNameLength)
            row.Fail("name", "must have 1 to 14 characters");
        // A score of 0 is refused in both modes, and the win mark passes in story only.
        if (mode == 0 ? (data.score != LeaderBoard::kWinScore && data.score < 1) : data.score < 1)
            row.Fail("score", mode == 0 ? "must be -1 (a win) or a notebook count of at least 1"
                                        : "must be a notebook count of at least 1");
        if (data.time < 0 || data.time > kMaxTime) row.Fail("time", "must be between 0 and 999999 seconds");
        rows.push_back(std::move(data));
    }
    return rows;
}

// Index 0 places a story win, index n a run of n notebooks; more notebooks
// never place a player lower.
std::vector<int> ReadBounds(engine::ContentObject& section) {
    std::vector<int> bounds;
    const std::vector<float> numbers = section.Numbers("rankBounds");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::string at = "rankBounds[" + std::to_string(i) + "]";
        const float n = numbers[i];
        // Tested before the cast to int below. Whole numbers up to 9999999 stay exact in a float,
        // which holds them up to 16777216.
        if (n != std::floor(n) || n < 1 || n > LeaderBoard::kUnrankedFarBound) {
            section.Fail(at, "must be a whole rank between 1 and 9999999");
            break;
        }
        bounds.push_back(static_cast<int>(n));
        // Starts at index 2, as index 0 is the win and has no notebook count to compare. So 1,
        // 900, 500 passes, while 1, 500, 900 fails at rankBounds[2]. Stopping at the first failure
        // keeps bounds and numbers in step.
        if (i >= 2 && bounds[i] > bounds[i - 1]) {
            section.Fail(at, "must not be above the bound before it (more notebooks rank higher)");
            break;
        }
    }
    // Counts the numbers read, not the bounds kept, so a list cut short by a failure above is not
    // also called too short.
    if (numbers.size() < 2)
        section.Fail("rankBounds", "needs a bound for a win and for one notebook at least");
    return bounds;
}

engine::ContentResult<LeaderBoardContent> Read(engine::ContentReader& reader) {
    LeaderBoardContent content;
    engine::ContentObject root = reader.Root();
    for (const ModeSection& mode : kModes) {
        engine::ContentObject section = root.Object(mode.key);
        const int estimate = section.Int("estimateTime");
        if (estimate < 1) section.Fail("estimateTime", "must be at least 1 second");
        content.estimateTime.Add(mode.mode, estimate);
        content.fakeScoreRangeReference.Add(mode.mode, ReadBounds(section));
        content.fakeTopData.Add(mode.mode, ReadTop(section, mode.mode));
    }
    if (auto error = reader.Finish()) return *error;
    content.estimateTime.Load();
    content.fakeScoreRangeReference.Load();
    content.fakeTopData.Load();
    return content;
}

}  // namespace

engine::ContentResult<LeaderBoardContent> Load(const std::filesystem::path& path) {
    return engine::ReadContentFile(path, Read);
}

engine::ContentResult<LeaderBoardContent> Parse(std::string_view text) {
    return engine::ReadContentText(kFileName, text, Read);
}

}  // namespace game::LeaderBoardFile
