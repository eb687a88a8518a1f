#include "app/shared/TimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace app {

int TimeHistogram::BucketOf(double ms) {
    if (!(ms > kMinMs)) return 0;
    const int bucket = 1 + static_cast<int>(std::log(ms / kMinMs) / std::log(kGrowth));
    return std::min(bucket, kBuckets - 1);
}

double TimeHistogram::MidpointOf(int bucket) {
    if (bucket == 0) return 0;
    // Bucket b holds (kMinMs * g^(b-1), kMinMs * g^b]: report its geometric middle.
    return kMinMs * std::pow(kGrowth, bucket - 0.5);
}

void TimeHistogram::Add(double ms) {
    ++buckets_[static_cast<size_t>(BucketOf(ms))];
    ++count_;
    max_ = std::max(max_, ms);
}

double TimeHistogram::Percentile(double p) const {
    if (count_ == 0) return 0;
    // The sample of this rank, counting from 0, as a sorted list would hold it.
    const auto rank = static_cast<std::uint64_t>(std::llround(p / 100.0 * double(count_ - 1)));
    std::uint64_t seen = 0;
    for (int b = 0; b < kBuckets; ++b) {
        seen += buckets_[static_cast<size_t>(b)];
        if (seen > rank) return std::min(MidpointOf(b), max_);
    }
    return max_;
}

}  // namespace app
