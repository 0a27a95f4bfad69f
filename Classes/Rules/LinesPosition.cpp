/*
 * Places a payline's art on screen by scaling a fixed fraction, chosen by line number, with the
 * visible size.
 */
#include "Classes/Rules/LinesPosition.h"

#include "Classes/Rules/Globals.h"

#include <array>

namespace {
// Height of each three-row line's art as a fraction of the visible height, line 1 first.
constexpr std::array<float, 30> kArtHeights{0.5f,   0.81f,  0.188f, 0.492f, 0.512f, 0.66f,  0.345f, 0.503f,
                                            0.507f, 0.5f,   0.5f,   0.651f, 0.344f, 0.648f, 0.352f, 0.662f,
                                            0.339f, 0.492f, 0.513f, 0.5f,   0.502f, 0.501f, 0.499f, 0.498f,
                                            0.511f, 0.504f, 0.504f, 0.497f, 0.508f, 0.5f};
} // namespace

LinePoint LinesPosition::getLinePosition(int line, float visibleWidth, float visibleHeight) {
    const bool known = g_nRowCount != 4 && line >= 1 && line <= static_cast<int>(kArtHeights.size());
    const float height = known ? kArtHeights[line - 1] : 0.5f;
    return {0.5f * visibleWidth, height * visibleHeight};
}
