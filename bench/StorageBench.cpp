// The wallet's save file: encoding and decoding a wallet that holds all eight
// kinds, in memory and through the file (the file path includes the flush to
// disk and the rename that keep a crash from tearing it).
#include <benchmark/benchmark.h>

#include "bench/ScratchDataFolder.h"
#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "game/foundation/DataManager.h"
#include "game/foundation/PlayerData.h"

namespace {

// Each kind appears once, with counts from 1 to 5, and every benchmark below uses this same
// wallet, so memory and file figures describe equal content.
game::PlayerDataModel EightKinds() {
    using game::ItemIdentity;
    return {1250,
            {{ItemIdentity::Coin, 3},
             {ItemIdentity::Scissors, 1},
             {ItemIdentity::Soda, 2},
             {ItemIdentity::CassetteTape, 1},
             {ItemIdentity::AlarmClock, 4},
             {ItemIdentity::Food, 2},
             {ItemIdentity::Key, 1},
             {ItemIdentity::Spray, 5}}};
}

using bench::ScratchDataFolder;

void BM_WriteWalletToMemory(benchmark::State& state) {
    const game::PlayerDataModel wallet = EightKinds();
    std::vector<std::uint8_t> bytes;
    std::string error;
    for (auto _ : state) {
        // ToGraph is called inside the loop, so building the graph is timed along with encoding
        // it.
        bool ok = engine::NrbfWriter::Write(wallet.ToGraph(), bytes, error);
        benchmark::DoNotOptimize(ok);
    }
    // Takes the size of the last encoding as the size of each, which holds because the wallet does
    // not change and relies on Write replacing the old bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_WriteWalletToMemory);

void BM_ReadWalletFromMemory(benchmark::State& state) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Encoded once before timing, so the loop measures decoding alone.
    engine::NrbfWriter::Write(EightKinds().ToGraph(), bytes, error);
    for (auto _ : state) {
        // The graph and wallet start empty on every pass, so nothing carries over, and FromGraph
        // runs only if Read succeeded.
        engine::NrbfGraph graph;
        game::PlayerDataModel wallet;
        bool ok = engine::NrbfReader::Read(bytes, graph, error) &&
                  game::PlayerDataModel::FromGraph(graph, wallet, error);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadWalletFromMemory);

void BM_SaveWalletToFile(benchmark::State& state) {
    // Must outlive the loop, since its destructor removes the folder being saved to.
    ScratchDataFolder folder;
    const game::PlayerDataModel wallet = EightKinds();
    for (auto _ : state) {
        // The keys stay the same, so saves after the first meet the file that is already there.
        bool ok = game::DataManager::Save(game::PlayerData::FILE_KEY, game::PlayerData::FOLDER_KEY, wallet);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_SaveWalletToFile)->Unit(benchmark::kMicrosecond);

void BM_LoadWalletFromFile(benchmark::State& state) {
    ScratchDataFolder folder;
    // Puts the file in the fresh folder first; without it the loads would have no saved wallet to
    // read.
    game::DataManager::Save(game::PlayerData::FILE_KEY, game::PlayerData::FOLDER_KEY, EightKinds());
    for (auto _ : state) {
        auto wallet = game::DataManager::Load(game::PlayerData::FILE_KEY, game::PlayerData::FOLDER_KEY,
                                              game::PlayerDataModel{});
        benchmark::DoNotOptimize(wallet);
    }
}
BENCHMARK(BM_LoadWalletFromFile)->Unit(benchmark::kMicrosecond);

}  // namespace
