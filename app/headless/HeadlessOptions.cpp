#include "app/headless/HeadlessOptions.h"

#include <cstdlib>

namespace app {

const char* HeadlessOptions::Usage() {
    return "usage: school_headless [--autoplay] [--seed N] [--accuracy 0..1] [--mode story|endless]\n"
           "                       [--minutes M] [--screenshot FILE --frames N] [--size WxH] [--report]\n"
           "                       [--buy ARTICLE] [--coins N] [--stay-in-store] [--use-radar]\n"
           "                       [--data-dir DIR] [--content-dir DIR] [--gles]\n";
}

std::optional<HeadlessOptions> HeadlessOptions::Parse(int argc, char** argv, std::string& error) {
    HeadlessOptions o;
    auto number = [&](const char* text, double lo, double hi, double& out) {
        char* end = nullptr;
        out = std::strtod(text, &end);
        return end && *end == 0 && out >= lo && out <= hi;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        bool usedNext = false;
        double v = 0;
        if (ParseCommonOption(a, next, o.app, usedNext)) {
            i += usedNext;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--stay-in-store") {
            o.stayInStore = true;
        } else if (a == "--use-radar") {
            o.useRadar = true;
        } else if (a == "--buy" && next) {
            o.buy = next;
            ++i;
        } else if (a == "--coins" && next && number(next, 0, 1e9, v)) {
            o.coins = int(v);
            ++i;
        } else if (a == "--seed" && next && number(next, 0, 4294967295.0, v)) {
            o.seed = static_cast<uint32_t>(v);
            ++i;
        } else if (a == "--accuracy" && next && number(next, 0, 1, v)) {
            o.accuracy = float(v);
            ++i;
        } else if (a == "--minutes" && next && number(next, 0.01, 1440, v)) {
            o.minutes = float(v);
            ++i;
        } else if (a == "--frames" && next && number(next, 1, 1e6, v)) {
            o.frames = int(v);
            ++i;
        } else if (a == "--mode" && next && (std::string(next) == "story" || std::string(next) == "endless")) {
            o.mode = std::string(next) == "story" ? 0 : 1;
            ++i;
        } else if (a == "--screenshot" && next) {
            o.screenshot = next;
            ++i;
        } else if (a == "--size" && next && std::sscanf(next, "%dx%d", &o.width, &o.height) == 2 && o.width > 0 &&
                   o.height > 0) {
            ++i;
        } else {
            error = "unknown or incomplete option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
