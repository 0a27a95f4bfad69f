/*
 * Builds textures from raw pixels, refusing sizes that do not fit the data, and gives each a
 * process-wide number.
 */
#include "engine/core/Texture2D.h"

#include "engine/core/Log.h"

#include <atomic>

namespace eng {
namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};
}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba, std::string path)
    : width_(width), height_(height), pixels_(std::move(rgba)), id_(g_nextTextureId++),
      path_(std::move(path)) {}

Texture2D* Texture2D::create(int width, int height, std::vector<std::uint8_t> rgba, std::string path) {
    // Widened to size_t before multiplying, so large sizes do not overflow int; 2 x 3 pixels need
    // exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        logf(LogLevel::Error, "texture", "%s: %d x %d pixels do not match %zu bytes of RGBA", path.c_str(),
             width, height, rgba.size());
        return nullptr;
    }
    auto* texture = new Texture2D(width, height, std::move(rgba), std::move(path));
    texture->autorelease();
    return texture;
}

bool Texture2D::isOpaque() const {
    if (opaque_ < 0) {
        bool opaque = true;
        // Alpha is the fourth byte of each pixel, so the scan visits 3, 7, 11 and so on, stopping
        // at the first value below 255.
        for (size_t i = 3; i < pixels_.size() && opaque; i += 4) {
            opaque = pixels_[i] == 255;
        }
        opaque_ = opaque ? 1 : 0;
    }
    return opaque_ == 1;
}

} // namespace eng
