// The shared colours and text styles of the game's interface art: gold for
// amounts and titles, white for plain labels, with the dark rims that keep
// them readable over any backdrop.
#pragma once

#include "tools/assetgen/core/TextStyle.h"

namespace ag::palette {

inline constexpr Rgba kGoldLight = Rgba::hex(0xfff6b8);
inline constexpr Rgba kGold = Rgba::hex(0xffcc2e);
inline constexpr Rgba kGoldDeep = Rgba::hex(0xe07800);
inline constexpr Rgba kBrown = Rgba::hex(0x5a2400);
inline constexpr Rgba kInk = Rgba::hex(0x1a0d2e);
inline constexpr Rgba kNavy = Rgba::hex(0x14285e);

// Gold letters with a brown rim and a gloss: amounts and titles.
inline TextStyle goldText(double size, Face face = Face::SansBold) {
    TextStyle s;
    s.face = face;
    s.size = size;
    s.fill = {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDeep}};
    s.outline = size / 16;
    s.outlineColor = kBrown;
    s.outerOutline = size / 28;
    s.outerOutlineColor = Rgba::hex(0x200800);
    s.shadowBlur = size / 14;
    s.shadowDy = size / 20;
    s.gloss = 0.45;
    return s;
}

// White letters with a dark rim: labels, and fonts that code tints.
inline TextStyle whiteText(double size, Rgba rim = kInk, Face face = Face::SansBold) {
    TextStyle s;
    s.face = face;
    s.size = size;
    s.fill = {{0, Rgba{1, 1, 1}}, {1, Rgba::hex(0xe4e8f4)}};
    s.outline = size / 16;
    s.outlineColor = rim;
    s.shadowBlur = size / 16;
    s.shadowDy = size / 24;
    return s;
}

// Small plain captions: "font_small.fnt".
inline TextStyle captionText() {
    TextStyle s = whiteText(22, kInk, Face::Sans);
    s.outline = 1.5;
    return s;
}

} // namespace ag::palette
