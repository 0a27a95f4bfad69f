#pragma once
// Screenshots: the frame the director has built, drawn on a SoftwareCanvas of the director's frame size
// through its viewport (what the window shows, bars and all, or would show headless) and written as
// PNG. No display needed.

#include "engine/render/DrawList.h"

#include <string>

namespace eng {

// False (and a log line naming the file) when the picture cannot be made or written.
bool writeScreenshot(const DrawList& frame, const std::string& path);

} // namespace eng
