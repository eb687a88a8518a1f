#pragma once
// Whoever watches the advertisement on screen. The desktop game needs none (the
// player presses the ad screen's buttons); tests and the autoplay bot give the
// SDK a viewer that decides, frame by frame, what to do.
#include "engine/services/AdShowing.h"

namespace engine {

enum class AdViewerAction {
    Watch,  // keep watching
    Click,  // tap the advertisement
    Close,  // close it now; before the end, a rewarded one grants nothing
};

class AdViewer {
  public:
    virtual ~AdViewer() = default;
    // Asked once per frame while `ad` is on screen, after its clock moved.
    virtual AdViewerAction Act(const AdShowing& ad) = 0;
};

}  // namespace engine
