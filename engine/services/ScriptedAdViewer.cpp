/*
 * Walks the plan one step per call at most, and starts it over whenever the showing's serial
 * changes.
 */
#include "engine/services/ScriptedAdViewer.h"

namespace engine {

AdViewerAction ScriptedAdViewer::Act(const AdShowing& ad) {
    if (ad.serial != serial_) {
        serial_ = ad.serial;
        next_ = 0;
    }
    if (next_ < steps_.size() && ad.elapsed >= steps_[next_].atSecond) return steps_[next_++].action;
    return AdViewerAction::Watch;
}

}  // namespace engine
