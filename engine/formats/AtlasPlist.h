#pragma once
// AtlasPlist: a sprite sheet as texture packers describe it in a property list, formats 1, 2 and 3.
//
//   formats 1 and 2, per frame: frame "{{x,y},{w,h}}", offset "{x,y}", rotated (2 only),
//                               sourceSize "{w,h}", sourceColorRect "{{x,y},{w,h}}"
//   format 3, per frame:        textureRect, spriteOffset, textureRotated, spriteSourceSize,
//                               spriteSize, aliases (more names for the same frame)
//   metadata:                   format, textureFileName (or realTextureFileName), size "{w,h}"
//
// A sheet without metadata is read as format 2 with the texture named after the sheet (".png" for its
// extension). When metadata gives the texture size, every frame must lie inside it.

#include "engine/formats/PlistValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AtlasFrame {
    std::string name;
    // Where the frame's pixels are, in texture pixels from the top-left corner. width and height are
    // the frame's own, upright size: a rotated frame covers height x width pixels of the texture.
    PlistRect rect;
    // Stored turned a quarter turn clockwise; drawing turns it back.
    bool rotated = false;
    // Centre of the trimmed pixels minus centre of the untrimmed image, in pixels, y up.
    PlistPoint offset;
    // The untrimmed image's size; the frame's size as a node.
    PlistSize sourceSize;
};

struct AtlasData {
    int format = 2;
    std::string textureFile;        // as the sheet names it, relative to the sheet's folder
    PlistSize textureSize;          // 0 x 0 when the sheet does not say
    std::vector<AtlasFrame> frames; // in file order, aliases after their frame
};

// On bad input logs one line naming `fileName` and the fault and returns nothing.
std::optional<AtlasData> parseAtlasPlist(std::string_view fileName, std::string_view bytes);

} // namespace eng
