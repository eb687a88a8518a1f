/*
 * Reads a run's tuning into a GameDesign by walking two tables that tie a JSON name to a member
 * and its allowed range. Load and Parse share Read, which fills the floats, then the ints,
 * checking each against its range, and then compares values that depend on each other. Failures
 * are noted on the root object and returned by the reader's Finish, so a caller gets either a
 * design that passed the checks or an error. A new tunable value needs a row in the table of its
 * type.
 */
#include "game/content/TuningFile.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/content/ContentReader.h"

namespace game::TuningFile {

namespace {

// Every value has a range a run can be played in: a walk speed of 1e30 or a
// stamina of 0 would load and leave a school nobody can finish. The bounds are
// wide on purpose; they catch slips of a finger, not taste.
struct Range {
    double min, max;
    bool aboveMin;  // min itself is not allowed (a speed, a stamina, a period)
};
// Lower bound excluded, upper included: kPositive(50) refuses 0 but takes 0.001 and 50.
constexpr Range kPositive(double max) {
    return {0, max, true};
}
// Zero is allowed here, for values such as a delay or cooldown that may be switched off.
constexpr Range kUpTo(double max) {
    return {0, max, false};
}

// The member pointer lets one loop in Read write any float of GameDesign; IntField does the same
// for the ints.
struct FloatField {
    std::string_view name;
    float GameDesign::*member;
    Range range;
};
struct IntField {
    std::string_view name;
    int GameDesign::*member;
    Range range;
};

// The ceiling, in seconds, for long delays, cooldowns and detention times.
constexpr double kHour = 3600;

// The size must match the number of rows. A larger size still compiles but leaves rows with a null
// member pointer, which Read would then dereference. The ceiling of 400 on squared distances is
// the square of the 20 used for plain ones.
constexpr std::array<FloatField, 21> kFloats = {{
    {"ObstacleDistance", &GameDesign::ObstacleDistance, kUpTo(20)},
    {"SubObstacleDistance", &GameDesign::SubObstacleDistance, kUpTo(20)},
    {"InteractDistance", &GameDesign::InteractDistance, kPositive(20)},
    {"MoveSpeed", &GameDesign::MoveSpeed, kPositive(50)},
    {"RunSpeed", &GameDesign::RunSpeed, kPositive(50)},
    {"MaxStamina", &GameDesign::MaxStamina, kPositive(10000)},
    {"MaxGorvoDelay", &GameDesign::MaxGorvoDelay, kPositive(60)},
    {"MaxGorvoStepDelay", &GameDesign::MaxGorvoStepDelay, kUpTo(60)},
    {"SqrLootDistance", &GameDesign::SqrLootDistance, kUpTo(400)},
    {"AutoCloseDoorDelay", &GameDesign::AutoCloseDoorDelay, kUpTo(kHour)},
    {"DoorOpenDelay", &GameDesign::DoorOpenDelay, kUpTo(10)},
    {"SqrPlaytimeCollisionDistance", &GameDesign::SqrPlaytimeCollisionDistance, kUpTo(400)},
    {"SqrPlaytimeFrontCollisionDistance", &GameDesign::SqrPlaytimeFrontCollisionDistance, kUpTo(400)},
    {"PlaytimeJumpDelay", &GameDesign::PlaytimeJumpDelay, kPositive(10)},
    {"PlaytimeCooldown", &GameDesign::PlaytimeCooldown, kUpTo(kHour)},
    {"SqrFirstPrizeKabedonDistance", &GameDesign::SqrFirstPrizeKabedonDistance, kUpTo(400)},
    {"FirstPrizeKabedonCooldown", &GameDesign::FirstPrizeKabedonCooldown, kUpTo(kHour)},
    {"MinSweeperTravelLength", &GameDesign::MinSweeperTravelLength, kUpTo(10000)},
    {"SweeperBaseMoveSpeed", &GameDesign::SweeperBaseMoveSpeed, kPositive(100)},
    {"SweeperDelay", &GameDesign::SweeperDelay, kUpTo(10)},
    {"SqrBeanSpitRange", &GameDesign::SqrBeanSpitRange, kUpTo(10000)},
}};

// PlaytimeTimes has its range written out because it starts at 1, which neither helper gives.
constexpr std::array<IntField, 4> kInts = {{
    {"BaseDetentionTime", &GameDesign::BaseDetentionTime, kUpTo(kHour)},
    {"AdditionalDetentionTime", &GameDesign::AdditionalDetentionTime, kUpTo(kHour)},
    {"MaxDetentionTime", &GameDesign::MaxDetentionTime, kUpTo(kHour)},
    {"PlaytimeTimes", &GameDesign::PlaytimeTimes, {1, 100, false}},
}};

// to_string writes six decimals, so 3600 becomes "3600.000000". Stripping zeros stops at the
// point, keeping the number's own zeros, and the point goes last, leaving "3600"; 0.5 stays "0.5".
std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

void CheckRange(engine::ContentObject& root, std::string_view name, double value, Range range) {
    const bool low = range.aboveMin ? value <= range.min : value < range.min;
    // NaN compares false with both bounds: it is not low, but it is not within max either, so it
    // falls through to the failure.
    if (!low && value <= range.max) return;
    root.Fail(name, (range.aboveMin ? "must be more than " + Number(range.min) + " and at most "
                                    : "must be from " + Number(range.min) + " to ") +
                        Number(range.max));
}

// Pairs whose order the game relies on.
void CheckPairs(engine::ContentObject& root, const GameDesign& design) {
    // Equal speeds pass; only a run slower than the walk is refused.
    if (design.RunSpeed < design.MoveSpeed) root.Fail("RunSpeed", "must not be below MoveSpeed");
    if (design.MaxDetentionTime < design.BaseDetentionTime)
        root.Fail("MaxDetentionTime", "must not be below BaseDetentionTime");
}

engine::ContentResult<GameDesign> Read(engine::ContentReader& reader) {
    GameDesign design;
    engine::ContentObject root = reader.Root();
    for (const FloatField& field : kFloats) {
        // The default already in the member is passed as the fallback, and the result is
        // range-checked whether it came from the file or not.
        design.*field.member = root.Number(field.name, design.*field.member);
        CheckRange(root, field.name, design.*field.member, field.range);
    }
    for (const IntField& field : kInts) {
        design.*field.member = root.Int(field.name, design.*field.member);
        CheckRange(root, field.name, design.*field.member, field.range);
    }
    // Runs after both loops because it needs final values. A file that sets only MoveSpeed can
    // fail here, if it goes above the default RunSpeed.
    CheckPairs(root, design);
    if (auto error = reader.Finish()) return *error;
    return design;
}

}  // namespace

engine::ContentResult<GameDesign> Load(const std::filesystem::path& path) {
    return engine::ReadContentFile(path, Read);
}

engine::ContentResult<GameDesign> Parse(std::string_view text) {
    return engine::ReadContentText(kFileName, text, Read);
}

}  // namespace game::TuningFile
