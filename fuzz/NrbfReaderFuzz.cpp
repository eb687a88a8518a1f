// Feeds arbitrary bytes to the save-file reader and the wallet decoder.
// Besides "no crash, no leak, no hang, no huge allocation" it checks two
// properties: whatever the reader accepts, the writer can write, and reading
// and writing that again gives the same bytes; and whatever the decoder takes
// for a wallet comes back as the same wallet after a save and a load.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "fuzz/FuzzSupport.h"
#include "game/foundation/PlayerDataModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::NrbfGraph graph;
    std::string error;
    if (!engine::NrbfReader::Read(std::span(data, size), graph, error)) return 0;

    std::vector<std::uint8_t> once;
    if (!engine::NrbfWriter::Write(graph, once, error))
        fuzzing::Broken("an accepted graph could not be written", error);
    engine::NrbfGraph again;
    if (!engine::NrbfReader::Read(once, again, error))
        fuzzing::Broken("a written graph could not be read", error);
    std::vector<std::uint8_t> twice;
    if (!engine::NrbfWriter::Write(again, twice, error))
        fuzzing::Broken("a re-read graph could not be written", error);
    if (once != twice) fuzzing::Broken("writing a re-read graph changed its bytes");

    game::PlayerDataModel wallet;
    if (!game::PlayerDataModel::FromGraph(graph, wallet, error)) return 0;
    std::vector<std::uint8_t> saved;
    engine::NrbfGraph reloaded;
    game::PlayerDataModel back;
    if (!engine::NrbfWriter::Write(wallet.ToGraph(), saved, error))
        fuzzing::Broken("a wallet could not be written", error);
    if (!engine::NrbfReader::Read(saved, reloaded, error) ||
        !game::PlayerDataModel::FromGraph(reloaded, back, error)) {
        fuzzing::Broken("a saved wallet could not be loaded", error);
    }
    if (!(back == wallet)) fuzzing::Broken("a wallet changed on its way through the file");
    return 0;
}
