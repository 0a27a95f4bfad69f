#pragma once
// Sprite sheets: loading a plist atlas (engine/formats/AtlasPlist.h) into the SpriteFrameCache and
// dropping it again. The frames keep their names and form one group named after the sheet, so the
// sheet's name is what removes them. The texture is found beside the sheet, else through the search
// paths.

#include <string>

namespace eng {

// Adds every frame of the sheet; a sheet already loaded is left as it is. False (and one log line) when
// the sheet or its texture cannot be read or a frame lies outside the texture; nothing is added then.
bool loadSpriteSheet(const std::string& plistName);
// Removes the frames of the sheet (the texture stays in the texture cache).
void unloadSpriteSheet(const std::string& plistName);

} // namespace eng
