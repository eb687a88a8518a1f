#pragma once
// Frame-time figures for the runner's --report: percentiles of whole frames
// and of the simulation alone, start-up time to the first frame, peak memory,
// and where a drawn frame's time goes. Kept in histograms, so a run of a day
// costs no more memory than a minute.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/shared/TimeHistogram.h"

namespace app {

class FrameStats {
  public:
    void AddFrame(double frameMs, double simulationMs) {
        frames_.Add(frameMs);
        simulation_.Add(simulationMs);
    }
    // One drawn frame's parts: the world's draw (the CPU side of it alone,
    // and of that the part our own code spends deciding what to draw, without
    // the driver), the screens, the swap.
    void AddSplit(double worldMs, double worldCpuMs, double worldListsMs, double screenMs, double swapMs) {
        world_.Add(worldMs);
        worldCpu_.Add(worldCpuMs);
        worldLists_.Add(worldListsMs);
        screen_.Add(screenMs);
        swap_.Add(swapMs);
    }
    // What one drawn frame handed the GPU.
    void AddDrawn(int64_t triangles, int drawCalls) {
        drawnFrames_ += 1;
        triangles_ += triangles;
        drawCalls_ += drawCalls;
        maxTriangles_ = std::max(maxTriangles_, triangles);
        maxDrawCalls_ = std::max(maxDrawCalls_, drawCalls);
    }
    void SetStartupMs(double ms) { startupMs_ = ms; }
    std::uint64_t count() const { return frames_.count(); }
    // Human-readable lines for the report.
    std::string Report() const;
    static double PeakMemoryMb();
    // What the process holds now (not its peak), for long runs.
    static double ResidentMemoryMb();

  private:
    TimeHistogram frames_, simulation_, world_, worldCpu_, worldLists_, screen_, swap_;
    double startupMs_ = 0;
    int64_t drawnFrames_ = 0, triangles_ = 0, maxTriangles_ = 0;
    int64_t drawCalls_ = 0;
    int maxDrawCalls_ = 0;
};

}  // namespace app
