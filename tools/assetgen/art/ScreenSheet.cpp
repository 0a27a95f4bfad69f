// screen-sheet <out-dir>: contact sheets of every screen picture, for
// reviewing the art as a player will see it. Writes into <out-dir>:
//   machine_<theme>.png  a mock machine screen: background, reels with the
//                        theme's symbols, frame and bars (guides mark what a
//                        1136-wide screen shows)
//   lobby.png            a mock lobby: background, bars and the carousel,
//                        with a locked and a downloading tile
//   posters.png          the eight lobby posters
//   frames.png           the eight reel frames round their reels
//   loading.png          the loading art with a tip where the game puts it
//   popups.png           panel, light bursts and every title
//   bonus.png            card game, chests, wheels and the daily calendar
#include "tools/assetgen/art/ScreenArt.h"
#include "tools/assetgen/art/SymbolArt.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The order matters because the sheets index this list: the lobby shows entries 1 to 5, and the
// poster and frame sheets walk entries 0 to 7. It must keep at least eight names, each one known
// to art::symbolNames.
const char* const kThemes[] = {"GoldenDragon_v2", "LightCherry", "Richbaby",        "Circus", "Meow",
                               "Pharaoh",         "Tarzan",      "LittleRidingHood"};

using Draw = std::function<void(cairo_t*)>;

// Draws a picture of size `size` scaled by `scale`, centred on (cx, cy).
void place(cairo_t* cr, art::Size size, double cx, double cy, double scale, const Draw& draw) {
    // The save and restore pair keeps the picture's transform, clip, colours and line settings
    // from reaching whatever is drawn next. Calls can nest, and the centre is then in the outer
    // picture's own units.
    cairo_save(cr);
    // Translating before scaling keeps the offset in the caller's units, while the picture still
    // draws from its own (0, 0). A 200-wide picture at scale 0.5 centred on x = 300 starts at 250.
    cairo_translate(cr, cx - size.width * scale / 2, cy - size.height * scale / 2);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_restore(cr);
}

// Writes white text with a black outline, centred on cx by its advance width, with y as the
// baseline rather than the middle. There is no save here, so the font, colour and line width stay
// set on cr afterwards.
void caption(cairo_t* cr, const std::string& text, double cx, double y, double size = 18) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, cx - e.x_advance / 2, y);
    cairo_text_path(cr, text.c_str());
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 4);
    // The stroke straddles the glyph edges, so it must come before the fill, which then covers its
    // inner half and leaves about 2 units of outline. Preserving the path lets the fill reuse it.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// Takes over the caller's reference to the surface and releases it whether or not the file could
// be written.
bool write(cairo_surface_t* sheet, const std::filesystem::path& file) {
    const bool ok = cairo_surface_write_to_png(sheet, file.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!ok)
        std::fprintf(stderr, "screen-sheet: cannot write %s\n", file.c_str());
    cairo_surface_destroy(sheet);
    return ok;
}

// A sheet of w x h on a neutral dark ground, handed to `draw`.
bool sheet(const std::filesystem::path& file, int w, int h, const Draw& draw) {
    // Cairo hands back a surface in an error state rather than null when creation fails. Drawing
    // on it does nothing and the PNG write then fails, so write() reports that case too.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
    cairo_paint(cr);
    draw(cr);
    // The context goes first, dropping its own reference, and write() then releases the last one
    // held here.
    cairo_destroy(cr);
    return write(s, file);
}

// Draws both bars and their amounts across a screen of w x h. Bar art, offsets from the top and
// bottom edges and text sizes all share the factor k, which is 1 at a width of 1370, while
// horizontal places are fractions of w.
void bars(cairo_t* cr, double w, double h) {
    const double k = w / 1370;
    place(cr, art::topBarSize(), w / 2, art::topBarSize().height * k / 2, k, art::drawTopBar);
    place(cr, art::bottomBarSize(), w / 2, h - art::bottomBarSize().height * k / 2, k, art::drawBottomBar);
    // Value boxes where the layouts put the amounts.
    for (double x : {0.3, 0.52})
        place(cr, {280, 52}, w * x, h - 44 * k, k, [](cairo_t* c) { art::drawValueBox(c, 280, 52); });
    place(cr, {340, 46}, w * 0.27, 30 * k, k, [](cairo_t* c) { art::drawValueBox(c, 340, 46); });
    // The baseline sits 10 * k below the box's centre at 30 * k, which brings the digits to about
    // the middle of the box.
    caption(cr, "12,345,678", w * 0.27, 40 * k, 30 * k);
    // Belongs to the box at 0.3; the one at 0.52 stays empty.
    caption(cr, "50,000", w * 0.3, h - 33 * k, 30 * k);
}

