#pragma once
#include <optional>
#include <string>

#include "app/shared/GameApp.h"

namespace app {

struct HeadlessOptions {
    AppOptions app;
    bool autoplay = false;
    float accuracy = 1;  // share of right answers the bot gives
    float minutes = 15;  // cap on game time
    std::string screenshot;
    std::string view;  // a spot of the school the screenshot stands in front of
    int frames = 120;
    bool report = false;
    int width = 1280, height = 720;
    std::string buy;           // an article the bot buys in the store before starting
    bool stayInStore = false;  // the bot stops in the open store (for its picture)
    bool useRadar = false;     // the bot switches the radar on while it is free
    bool lampOff = false;      // a lamp in view goes out before the last frame, as in a flicker
    bool worldOnly = false;    // the screens (HUD, jump scare) are not drawn over the world
    bool atPad = false;        // the screenshot shows the think pad the bot opened first
    bool carried = false;      // the screenshot shows the sweeper carrying the player off
    bool help = false;         // print the usage and stop

    // Nothing on a bad command line; `error` names the flag, the value and the rule.
    static std::optional<HeadlessOptions> Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};

}  // namespace app
