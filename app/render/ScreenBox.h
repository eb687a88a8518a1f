#pragma once

namespace app {

// A box on a picture in image pixels, top left origin.
struct ScreenBox {
    int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace app
