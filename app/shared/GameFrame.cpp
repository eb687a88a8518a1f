/*
 * Carries a frame's time and size through the device, the tape, the app's keys and the engine in
 * that order, because a replay puts its own values in place of both before the later steps read
 * them.
 */
#include "app/shared/GameFrame.h"

#include <utility>

namespace app {

GameFrame::GameFrame(engine::Engine& engine, InputTape& tape, FrameScreen& screen, Steps steps)
    : engine_(engine), tape_(tape), screen_(screen), steps_(std::move(steps)) {}

bool GameFrame::Run(float realSeconds) {
    engine_.input().NewFrame();

    const bool replaying = tape_.replaying();
    // Leaving here keeps the tape from noting a time or size for a frame that is never ticked.
    if (steps_.events && !steps_.events(replaying ? nullptr : &engine_.inputFeed())) return false;
    // Read once the device's events are in: a window may have been resized.
    TapeFrame frame{realSeconds, screen_.width(), screen_.height()};
    tape_.Frame(engine_, frame);

    keys_.Follow(engine_, screen_, !replaying);

    const engine::Vector2 size{float(frame.width), float(frame.height)};
    if (!(engine_.canvases().screenSize() == size)) engine_.canvases().SetScreenSize(size);
    engine_.Tick(frame.seconds);

    if (steps_.draw) steps_.draw();
    return true;
}

}  // namespace app