// Marks the middle `visible` units of a picture w wide with two dashed vertical lines. With w =
// 1370 and visible = 1136 they stand at 117 and 1253.
void guides(cairo_t* cr, double w, double h, double visible) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 2);
    const double dash[] = {8, 8};
    cairo_set_dash(cr, dash, 2, 0);
    for (double x : {(w - visible) / 2, (w + visible) / 2}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    cairo_stroke(cr);
    // Without this reset the dashes would stay on cr and break up later strokes, such as caption
    // outlines.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The reels as the machine layer shows them: backdrop, one spin's symbols,
// frame, all at the machine layer's scale.
void reels(cairo_t* cr, const std::string& theme) {
    // The window is given in the frame's coordinates. Moving the origin to its corner lets the
    // backdrop and symbols be placed relative to the window.
    const art::Rect win = art::reelWindowInFrame();
    cairo_save(cr);
    cairo_translate(cr, win.x, win.y);
    art::drawReelBackdrop(cr, theme);
    // Keeps the symbols that fill one cell. The reel-tall wilds, the flying vote "10" and the
    // value plate "Special_Rase" are left out because they don't stand in a cell of their own.
    std::vector<std::string> names;
    for (const std::string& n : art::symbolNames(theme))
        if (art::symbolBox(theme, n).height < 300 && n != "10" && n != "Special_Rase")
            names.push_back(n);
    const int rows = theme == "Richbaby" ? 4 : 3;
    // The window's 600 units split into cells 200 high on three rows, or 150 on Richbaby's four.
    const double cellH = 600.0 / rows;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < rows; ++row) {
            // A fixed stride gives a varied but repeatable spin: with twelve names, reel 2 row 1
            // takes 13 % 12 = 1, the second name. The list must not be empty, or the modulo would
            // divide by zero.
            const std::string& n = names[(reel * 5 + row * 3) % names.size()];
            const art::SymbolBox box = art::symbolBox(theme, n);
            cairo_save(cr);
            // Reel centres lie 203 apart, from 94 to 906, and each symbol is centred on its reel
            // and in its cell. A 190-high box in a 200-high cell starts 5 units down, a 142-high
            // one in a 150-high cell 4.
            cairo_translate(cr, 94 + 203 * reel - box.width / 2, cellH * row + (cellH - box.height) / 2);
            art::drawSymbol(cr, theme, n, 0);
            cairo_restore(cr);
        }
    cairo_restore(cr);
    // Back at the frame's own origin, and painted last so that the frame covers any symbol edges
    // reaching under it.
    art::drawReelFrame(cr, theme);
}

bool machineSheet(const std::string& theme, const std::filesystem::path& dir) {
    const art::Size bg = art::machineBackgroundSize();
    // Capturing by reference works because sheet() runs the drawing before it returns.
    return sheet(dir / ("machine_" + theme + ".png"), bg.width, bg.height, [&](cairo_t* cr) {
        art::drawMachineBackground(cr, theme);
        // The machine layer: scale 0.815, 18 points up.
        place(cr, art::reelFrameSize(), bg.width / 2, bg.height / 2 - 18, 0.815,
              [&](cairo_t* c) { reels(c, theme); });
        bars(cr, bg.width, bg.height);
        // Comes last so the lines stay visible over the art and the bars.
        guides(cr, bg.width, bg.height, 1136);
    });
}

