// The art of the paylines, drawn from the game's own line tables:
//   the 30 three-row lines, in hd/base/other: "line_1.png" .. "line_15.png" in
//   "Lines_p1-hd" and "line_16.png" .. "line_30.png" in "Lines_p2-hd" (the
//   machine layer's two line batches);
//   the 50 four-row lines of Richbaby, in hd/Level_Richbaby/other:
//   "lines50_01.png" .. "lines50_50.png" in "lines50_1" (lines 1 to 20),
//   "lines50_2" (21 to 30), "lines50_3" (31 to 40) and "lines50_4" (41 to 50);
//   and "doublewin", the sheet of the machine layer's third batch.
//
// The machine layer centres line n's art at the line's art height (a fraction
// of the 640-point screen, LinesPosition; the middle for every four-row line)
// over the middle of its reels, and stretches it to the reels' width plus 12:
// the 1012 points from the first strip's left edge to the last one's right
// edge. So each picture is drawn 1012 wide (shown unstretched) and tall enough
// to reach every row the line visits from that centre; the line runs through
// the middle of its cells, one per reel, and carries its number on a badge at
// each end. The four-row lines reach much further from the middle, so they are
// drawn at half size and the Richbaby machine scales them up by 2 both ways.
#include "Classes/Rules/Lines.h"
#include "Classes/Rules/LinesPosition.h"
#include "tools/assetgen/core/Paint.h"
#include "tools/assetgen/core/Parallel.h"
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/core/Themes.h"
#include "tools/assetgen/gen/Generators.h"
#include "tools/assetgen/gen/Palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace ag {

namespace {

constexpr int kLines = 30, kLinesPerSheet = 15;
constexpr double kScreenHeight = 640;
constexpr double kArtWidth = 1012;                    // the reels' width + 12
constexpr double kReelPitch = 203, kFirstReelX = 100; // reel centres, from the art's left edge
constexpr double kWindowBottom = 20, kReelHeight = 600;
constexpr double kBadgeRadius = 16, kBadgeX = kBadgeRadius + 2;
constexpr double kReach = 26; // room above and below the outermost row: the badge and the glow

// The rows a line set runs over, and the size its pictures are drawn at.
struct Rows {
    int count;
    double scale;

    double height() const { return kReelHeight / count; }
    // Centre of row k (1 = top) in the machine layer's points.
    double y(int row) const { return kWindowBottom + height() * (count - row) + height() / 2; }
    int of(int cell) const { return (cell - 1) % count + 1; }
};
constexpr Rows kThreeRows{3, 1.0};
constexpr Rows kFourRows{4, 0.5};

// Each line its own colour; neighbours in number far apart on the colour wheel.
Rgba lineColour(int line) {
    const double hue = std::fmod((line - 1) * 137.508, 360) / 60;
    const double value = line % 2 ? 1.0 : 0.88, saturation = 0.85;
    const double c = value * saturation, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), m = value - c;
    const double rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const double* p = rgb[static_cast<int>(hue) % 6];
    return {p[0] + m, p[1] + m, p[2] + m};
}

void tracePath(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
    cairo_new_path(cr);
    for (const auto& [x, y] : points)
        cairo_line_to(cr, x, y);
}

void badge(cairo_t* cr, double cx, double cy, int line, const Rgba& colour) {
    circle(cr, cx, cy, kBadgeRadius);
    auto fill = radialGradient(cx - 4, cy - 5, 1, kBadgeRadius + 2,
                               {{0, colour.lighter(0.6)}, {0.5, colour}, {1, colour.darker(0.45)}});
    fillPreserve(cr, fill);
    cairo_set_line_width(cr, 3);
    setSource(cr, palette::kGoldLight);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    setSource(cr, palette::kInk);
    cairo_stroke(cr);
    TextStyle s = palette::whiteText(19, palette::kInk);
    s.outline = 2;
    paintTextCentered(cr, s, cx, cy, std::to_string(line), 2 * kBadgeRadius - 6);
}

