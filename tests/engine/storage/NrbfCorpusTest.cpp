// The fuzzer's seed corpus of the generic codec: files the codec reads, kept
// equal to what the code writes today so the fuzzer starts from real shapes.
#include <gtest/gtest.h>

#include "engine/storage/NrbfWriter.h"
#include "tests/engine/storage/NrbfTestSupport.h"

TEST(NrbfCorpus, SeedsMatchTheWriter) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(engine::NrbfWriter::Write(nrbftest::EveryRecordGraph(), bytes, error)) << error;
    nrbftest::ExpectSeedFile("every-record.nrbf", bytes);
    nrbftest::ExpectSeedFile("other-writer.nrbf", nrbftest::OtherWriterStream());
}
