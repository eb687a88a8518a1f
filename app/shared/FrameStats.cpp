/*
 * Turns the collected histograms and totals into the report's text and asks Linux for the
 * process's memory. Report always writes the general block, then adds the time split and the GPU
 * figures only if such samples were recorded.
 */
#include "app/shared/FrameStats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace app {

double FrameStats::PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

// Pages are scaled by the system's page size: 25600 pages of 4096 bytes make 100 MB. If the file
// cannot be opened or parsed, the result is 0.
double FrameStats::ResidentMemoryMb() {
    // The second field of statm: resident pages.
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::string FrameStats::Report() const {
    // Reused for each block, so its text is copied into the report before the next one is written;
    // snprintf cuts off a block that would not fit.
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "frames: %zu\n"
                  "start-up to first frame: %.1f ms\n"
                  "frame time ms: p50 %.3f  p90 %.3f  p99 %.3f  max %.3f\n"
                  "simulation ms: p50 %.4f  p90 %.4f  p99 %.4f  max %.4f\n"
                  "peak memory: %.1f MB\n",
                  static_cast<size_t>(frames_.count()), startupMs_, frames_.Percentile(50),
                  frames_.Percentile(90), frames_.Percentile(99), frames_.max(), simulation_.Percentile(50),
                  simulation_.Percentile(90), simulation_.Percentile(99), simulation_.max(), PeakMemoryMb());
    std::string report = buf;
    // Each median is taken on its own, so the parts need not add up to the median frame time.
    if (world_.count() > 0) {
        std::snprintf(buf, sizeof buf,
                      "frame split ms p50: world %.3f (cpu %.3f, our lists %.3f)  screen %.3f  swap %.3f  "
                      "simulation %.4f\n",
                      world_.Percentile(50), worldCpu_.Percentile(50), worldLists_.Percentile(50),
                      screen_.Percentile(50), swap_.Percentile(50), simulation_.Percentile(50));
        report += buf;
    }
    // Also guards the divisions below against zero frames.
    if (drawnFrames_ > 0) {
        const double frames = double(drawnFrames_);
        std::snprintf(buf, sizeof buf,
                      "per frame: triangles mean %.0f  max %lld, draw calls mean %.1f  max %d\n",
                      double(triangles_) / frames, static_cast<long long>(maxTriangles_),
                      double(drawCalls_) / frames, maxDrawCalls_);
        report += buf;
    }
    return report;
}

}  // namespace app
