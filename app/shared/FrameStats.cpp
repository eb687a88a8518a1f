#include "app/shared/FrameStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace app {

double FrameStats::Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    double rank = p / 100.0 * double(values.size() - 1);
    size_t lo = size_t(rank);
    size_t hi = std::min(lo + 1, values.size() - 1);
    return values[lo] + (values[hi] - values[lo]) * (rank - double(lo));
}

double FrameStats::PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

std::string FrameStats::Report() const {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "frames: %zu\n"
                  "start-up to first frame: %.1f ms\n"
                  "frame time ms: p50 %.3f  p90 %.3f  p99 %.3f  max %.3f\n"
                  "simulation ms: p50 %.4f  p90 %.4f  p99 %.4f  max %.4f\n"
                  "peak memory: %.1f MB\n",
                  frames_.size(), startupMs_, Percentile(frames_, 50), Percentile(frames_, 90),
                  Percentile(frames_, 99), frames_.empty() ? 0 : *std::max_element(frames_.begin(), frames_.end()),
                  Percentile(simulation_, 50), Percentile(simulation_, 90), Percentile(simulation_, 99),
                  simulation_.empty() ? 0 : *std::max_element(simulation_.begin(), simulation_.end()),
                  PeakMemoryMb());
    return buf;
}

}  // namespace app
