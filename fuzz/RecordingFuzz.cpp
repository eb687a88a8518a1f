// Feeds arbitrary bytes to the replay reader as a recording given on the
// command line, then lays out the settings and save it carries in a data
// folder of its own and reads them back as a start of the game would. A
// recording is taken whole or refused with a message naming the file.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "app/shared/InputTape.h"
#include "app/shared/StartFiles.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "game/foundation/DataManager.h"
#include "game/foundation/PlayerData.h"

namespace {

constexpr const char* kContent = "fuzz-content";

// A short run recorded as the game records one: from a data folder with
// settings and a save, with touches, keys, typed text, the wheel, a look and
// a note, over frames of changing time and size.
void RecordSeed(const std::filesystem::path& folder) {
    engine::Engine eng;
    engine::Prefs prefs(engine::Prefs::DefaultPath());
    prefs.SetFloat("CameraSensitive", 0.35f);
    prefs.SetInt("MuteSFX", 1);
    prefs.Flush();
    game::DataManager::Save(game::PlayerData::FILE_KEY, game::PlayerData::FOLDER_KEY,
                            game::PlayerDataModel{120, {{game::ItemIdentity::Key, 2}}});
    const app::TapeHeader header{11,       0,        300,
                                 "reward", kContent, app::StartFiles::Read(engine::DataFolder::Path())};
    app::InputTape tape;
    std::string error;
    if (!tape.StartRecording(folder / "run.rec", header, eng, error)) return;
    using engine::InputEvent;
    const std::vector<InputEvent> events[] = {
        {InputEvent::Touch(InputEvent::Kind::TouchDown, 3, {640.25f, 360.5f})},
        {InputEvent::Touch(InputEvent::Kind::TouchMove, 3, {650, 361}),
         InputEvent::KeyChange(engine::Key::W, true)},
        {InputEvent::Touch(InputEvent::Kind::TouchUp, 3, {650, 361}), InputEvent::Typed("7"),
         InputEvent::Scroll(-1), InputEvent::Look({12.5f, -3})},
        {InputEvent::KeyChange(engine::Key::W, false)},
    };
    for (size_t i = 0; i < std::size(events); ++i) {
        eng.input().NewFrame();
        for (const InputEvent& e : events[i]) eng.inputFeed().Apply(e);
        app::TapeFrame frame{i == 2 ? 0.05f : 1.f / 60, i < 2 ? 1280 : 800, i < 2 ? 720 : 600};
        tape.Frame(eng, frame);
        if (i == 1) tape.Note("walks to the door");
        eng.Tick(frame.seconds);
    }
    tape.Finish(eng);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SCHOOL_DATA_DIR", (fuzzing::ScratchFolder() / "data").c_str(), 1);
    engine::Log::SetQuiet(true);
    fuzzing::WriteSeedsIfAsked(RecordSeed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = fuzzing::ScratchFolder() / "run.rec";
    fuzzing::WriteSeed(file, std::span(data, size));
    app::InputTape tape;
    std::string error;
    if (!tape.LoadReplay(file, kContent, error)) {
        if (error.find(file.string()) == std::string::npos)
            fuzzing::Broken("a refusal that does not name the recording", error);
        return 0;
    }
    const std::filesystem::path folder = engine::DataFolder::Path();
    std::filesystem::remove_all(folder);
    if (!app::StartFiles::Write(folder, tape.header().files, error)) return 0;
    engine::Prefs(engine::Prefs::DefaultPath()).GetFloat("CameraSensitive");
    game::DataManager::Load(game::PlayerData::FILE_KEY, game::PlayerData::FOLDER_KEY,
                            game::PlayerDataModel{});
    return 0;
}
