// The headless runner: plays the game without a window (the autoplay bot, the
// end-to-end tests, measurements), or renders frames of the desktop game into
// a PNG under a virtual display.
#include <chrono>
#include <cstdio>

#include "app/headless/HeadlessOptions.h"
#include "app/headless/HeadlessRun.h"
#include "app/shared/StopRequest.h"

int main(int argc, char** argv) {
    const auto processStart = app::Clock::now();
    std::string error;
    auto options = app::HeadlessOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::HeadlessOptions::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::HeadlessOptions::Usage().c_str());
        return 0;
    }
    app::StopRequest::Install();
    return options->screenshot.empty() ? app::RunSimulation(*options, processStart)
                                       : app::RunScreenshot(*options, processStart);
}
