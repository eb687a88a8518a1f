#pragma once
// Frame-time figures for the runner's --report: percentiles of whole frames
// and of the simulation alone, start-up time to the first frame, peak memory.
#include <string>
#include <vector>

namespace app {

class FrameStats {
public:
    void AddFrame(double frameMs, double simulationMs) {
        frames_.push_back(frameMs);
        simulation_.push_back(simulationMs);
    }
    void SetStartupMs(double ms) { startupMs_ = ms; }
    size_t count() const { return frames_.size(); }
    // Human-readable lines for the report.
    std::string Report() const;
    static double Percentile(std::vector<double> values, double p);
    static double PeakMemoryMb();

private:
    std::vector<double> frames_, simulation_;
    double startupMs_ = 0;
};

}  // namespace app
