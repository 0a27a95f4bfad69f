// The look every button of the interface shares: a gold rim round a glossy
// coloured body, drawn at rest or pressed (darker, the body sunk by a point or
// two). Pills carry words, round buttons an icon.
#pragma once

#include "tools/assetgen/core/Canvas.h"
#include "tools/assetgen/core/Color.h"

#include <functional>
#include <string_view>

namespace ag {

struct BodyColors {
    Rgba top, mid, bottom, rim;
};

namespace buttons {
inline constexpr BodyColors kGreen{Rgba::hex(0x9cff6a), Rgba::hex(0x34c83a), Rgba::hex(0x0d6a16),
                                   Rgba::hex(0x064010)};
inline constexpr BodyColors kBlue{Rgba::hex(0x9ee4ff), Rgba::hex(0x2a8cf0), Rgba::hex(0x0c3a9a),
                                  Rgba::hex(0x081e5a)};
inline constexpr BodyColors kOrange{Rgba::hex(0xffe27a), Rgba::hex(0xff9a1a), Rgba::hex(0xc04a00),
                                    Rgba::hex(0x5a2000)};
inline constexpr BodyColors kRed{Rgba::hex(0xff9a8a), Rgba::hex(0xf0302a), Rgba::hex(0x8a0a0a),
                                 Rgba::hex(0x4a0404)};
inline constexpr BodyColors kPurple{Rgba::hex(0xe2a8ff), Rgba::hex(0x9a3ae0), Rgba::hex(0x4a0a8a),
                                    Rgba::hex(0x28044a)};
} // namespace buttons

// A pill of width x height pixels; `words` (may be empty) in white with the
// body's rim colour as outline, shrunk to fit.
Canvas drawPillButton(int width, int height, const BodyColors& colors, bool pressed,
                      std::string_view words = "");

// A round button `size` pixels across; icon draws centred on (cx, cy) within radius r.
using IconFn = std::function<void(cairo_t*, double cx, double cy, double r)>;
Canvas drawRoundButton(int size, const BodyColors& colors, bool pressed, const IconFn& icon);

} // namespace ag
