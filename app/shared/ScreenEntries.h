#pragma once
// Where the screens put their things, in picture pixels (top-left origin):
// every panel shown at the top of a screen and every text drawn, so a check
// of the picture knows where to look and a test knows where to tap. The
// headless runner prints them after a screenshot; the web page answers them
// to the browser test.
#include <string>
#include <vector>

#include "app/render/ScreenBox.h"
#include "engine/core/Engine.h"

namespace app {

struct ScreenEntry {
    enum class Kind { Panel, Text };
    Kind kind;
    std::string name;  // the panel's name, or the text as drawn
    ScreenBox box;
};

// The entries of every canvas, bottom screen first, for a picture `height` pixels tall.
std::vector<ScreenEntry> ScreenEntries(engine::Engine& eng, int height);

}  // namespace app
