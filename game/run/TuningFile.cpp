/*
 * Fills a GameDesign from tuning text, starting from the struct's own defaults. Two tables pair
 * each key with the member it sets, and one reader walks both, so a file on disk and text in
 * memory pass the same checks. A source that does not open returns its error at once, while bad
 * values are noted in the reader and asked for at the end.
 */
#include "game/run/TuningFile.h"

#include <array>
#include <string_view>

#include "engine/content/ContentReader.h"

namespace game::TuningFile {

namespace {

// The pointer to member lets one loop write every setting of this type, so a new float needs only
// a row in the table.
struct FloatField {
    std::string_view name;
    float GameDesign::*member;
};
struct IntField {
    std::string_view name;
    int GameDesign::*member;
};

// The size must match the rows: one too many does not compile, but one too few leaves an empty
// name and a null member pointer that Read would follow.
constexpr std::array<FloatField, 21> kFloats = {{
    {"ObstacleDistance", &GameDesign::ObstacleDistance},
    {"SubObstacleDistance", &GameDesign::SubObstacleDistance},
    {"InteractDistance", &GameDesign::InteractDistance},
    {"MoveSpeed", &GameDesign::MoveSpeed},
    {"RunSpeed", &GameDesign::RunSpeed},
    {"MaxStamina", &GameDesign::MaxStamina},
    {"MaxGorvoDelay", &GameDesign::MaxGorvoDelay},
    {"MaxGorvoStepDelay", &GameDesign::MaxGorvoStepDelay},
    {"SqrLootDistance", &GameDesign::SqrLootDistance},
    {"AutoCloseDoorDelay", &GameDesign::AutoCloseDoorDelay},
    {"DoorOpenDelay", &GameDesign::DoorOpenDelay},
    {"SqrPlaytimeCollisionDistance", &GameDesign::SqrPlaytimeCollisionDistance},
    {"SqrPlaytimeFrontCollisionDistance", &GameDesign::SqrPlaytimeFrontCollisionDistance},
    {"PlaytimeJumpDelay", &GameDesign::PlaytimeJumpDelay},
    {"PlaytimeCooldown", &GameDesign::PlaytimeCooldown},
    {"SqrFirstPrizeKabedonDistance", &GameDesign::SqrFirstPrizeKabedonDistance},
    {"FirstPrizeKabedonCooldown", &GameDesign::FirstPrizeKabedonCooldown},
    {"MinSweeperTravelLength", &GameDesign::MinSweeperTravelLength},
    {"SweeperBaseMoveSpeed", &GameDesign::SweeperBaseMoveSpeed},
    {"SweeperDelay", &GameDesign::SweeperDelay},
    {"SqrBeanSpitRange", &GameDesign::SqrBeanSpitRange},
}};

constexpr std::array<IntField, 4> kInts = {{
    {"BaseDetentionTime", &GameDesign::BaseDetentionTime},
    {"AdditionalDetentionTime", &GameDesign::AdditionalDetentionTime},
    {"MaxDetentionTime", &GameDesign::MaxDetentionTime},
    {"PlaytimeTimes", &GameDesign::PlaytimeTimes},
}};

constexpr std::string_view kNotNegative = "must not be negative";

engine::ContentResult<GameDesign> Read(engine::ContentReader& reader) {
    GameDesign design;
    engine::ContentObject root = reader.Root();
    for (const FloatField& field : kFloats) {
        // The member still holds its default here and goes in as the fallback. Zero passes the
        // check below.
        design.*field.member = root.Number(field.name, design.*field.member);
        if (design.*field.member < 0) root.Fail(field.name, kNotNegative);
    }
    for (const IntField& field : kInts) {
        design.*field.member = root.Int(field.name, design.*field.member);
        if (design.*field.member < 0) root.Fail(field.name, kNotNegative);
    }
    // Fail does not leave the loops, so a negative value sits in `design` until this point;
    // returning before Finish would hand it out.
    if (auto error = reader.Finish()) return *error;
    return design;
}

}  // namespace

engine::ContentResult<GameDesign> Load(const std::filesystem::path& path) {
    auto opened = engine::ContentReader::OpenFile(path);
    if (!opened) return opened.error();
    return Read(opened.value());
}

engine::ContentResult<GameDesign> Parse(std::string_view text) {
    auto opened = engine::ContentReader::FromText(kFileName, text);
    if (!opened) return opened.error();
    return Read(opened.value());
}

}  // namespace game::TuningFile
