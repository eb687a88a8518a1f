/*
 * Copies the framebuffer's pixels from its lower left corner into memory and encodes them as a
 * four-channel PNG, alpha included.
 */
#include "app/render/Screenshot.h"

#include <stb/stb_image_write.h>

#include <vector>

#include "app/platform/Gl.h"

namespace app {

bool SaveScreenshot(const std::string& path, int width, int height, std::string& error) {
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    // Rows come tightly packed, matching the width * 4 stride given to the writer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom; PNG's at the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace app