Canvas drawLine(int number, const Line& cells, double centreY, const Rows& set) {
    std::vector<int> rows;
    double reach = 0;
    for (int cell : cells) {
        rows.push_back(set.of(cell));
        reach = std::max(reach, std::fabs(set.y(rows.back()) - centreY));
    }
    const int height = static_cast<int>(std::ceil(reach + kReach)) * 2;
    // Canvas y of a point `y` of the machine layer: the art's middle is at centreY.
    auto canvasY = [&](int row) { return height / 2.0 - (set.y(row) - centreY); };
    std::vector<std::pair<double, double>> points = {{kBadgeX, canvasY(rows.front())}};
    for (size_t i = 0; i < rows.size(); ++i)
        points.push_back({kFirstReelX + kReelPitch * static_cast<double>(i), canvasY(rows[i])});
    points.push_back({kArtWidth - kBadgeX, canvasY(rows.back())});

    const Rgba colour = lineColour(number);
    Canvas c(static_cast<int>(std::ceil(kArtWidth * set.scale)),
             static_cast<int>(std::ceil(height * set.scale)));
    cairo_t* cr = c.cr();
    cairo_scale(cr, set.scale, set.scale);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A soft glow of wide faint strokes, then the dark rim, the colour and a bright core.
    tracePath(cr, points);
    for (double width : {26.0, 20.0, 15.0}) {
        cairo_set_line_width(cr, width);
        setSource(cr, colour.withAlpha(0.22));
        cairo_stroke_preserve(cr);
    }
    cairo_set_line_width(cr, 11);
    setSource(cr, colour.darker(0.6));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    setSource(cr, colour);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    setSource(cr, colour.lighter(0.75));
    cairo_stroke(cr);
    badge(cr, points.front().first, points.front().second, number, colour);
    badge(cr, points.back().first, points.back().second, number, colour);
    return c;
}

// "x2" on a gold medallion: the double-up's mark.
Canvas drawDoubleWinBadge() {
    Canvas c(120, 120);
    cairo_t* cr = c.cr();
    softShadow(
        cr, [](cairo_t* k) { circle(k, 60, 60, 50); }, Rgba::hex(0xffc030, 0.8), 8);
    circle(cr, 60, 60, 50);
    auto gold = radialGradient(48, 44, 4, 60,
                               {{0, palette::kGoldLight}, {0.5, palette::kGold}, {1, palette::kGoldDeep}});
    fillPreserve(cr, gold);
    cairo_set_line_width(cr, 3);
    setSource(cr, palette::kBrown);
    cairo_stroke(cr);
    paintTextCentered(cr, palette::whiteText(52, palette::kBrown), 60, 60, "x2", 84);
    return c;
}

// Richbaby's 50 lines, in the four sheets its machine loads.
void generateFourRowLines(AssetWriter& out) {
    constexpr int kCount = 50;
    constexpr int kSheetEnds[] = {20, 30, 40, 50};
    const LineSet lines = Lines::returnLines(kCount);
    std::vector<std::optional<Canvas>> art(kCount);
    parallelFor(kCount, 4, [&](size_t i) {
        art[i] = drawLine(static_cast<int>(i) + 1, lines[i], kScreenHeight / 2, kFourRows);
    });
    int first = 0;
    for (int sheet = 0; sheet < 4; ++sheet) {
        SpriteAtlas atlas;
        char name[32];
        for (int i = first; i < kSheetEnds[sheet]; ++i) {
            std::snprintf(name, sizeof name, "lines50_%02d.png", i + 1);
            atlas.add(name, std::move(*art[static_cast<size_t>(i)]));
        }
        atlas.write(out, "hd/Level_Richbaby/other", "lines50_" + std::to_string(sheet + 1));
        first = kSheetEnds[sheet];
    }
}

} // namespace

void generateLineArt(AssetWriter& out) {
    const LineSet lines = Lines::returnLines(kLines);
    std::vector<std::optional<Canvas>> art(kLines);
    parallelFor(kLines, 4, [&](size_t i) {
        const int number = static_cast<int>(i) + 1;
        art[i] = drawLine(number, lines[i], LinesPosition::getLinePosition(number, 0, kScreenHeight).y,
                          kThreeRows);
    });
    const std::string folder = std::string(kBaseFolder) + "/other";
    parallelFor(kLines / kLinesPerSheet, 2, [&](size_t sheet) {
        SpriteAtlas atlas;
        for (size_t i = sheet * kLinesPerSheet; i < (sheet + 1) * kLinesPerSheet; ++i)
            atlas.add("line_" + std::to_string(i + 1) + ".png", std::move(*art[i]));
        atlas.write(out, folder, "Lines_p" + std::to_string(sheet + 1) + "-hd");
    });
    SpriteAtlas doubleWin;
    doubleWin.add("doublewin_badge.png", drawDoubleWinBadge());
    doubleWin.write(out, kBaseFolder, "doublewin");
    generateFourRowLines(out);
}

} // namespace ag