bool lobbySheet(const std::filesystem::path& dir) {
    const art::Size bg = art::lobbyBackgroundSize();
    return sheet(dir / "lobby.png", bg.width, bg.height, [&](cairo_t* cr) {
        art::drawLobbyBackground(cr);
        const art::Size poster = art::lobbyPosterSize();
        for (int i = 0; i < 5; ++i) {
            const double x = 150 + i * 275, half = bg.width / 2;
            // The factor climbs from 0.6 at the left edge to 0.8 in the middle and falls back to
            // 0.6 at the right edge, so tiles shrink away from the centre. With the 0.65 in front,
            // that is 0.39 at the edges and 0.52 in the middle.
            const double scale = 0.65 * (x < half ? 0.6 + 0.2 * x / half : 0.8 - 0.2 * (x / half - 1));
            const double cy = 330;
            place(cr, poster, x, cy, scale, [&](cairo_t* c) {
                // The offset skips the first theme, so the locked tile is Meow and the downloading
                // one Pharaoh.
                art::drawLobbyPoster(c, kThemes[i + 1]);
                if (i == 3) { // locked
                    const art::Size lock = art::lockSize();
                    // Placed in the poster's coordinates, so the lock shrinks along with its tile.
                    place(c, lock, poster.width / 2, poster.height * 0.7, 1, art::drawLock);
                }
                if (i == 4) { // downloading, 62%
                    // Dims the whole poster to about 41% of its brightness before the ring goes on
                    // top.
                    cairo_rectangle(c, 0, 0, poster.width, poster.height);
                    cairo_set_source_rgba(c, 0, 0, 0, 150 / 255.0);
                    cairo_fill(c);
                    const art::Size ring = art::downloadRingSize();
                    // The clip below can only narrow within this state, so it needs its own save
                    // and restore to end with the ring.
                    cairo_save(c);
                    cairo_move_to(c, poster.width / 2, poster.height / 2);
                    // Builds a pie slice from the poster's centre, starting at twelve o'clock and
                    // running clockwise because y points down; 62% is about 223 degrees. The
                    // radius is the ring's full width, twice the distance to its sides, so the
                    // slice's straight edges do the cutting and not its curve.
                    cairo_arc(c, poster.width / 2, poster.height / 2, ring.width, -1.5708,
                              -1.5708 + 6.2832 * 0.62);
                    cairo_close_path(c);
                    cairo_clip(c);
                    place(c, ring, poster.width / 2, poster.height / 2, 1, art::drawDownloadRing);
                    cairo_restore(c);
                }
            });
        }
        bars(cr, bg.width, bg.height);
        guides(cr, bg.width, bg.height, 1136);
    });
}

bool postersSheet(const std::filesystem::path& dir) {
    const art::Size p = art::lobbyPosterSize();
    // The pitch is a scaled poster plus a gap of 30. Four columns and two rows with 30 added leave
    // the same margin all round; poster 5 lands in column 1, row 1, counting from 0.
    const double scale = 0.75, pitchX = p.width * scale + 30, pitchY = p.height * scale + 30;
    return sheet(dir / "posters.png", 4 * pitchX + 30, 2 * pitchY + 30, [&](cairo_t* cr) {
        for (int i = 0; i < 8; ++i)
            place(cr, p, 30 + pitchX * (i % 4) + p.width * scale / 2,
                  30 + pitchY * (i / 4) + p.height * scale / 2, scale,
                  [&](cairo_t* c) { art::drawLobbyPoster(c, kThemes[i]); });
    });
}

bool framesSheet(const std::filesystem::path& dir) {
    const art::Size f = art::reelFrameSize();
    // Laid out like the posters but in two columns and four rows, with gaps of 20. The pitch uses
    // the frame's size because reels() draws in frame coordinates.
    const double scale = 0.6, pitchX = f.width * scale + 20, pitchY = f.height * scale + 20;
    return sheet(dir / "frames.png", 2 * pitchX + 20, 4 * pitchY + 20, [&](cairo_t* cr) {
        for (int i = 0; i < 8; ++i)
            place(cr, f, 20 + pitchX * (i % 2) + f.width * scale / 2,
                  20 + pitchY * (i / 2) + f.height * scale / 2, scale,
                  [&](cairo_t* c) { reels(c, kThemes[i]); });
    });
}

bool loadingSheet(const std::filesystem::path& dir) {
    const art::Size size = art::loadingArtSize();
    return sheet(dir / "loading.png", size.width, size.height, [&](cairo_t* cr) {
        art::drawLoadingArt(cr);
        caption(cr, "Tips: Hold spin button for auto play.", size.width / 2, size.height * 0.7 + 10, 30);
        // The marked width here is 1024, not the 1136 used for the machine and lobby screens.
        guides(cr, size.width, size.height, 1024);
    });
}

