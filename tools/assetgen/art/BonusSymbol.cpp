// The Bonus: the theme's prize (a chest or a gift) lit from behind, over a
// BONUS banner. Its frames pulse the light and move the twinkles.
#include "tools/assetgen/art/Theme.h"

namespace art {

void drawBonus(cairo_t* cr, const ThemeArt& theme, int frame) {
    const Palette& p = theme.palette;
    const double pulse = 0.75 + 0.25 * frame / (kBonusFrames - 1);
    glow(cr, 100, 78, 96, p.light, pulse);
    rays(cr, 100, 78, 96, 10, 0.2, lighten(p.light, 0.5), 0.5 * pulse);
    theme.prize(cr, theme);
    ribbon(cr, 30, 138, 140, 44, p.banner, {p.ink, 4}, "BONUS");
    const double spots[kBonusFrames][2] = {{150, 40}, {56, 34}, {140, 92}};
    sparkle(cr, spots[frame][0], spots[frame][1], 15);
}

} // namespace art
