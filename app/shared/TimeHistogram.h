#pragma once
// Percentiles of durations in constant memory: every sample falls into one of
// a fixed set of buckets, each 1% wider than the one before, from 1 ns to
// 100 s. A run of a day keeps the same few kilobytes as a run of a minute, and
// a percentile is within 1% of the exact one. The largest sample is exact.
#include <array>
#include <cstdint>

namespace app {

class TimeHistogram {
  public:
    void Add(double ms);
    // p from 0 to 100; 0 when nothing was added.
    double Percentile(double p) const;
    double max() const { return max_; }
    std::uint64_t count() const { return count_; }

  private:
    static constexpr double kMinMs = 1e-6, kMaxMs = 1e5, kGrowth = 1.01;
    // ceil(log(kMaxMs / kMinMs) / log(kGrowth)), plus one for what lies below.
    static constexpr int kBuckets = 2547;
    static int BucketOf(double ms);
    static double MidpointOf(int bucket);

    std::array<std::uint64_t, kBuckets> buckets_{};
    std::uint64_t count_ = 0;
    double max_ = 0;
};

}  // namespace app
