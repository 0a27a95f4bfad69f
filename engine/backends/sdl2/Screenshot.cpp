/*
 * Draws a frame into a canvas in memory, sized to the director's frame rounded to whole pixels,
 * and saves it; without a canvas it returns false before drawing.
 */
#include "engine/backends/sdl2/Screenshot.h"

#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/Director.h"

#include <cmath>

namespace eng {

bool writeScreenshot(const DrawList& frame, const std::string& path) {
    const Director& director = *Director::getInstance();
    const Size pixels = director.getFrameSize();
    auto canvas = SoftwareCanvas::create(static_cast<int>(std::lround(pixels.width)),
                                         static_cast<int>(std::lround(pixels.height)));
    if (!canvas) {
        return false;
    }
    canvas->draw(frame, director.getViewport());
    return canvas->savePng(path);
}

} // namespace eng