bool popupsSheet(const std::filesystem::path& dir) {
    const char* const titles[] = {"BIG WIN",  "FIVE OF A KIND", "FREE SPINS",
                                  "LEVEL UP", "YOU WON",        "BONUS GAME"};
    return sheet(dir / "popups.png", 2200, 1500, [&](cairo_t* cr) {
        // A pop-up as the game stacks it: bursts, panel, title.
        const art::Size burst = art::lightBurstSize();
        // Both bursts share a centre, the larger one painted first so that the smaller lies over
        // it.
        place(cr, burst, 560, 520, 1.1, [](cairo_t* c) { art::drawLightBurst(c, 0); });
        place(cr, burst, 560, 520, 0.9, [](cairo_t* c) { art::drawLightBurst(c, 1); });
        place(cr, {760, 460}, 560, 560, 1, [](cairo_t* c) { art::drawPopupPanel(c, 760, 460); });
        const art::Size big = art::titleWordsSize("BIG WIN");
        // The panel spans y = 330 to 790, so a title centred on 380 sits 50 below its top edge.
        place(cr, big, 560, 380, 0.8, [](cairo_t* c) { art::drawTitleWords(c, "BIG WIN"); });
        caption(cr, "12,500,000", 560, 600, 64);
        // The bursts alone, and a small panel.
        place(cr, burst, 1350, 250, 0.45, [](cairo_t* c) { art::drawLightBurst(c, 0); });
        place(cr, burst, 1750, 250, 0.45, [](cairo_t* c) { art::drawLightBurst(c, 1); });
        place(cr, {300, 200}, 1550, 560, 1, [](cairo_t* c) { art::drawPopupPanel(c, 300, 200); });
        for (int i = 0; i < 6; ++i) {
            const art::Size t = art::titleWordsSize(titles[i]);
            const double scale = 0.55;
            // Two columns at x = 560 and 1660, three rows 170 apart from y = 1000; title 5 is
            // centred on (1660, 1340).
            place(cr, t, 560 + (i % 2) * 1100, 1000 + (i / 2) * 170, scale,
                  [&](cairo_t* c) { art::drawTitleWords(c, titles[i]); });
        }
    });
}

