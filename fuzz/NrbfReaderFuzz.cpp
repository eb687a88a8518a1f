// Feeds arbitrary bytes to the save-file reader. Besides "no crash, no leak,
// no hang, no huge allocation" it checks one property: whatever the reader
// accepts, the writer can write, and reading and writing that again gives the
// same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"

namespace {

[[noreturn]] void Broken(const char* what, const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", what, error.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::NrbfGraph graph;
    std::string error;
    if (!engine::NrbfReader::Read(std::span(data, size), graph, error)) return 0;

    std::vector<std::uint8_t> once;
    if (!engine::NrbfWriter::Write(graph, once, error)) Broken("an accepted graph could not be written", error);
    engine::NrbfGraph again;
    if (!engine::NrbfReader::Read(once, again, error)) Broken("a written graph could not be read", error);
    std::vector<std::uint8_t> twice;
    if (!engine::NrbfWriter::Write(again, twice, error)) Broken("a re-read graph could not be written", error);
    if (once != twice) Broken("writing a re-read graph changed its bytes", "");
    return 0;
}
