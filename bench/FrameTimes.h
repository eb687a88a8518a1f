#pragma once
// Per-frame times of the two cases of a benchmark that runs them in
// alternating blocks of the same run, so that the load of the machine falls
// on both alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

// One case's times; the mean leaves out the slowest tenth, where the other
// programs on the machine took the core away.
struct FrameTimes {
    std::vector<double> seconds;
    double TrimmedMeanMicros() {
        if (seconds.empty()) return 0;
        std::sort(seconds.begin(), seconds.end());
        const std::size_t kept = seconds.size() - seconds.size() / 10;
        double sum = 0;
        for (std::size_t i = 0; i < kept; ++i) sum += seconds[i];
        return sum / static_cast<double>(kept) * 1e6;
    }
};

// The case "with" (what is measured) and the case "without", taking turns
// in blocks of `blockFrames`; the first `settleFrames` of a block are left
// out while the case that came in settles.
class AlternatingCases {
  public:
    AlternatingCases(int64_t blockFrames, int64_t settleFrames)
        : blockFrames_(blockFrames), settleFrames_(settleFrames) {}

    // Whether the frames run the case "with" now; it runs first.
    bool with() const { return with_; }

    // Counts a frame's time for the case that ran it. True when its block is
    // over: the other case runs from the next frame on.
    bool Add(double seconds) {
        if (inBlock_ >= settleFrames_) (with_ ? withTimes_ : withoutTimes_).seconds.push_back(seconds);
        if (++inBlock_ < blockFrames_) return false;
        inBlock_ = 0;
        with_ = !with_;
        return true;
    }

    // The frame with and without, what the case adds and the ratio of the two.
    void Report(benchmark::State& state) {
        const double withMicros = withTimes_.TrimmedMeanMicros();
        const double withoutMicros = withoutTimes_.TrimmedMeanMicros();
        state.counters["with_us"] = withMicros;
        state.counters["without_us"] = withoutMicros;
        state.counters["added_us"] = withMicros - withoutMicros;
        state.counters["ratio"] = withoutMicros > 0 ? withMicros / withoutMicros : 0;
    }

  private:
    int64_t blockFrames_, settleFrames_;
    int64_t inBlock_ = 0;
    bool with_ = true;
    FrameTimes withTimes_, withoutTimes_;
};

}  // namespace bench
