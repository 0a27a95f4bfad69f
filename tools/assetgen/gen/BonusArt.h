// Helpers the bonus-game generators share: pictures from the art library
// written at their own size, pill buttons with their word baked in, the
// place of a prize wheel's segment, and the wheels' label font.
#pragma once

#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/core/AssetWriter.h"
#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Color.h"
#include "tools/assetgen/core/TextStyle.h"

#include <functional>
#include <string>
#include <string_view>

namespace ag::bonus {

// Draws an art-library picture on a canvas of its size and writes it.
void writeArt(AssetWriter& out, const std::string& path, art::Size size,
              const std::function<void(cairo_t*)>& draw);

// A glossy pill button with `words` on it, at rest or pressed.
struct ButtonColors {
    Rgba top, bottom;
};
inline constexpr ButtonColors kGreenButton{Rgba::hex(0x8cf05a), Rgba::hex(0x148a1e)};
inline constexpr ButtonColors kBlueButton{Rgba::hex(0x7ad4ff), Rgba::hex(0x1450b4)};
Canvas drawWordButton(std::string_view words, ButtonColors colors, bool pressed, double width = 260,
                      double height = 90);
// The dark veil over a button that cannot be pressed yet, of the same shape.
Canvas drawButtonMask(double width = 260, double height = 90);

// Segment i of a wheel of n: its centre `radius` from the wheel's middle and
// the rotation (degrees, clockwise) that turns a picture's "up" outwards.
// Segment 0 is at twelve o'clock, the next ones anticlockwise.
struct Polar {
    double x, y, rotation;
};
Polar segmentPlace(int segment, int segments, double radius);

// The wheels' segment values: white, bold and condensed with a dark rim.
inline constexpr const char* kWheelFont = "font_wheel.fnt";
TextStyle wheelTextStyle();
// The label scale that fits the longest of `texts` into `length` points.
double fitScale(const TextStyle& style, std::initializer_list<std::string_view> texts, double length);

} // namespace ag::bonus
