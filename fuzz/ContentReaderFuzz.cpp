// Feeds arbitrary text to one of the content readers (chosen when the target
// is built, by CONTENT_READER). A modder's file may hold anything; the reader
// must either take it or refuse it with one message that starts with the
// file's name, and never crash, hang or run out of memory on the way.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/content/ContentReader.h"
#include "fuzz/FuzzSupport.h"
#include "game/content/ItemCatalogueFile.h"
#include "game/content/ItemPlacementFile.h"
#include "game/content/LeaderBoardFile.h"
#include "game/content/LevelLoader.h"
#include "game/content/QuizContentFile.h"
#include "game/content/TuningFile.h"
#include "game/services/AdConfig.h"

namespace {

template <class Result>
void ExpectOneMessage(const Result& result, std::string_view fileName) {
    if (result.ok()) return;
    const std::string& message = result.error().message;
    if (message.rfind(std::string(fileName) + ": ", 0) != 0)
        fuzzing::Broken(("a refusal that does not name " + std::string(fileName)).c_str(), message);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
#if CONTENT_READER_TUNING
    ExpectOneMessage(game::TuningFile::Parse(text), game::TuningFile::kFileName);
#elif CONTENT_READER_ITEMS
    ExpectOneMessage(game::ItemCatalogueFile::Parse(text), game::ItemCatalogueFile::kFileName);
#elif CONTENT_READER_PLACEMENT
    ExpectOneMessage(game::ItemPlacementFile::Parse(text), game::ItemPlacementFile::kFileName);
#elif CONTENT_READER_QUIZ
    ExpectOneMessage(game::QuizContentFile::Parse(text), game::QuizContentFile::kFileName);
#elif CONTENT_READER_LEVEL
    game::LevelRequirements requirements;
    requirements.itemPlaceholders = 10;
    requirements.itemNames = {"Coin", "Soda"};
    ExpectOneMessage(game::LevelLoader::LoadText("school.json", text, requirements), "school.json");
#elif CONTENT_READER_LEADERBOARD
    ExpectOneMessage(game::LeaderBoardFile::Parse(text), game::LeaderBoardFile::kFileName);
#elif CONTENT_READER_ADS
    ExpectOneMessage(engine::ReadContentText("ads.json", text, game::AdConfig::Read), "ads.json");
#elif CONTENT_READER_CLIPS
    std::ofstream(fuzzing::ScratchFolder() / engine::AudioClipLibrary::kCatalogueFile,
                  std::ios::binary | std::ios::trunc)
        << text;
    ExpectOneMessage(engine::AudioClipLibrary::Load(fuzzing::ScratchFolder()),
                     engine::AudioClipLibrary::kCatalogueFile);
#else
#error "build with one CONTENT_READER_<NAME>=1"
#endif
    return 0;
}
