#pragma once
// Per-frame times of one case of a benchmark that runs two cases in
// alternating blocks of the same run; the mean leaves out the slowest tenth,
// where the other programs on the machine took the core away.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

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

}  // namespace bench
