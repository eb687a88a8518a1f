#pragma once
#include <string>

namespace app {
// Reads the current framebuffer and writes it as a PNG; false with a reason on failure.
bool SaveScreenshot(const std::string& path, int width, int height, std::string& error);
}  // namespace app
