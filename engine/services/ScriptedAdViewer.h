#pragma once
// A viewer that follows a fixed plan for every advertisement it is shown:
// each step happens once the advertisement has been up for `atSecond` seconds.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/services/AdViewer.h"

namespace engine {

class ScriptedAdViewer final : public AdViewer {
  public:
    struct Step {
        float atSecond;
        AdViewerAction action;
    };

    explicit ScriptedAdViewer(std::vector<Step> steps) : steps_(std::move(steps)) {}
    static std::unique_ptr<ScriptedAdViewer> WatchToEnd() {
        return std::make_unique<ScriptedAdViewer>(std::vector<Step>{});
    }
    static std::unique_ptr<ScriptedAdViewer> CloseAfter(float seconds) {
        return std::make_unique<ScriptedAdViewer>(std::vector<Step>{{seconds, AdViewerAction::Close}});
    }

    AdViewerAction Act(const AdShowing& ad) override;

  private:
    std::vector<Step> steps_;
    uint64_t serial_ = 0;  // the advertisement the plan is running for
    std::size_t next_ = 0;
};

}  // namespace engine