bool bonusSheet(const std::filesystem::path& dir) {
    return sheet(dir / "bonus.png", 2400, 2000, [&](cairo_t* cr) {
        // Card pick game as it stands: table at 0.85 under the overlay, the board and 16 cards.
        const art::Size table = art::cardTableSize(), board = art::cardBoardSize(), card = art::cardSize();
        cairo_save(cr);
        // Limits the card game to its 1136 x 640 corner. The dark overlay is a cairo_paint, which
        // fills everything inside the clip and would otherwise darken the entire sheet.
        cairo_rectangle(cr, 0, 0, 1136, 640);
        cairo_clip(cr);
        place(cr, table, 568, 320, 0.85, art::drawCardTable);
        // The overlay goes between the table and the board, so just the table is darkened.
        cairo_set_source_rgba(cr, 0, 0, 0, 200 / 255.0);
        cairo_paint(cr);
        place(cr, board, 568, 320, 1, art::drawCardBoard);
        for (int i = 0; i < 16; ++i) {
            const int row = i / 4, col = i % 4;
            const double x = 568 - 0.35 * board.width + col * card.width * 1.08;
            // Rows count upwards from the bottom: card 0 is at the lower left and card 15 in the
            // top row. Centres are 1.08 card sizes apart, leaving gaps of 8%.
            const double y = 320 + 0.35 * board.height - row * card.height * 1.08;
            // Every third card, six of the sixteen, is face up and gets a number: card 3 shows 20,
            // while card 9 wraps to 5 + 5 * 1 = 10.
            place(cr, card, x, y, 1, i % 3 == 0 ? art::drawCardFront : art::drawCardBack);
            if (i % 3 == 0)
                caption(cr, std::to_string(5 + 5 * (i % 8)), x, y + 14, 40);
        }
        caption(cr, "YOU WON: 1,800        LIVES LEFT: 5", 568, 320 - 0.43 * board.height + 10, 26);
        cairo_restore(cr);
        // The card table itself, small.
        place(cr, table, 1560, 170, 0.45, art::drawCardTable);
        // Chest game: backdrop at M = 1, chests at 0.5 on their places.
        const art::Size chestBg = art::chestBackdropSize(), chest = art::chestSize();
        cairo_save(cr);
        // Shifts the chest game below the card game so it can use the same screen centre, (568,
        // 320), which lands at y = 980 on the sheet.
        cairo_translate(cr, 0, 660);
        place(cr, chestBg, 568, 320, 1, art::drawChestBackdrop);
        const art::Chest kinds[] = {art::Chest::Closed, art::Chest::Full, art::Chest::Empty,
                                    art::Chest::Closed};
        // The vertical offsets point up, hence the subtraction below: chests 0 and 1 form the
        // upper row and 2 and 3 the lower.
        const double cx[] = {-150, 150, -150, 150}, cy[] = {90, 90, -110, -110};
        for (int i = 0; i < 4; ++i)
            place(cr, chest, 568 + cx[i], 320 - cy[i], 0.5, [&](cairo_t* c) { art::drawChest(c, kinds[i]); });
        // The two captions repeat the offsets of the full chest and the empty one, so they must be
        // changed along with cx and cy.
        caption(cr, "3,000", 568 + 150, 320 - 90 + 20, 44);
        caption(cr, "0", 568 - 150, 320 + 110 + 20, 44);
        cairo_restore(cr);
        // Chests at full size.
        for (int i = 0; i < 3; ++i)
            place(cr, chest, 1300 + i * 340, 560, 1, [&](cairo_t* c) { art::drawChest(c, kinds[i]); });
        // Wheels, with labels where the layouts will put them.
        for (int w = 0; w < 2; ++w) {
            const int segments = w == 0 ? 20 : 12;
            const art::Size disc = art::wheelDiscSize(segments);
            const art::WheelGeometry g = art::wheelGeometry(segments);
            const double x = 380 + w * 720, y = 1640;
            place(cr, disc, x, y, 1, [&](cairo_t* c) { art::drawWheelDisc(c, segments); });
            for (int i = 0; i < segments; ++i) {
                // The negative angle steps anticlockwise from the top: on the 12-part wheel,
                // segment 3 turns by a quarter and points left.
                const double a = -6.2832 * i / segments;
                // Each segment starts again from the unrotated state; otherwise the turns would
                // add up.
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a);
                if (w == 1)
                    place(cr, art::prizeIconSize(), 0, -g.pictureRadius, 0.6, art::drawPrizeCoin);
                // After the turn, up on the y axis means outwards along the segment. The further
                // quarter turn makes the label run along the radius, reading from hub to rim.
                cairo_translate(cr, 0, -g.labelRadius);
                cairo_rotate(cr, -1.5708);
                caption(cr, w == 0 ? "2,000,000" : "20M", 0, 9, 26);
                cairo_restore(cr);
            }
            // The hub and pointer follow the labels so that they lie on top of the disc.
            place(cr, art::wheelHubSize(), x, y, 1,
                  [&](cairo_t* c) { art::drawWheelHub(c, w == 0 ? "SPIN" : "", false); });
            place(cr, art::wheelPointerSize(), x, y - disc.height / 2 + 30, 1, art::drawWheelPointer);
        }
        place(cr, art::wheelHubSize(), 1560, 1020, 1, [](cairo_t* c) { art::drawWheelHub(c, "SPIN", true); });
        place(cr, art::prizeIconSize(), 1760, 1020, 1, art::drawPrizeCoin);
        place(cr, art::prizeIconSize(), 1900, 1020, 1, art::drawPrizeGem);
        place(cr, art::lockSize(), 2080, 1020, 1, art::drawLock);
        place(cr, art::downloadRingSize(), 2260, 1020, 0.6, art::drawDownloadRing);
        // The daily calendar: day 3 reached (days 1-2 plain, day 3 lit), then each lit kind.
        const art::DaySlot slots[] = {art::DaySlot::Plain, art::DaySlot::Plain, art::DaySlot::MiddleDay,
                                      art::DaySlot::Plain, art::DaySlot::Plain};
        const art::Size day = art::daySlotSize();
        for (int i = 0; i < 5; ++i) {
            place(cr, day, 1560 + i * 170, 1300, 1, [&](cairo_t* c) { art::drawDaySlot(c, slots[i]); });
            caption(cr, "DAY " + std::to_string(i + 1), 1560 + i * 170, 1300 + 70, 24);
        }
        const art::DaySlot lit[] = {art::DaySlot::FirstDay, art::DaySlot::MiddleDay, art::DaySlot::FifthDay};
        // Starting one pitch in from 1560 centres these three under the five calendar days, with
        // both rows' middles at x = 1900.
        for (int i = 0; i < 3; ++i)
            place(cr, day, 1730 + i * 170, 1560, 1, [&](cairo_t* c) { art::drawDaySlot(c, lit[i]); });
    });
}

} // namespace

// Exits with 2 for wrong usage, 1 if the folder or any sheet could not be written, and 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen-sheet <out-dir>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // The error_code form reports failure through ec instead of throwing, and a folder that
    // already exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "screen-sheet: cannot create %s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    bool ok = true;
    // The call stands before `&& ok` so that it runs even after a failure: one bad sheet does not
    // stop the rest, yet the result stays false.
    for (const char* theme : kThemes)
        ok = machineSheet(theme, dir) && ok;
    ok = lobbySheet(dir) && ok;
    ok = postersSheet(dir) && ok;
    ok = framesSheet(dir) && ok;
    ok = loadingSheet(dir) && ok;
    ok = popupsSheet(dir) && ok;
    ok = bonusSheet(dir) && ok;
    return ok ? 0 : 1;
}
