#pragma once
// Texture2D: an image's pixels in memory, RGBA8, rows top to bottom, immutable once made.
// Backends upload it once and cache the upload by getId(), which no other texture of the process shares.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Texture2D : public Ref {
public:
    // `rgba` holds width * height * 4 bytes. Auto-released; null (and one log line) on a bad size.
    static Texture2D* create(int width, int height, std::vector<std::uint8_t> rgba, std::string path = {});

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
    std::uint64_t getId() const { return id_; }
    // Whether every pixel's alpha is 255 (worked out when first asked, on the thread that draws).
    bool isOpaque() const;
    // The file it was read from, or the key it was added under.
    const std::string& getPath() const { return path_; }

private:
    Texture2D(int width, int height, std::vector<std::uint8_t> rgba, std::string path);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_;
    std::string path_;
    mutable std::int8_t opaque_ = -1; // -1: not worked out yet
};

} // namespace eng
