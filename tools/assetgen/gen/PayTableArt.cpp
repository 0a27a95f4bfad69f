/*
 * Paints two pictures of the pay-table pop-up with cairo, each on a Canvas of its own that is
 * returned to the caller. The panel is built from the outside in: a gold plate, a dark plate inset
 * on it, a title band, then the gloss. The chart splits its canvas into equal slots, one for each
 * line, and puts a number, a grid and the joined line in it. Later paint covers earlier paint, so
 * the order of steps matters.
 */
#include "tools/assetgen/gen/PayTableArt.h"

#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/TextStyle.h"
#include "tools/assetgen/gen/Palette.h"

#include <algorithm>
#include <string>

namespace ag {

namespace {

constexpr double kRim = 8, kCorner = 34, kTitleBand = 92;

} // namespace

Canvas drawPayTablePanel(const ThemeInfo& theme, int width, int height) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    const double w = width, h = height;
    roundedRect(cr, 0, 0, w, h, kCorner);
    fillPreserve(cr,
                 linearGradient(0, 0, 0, h,
                                {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDeep}}));
    cairo_new_path(cr);
    const Rgba deep = theme.deep.darker(0.35);
    // The corner radius shrinks with the inset, 34 - 8 = 26, so both curves share a centre and the
    // gold rim stays 8 wide round the corners.
    roundedRect(cr, kRim, kRim, w - 2 * kRim, h - 2 * kRim, kCorner - kRim);
    fillPreserve(cr, linearGradient(0, 0, 0, h, {{0, theme.deep}, {0.35, deep}, {1, deep.darker(0.45)}}));
    cairo_new_path(cr);
    // The title band: the accent, dimmed, across the top.
    cairo_save(cr);
    // Clipping to the inner plate rounds the band's square top corners and keeps it off the rim;
    // the restore below lifts the clip before the gloss.
    roundedRect(cr, kRim, kRim, w - 2 * kRim, h - 2 * kRim, kCorner - kRim);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, kTitleBand);
    fillPreserve(cr, linearGradient(0, 0, 0, kTitleBand,
                                    {{0, theme.accent.darker(0.25)}, {1, theme.accent.darker(0.6)}}));
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, kTitleBand, w, 4);
    setSource(cr, palette::kGold);
    cairo_fill(cr);
    cairo_restore(cr);
    gloss(cr, kRim, kRim, w - 2 * kRim, kTitleBand, kCorner - kRim, 0.3);
    return c;
}

Canvas drawPaylineChart(LineSet lines, int rows, int columns, int width, int height, const Rgba& accent) {
    Canvas c(width, height);
    cairo_t* cr = c.cr();
    const int count = static_cast<int>(lines.size());
    // Rounded up, so a part-filled last row gets its space: 25 lines in 6 columns take (25 + 5) /
    // 6 = 5 rows.
    const int chartRows = (count + columns - 1) / columns;
    const double pitchX = static_cast<double>(width) / columns,
                 pitchY = static_cast<double>(height) / chartRows;
    constexpr double kNumberWidth = 30;
    // Grid cells fit the pitch, less the number on the left and a gap.
    const double cell = std::min((pitchX - kNumberWidth - 10) / 5, (pitchY - 10) / rows);
    TextStyle number = palette::whiteText(std::min(22.0, cell * 1.6), palette::kInk);
    for (int i = 0; i < count; ++i) {
        const double left = (i % columns) * pitchX, top = (i / columns) * pitchY;
        const double gridX = left + kNumberWidth + 4, gridY = top + (pitchY - cell * rows) / 2;
        paintTextCentered(cr, number, left + kNumberWidth / 2, top + pitchY / 2, std::to_string(i + 1),
                          kNumberWidth);
        roundedRect(cr, gridX - 2, gridY - 2, cell * 5 + 4, cell * rows + 4, 4);
        setSource(cr, Rgba::hex(0x000000, 0.45));
        cairo_fill(cr);
        // A line's k-th entry is the cell of reel k: (reel - 1) x rows + row, rows counted from 1 at the top.
        for (int reel = 0; reel < 5; ++reel) {
            // Entry 8 on 3 rows gives 7 % 3 = 1, the middle row; the reel's share of the entry
            // drops out.
            const int row = (lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(reel)] - 1) % rows;
            for (int r = 0; r < rows; ++r) {
                roundedRect(cr, gridX + reel * cell + 1, gridY + r * cell + 1, cell - 2, cell - 2, 2);
                setSource(cr, r == row ? accent : Rgba::hex(0xffffff, 0.16));
                cairo_fill(cr);
            }
        }
        // On an empty path the first cairo_line_to only sets the starting point, so no separate
        // move is needed.
        cairo_new_path(cr);
        for (int reel = 0; reel < 5; ++reel) {
            const int row = (lines[static_cast<std::size_t>(i)][static_cast<std::size_t>(reel)] - 1) % rows;
            cairo_line_to(cr, gridX + (reel + 0.5) * cell, gridY + (row + 0.5) * cell);
        }
        cairo_set_line_width(cr, std::max(1.5, cell * 0.18));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setSource(cr, palette::kInk);
        cairo_stroke(cr);
    }
    return c;
}

} // namespace ag
