// A sprite-frame sheet: named pictures trimmed of their transparent borders,
// shelf-packed onto one page and written as "<name>.png" plus "<name>.plist"
// (the texture-packer property list, format 2: frame, offset, rotated,
// sourceColorRect, sourceSize; metadata textureFileName). Frames are never
// rotated. Frame names are global in the game's frame cache, so callers keep
// them unique across atlases.
#pragma once

#include "tools/assetgen/core/Canvas.h"

#include <string>
#include <vector>

namespace ag {

class AssetWriter;

struct AtlasFrame {
    std::string name;
    int x, y, width, height; // trimmed picture on the page
    int trimLeft, trimTop;   // where the trimmed part sat in the original
    int sourceWidth, sourceHeight;
    double offsetX, offsetY; // centre of the trimmed part minus centre of the original, y up
};

class SpriteAtlas {
public:
    void add(std::string frameName, Canvas picture);
    size_t size() const { return pictures_.size(); }

    // Packs and writes <folder>/<baseName>.png and .plist; returns the frames as written.
    std::vector<AtlasFrame> write(AssetWriter& out, const std::string& folder, const std::string& baseName);

    static constexpr int kPadding = 2;

private:
    struct Picture {
        std::string name;
        Canvas canvas;
    };
    std::vector<Picture> pictures_;
};

} // namespace ag
