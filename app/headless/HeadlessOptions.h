#pragma once
#include <optional>
#include <string>

#include "app/shared/GameApp.h"

namespace app {

struct HeadlessOptions {
    AppOptions app;
    bool autoplay = false;
    std::optional<uint32_t> seed;
    float accuracy = 1;  // share of right answers the bot gives
    int mode = 0;        // 0 story, 1 endless
    float minutes = 15;  // cap on game time
    std::string screenshot;
    int frames = 120;
    bool report = false;
    int width = 1280, height = 720;

    // Nothing on a bad command line; `error` says why.
    static std::optional<HeadlessOptions> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};

}  // namespace app
