// Draws every screen picture and checks what a player would notice: a blank
// or cut-off picture, a reel window that the frame covers, two themes that
// look alike, a label that would land on a busy or wrongly lit ground, a
// wheel whose neighbouring segments blur together, a picture that changes
// from run to run or from thread to thread.
#include "tools/assetgen/art/ScreenArt.h"

#include "tests/assetgen-art/ArtImage.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using arttest::Image;

// The names are matched exactly, case included, and they also form the second half of the picture
// names below, such as "frame Meow".
const std::vector<std::string> kThemes = {
    "GoldenDragon_v2", "LightCherry", "Richbaby", "Circus", "Meow", "Pharaoh", "Tarzan", "LittleRidingHood"};

// One drawing with what is needed to judge it. The name is the key that picture() looks up, and
// `draw` expects a context whose origin is the top left corner of the box.
struct Picture {
    std::string name;
    art::Size size;
    std::function<void(cairo_t*)> draw;
    double minCover; // least share of the box it must cover (alpha > 16)
};

// Every picture of the interface, with the least cover a finished one has.
std::vector<Picture> allPictures() {
    // The least covers follow the shape of each picture: 0.99 for a ground that fills its box, but
    // 0.15 for a reel frame, which is mostly open window.
    std::vector<Picture> out;
    for (const std::string& t : kThemes) {
        // The lambdas copy the theme's name, because they are kept in the list and run long after
        // this loop has ended.
        out.push_back({"background " + t, art::machineBackgroundSize(),
                       [t](cairo_t* cr) { art::drawMachineBackground(cr, t); }, 0.99});
        out.push_back(
            {"frame " + t, art::reelFrameSize(), [t](cairo_t* cr) { art::drawReelFrame(cr, t); }, 0.15});
        out.push_back({"reels " + t, art::reelBackdropSize(),
                       [t](cairo_t* cr) { art::drawReelBackdrop(cr, t); }, 0.99});
        out.push_back(
            {"poster " + t, art::lobbyPosterSize(), [t](cairo_t* cr) { art::drawLobbyPoster(cr, t); }, 0.8});
    }
    out.push_back({"top bar", art::topBarSize(), art::drawTopBar, 0.8});
    out.push_back({"bottom bar", art::bottomBarSize(), art::drawBottomBar, 0.8});
    out.push_back({"value box", {300, 50}, [](cairo_t* cr) { art::drawValueBox(cr, 300, 50); }, 0.8});
    out.push_back({"loading", art::loadingArtSize(), art::drawLoadingArt, 0.99});
    out.push_back({"lobby", art::lobbyBackgroundSize(), art::drawLobbyBackground, 0.99});
    out.push_back({"lock", art::lockSize(), art::drawLock, 0.4});
    out.push_back({"ring", art::downloadRingSize(), art::drawDownloadRing, 0.2});
    out.push_back({"panel", {600, 400}, [](cairo_t* cr) { art::drawPopupPanel(cr, 600, 400); }, 0.8});
    for (int v = 0; v < 2; ++v)
        out.push_back({"burst " + std::to_string(v), art::lightBurstSize(),
                       [v](cairo_t* cr) { art::drawLightBurst(cr, v); }, 0.2});
    // Here only the pointer is copied, which is enough because string literals live as long as the
    // program.
    for (const char* words : {"BIG WIN", "FIVE OF A KIND", "FREE SPINS", "LEVEL UP", "YOU WON", "BONUS GAME"})
        out.push_back({std::string("title ") + words, art::titleWordsSize(words),
                       [words](cairo_t* cr) { art::drawTitleWords(cr, words); }, 0.3});
    out.push_back({"card table", art::cardTableSize(), art::drawCardTable, 0.99});
    out.push_back({"card board", art::cardBoardSize(), art::drawCardBoard, 0.9});
    out.push_back({"card back", art::cardSize(), art::drawCardBack, 0.85});
    out.push_back({"card front", art::cardSize(), art::drawCardFront, 0.85});
    out.push_back({"chest backdrop", art::chestBackdropSize(), art::drawChestBackdrop, 0.99});
    const std::pair<const char*, art::Chest> chests[] = {
        {"closed", art::Chest::Closed}, {"full", art::Chest::Full}, {"empty", art::Chest::Empty}};
    // Capturing `chest` by name, a structured binding, needs C++20.
    for (const auto& [name, chest] : chests)
        out.push_back({std::string("chest ") + name, art::chestSize(),
                       [chest](cairo_t* cr) { art::drawChest(cr, chest); }, 0.4});
    // The two segment counts that the wheel test also measures, looked up there as "wheel 12" and
    // "wheel 20".
    for (int segments : {12, 20})
        out.push_back({"wheel " + std::to_string(segments), art::wheelDiscSize(segments),
                       [segments](cairo_t* cr) { art::drawWheelDisc(cr, segments); }, 0.75});
    out.push_back({"pointer", art::wheelPointerSize(), art::drawWheelPointer, 0.3});
    out.push_back(
        {"hub", art::wheelHubSize(), [](cairo_t* cr) { art::drawWheelHub(cr, "SPIN", false); }, 0.6});
    out.push_back({"coin", art::prizeIconSize(), art::drawPrizeCoin, 0.4});
    out.push_back({"gem", art::prizeIconSize(), art::drawPrizeGem, 0.3});
    const std::pair<const char*, art::DaySlot> days[] = {{"plain", art::DaySlot::Plain},
                                                         {"first", art::DaySlot::FirstDay},
                                                         {"middle", art::DaySlot::MiddleDay},
                                                         {"fifth", art::DaySlot::FifthDay}};
    for (const auto& [name, slot] : days)
        out.push_back({std::string("day ") + name, art::daySlotSize(),
                       [slot](cairo_t* cr) { art::drawDaySlot(cr, slot); }, 0.85});
    return out;
}

// Built on first use and then only read, so the references that picture() hands out stay valid and
// several threads may use the list at once.
const std::vector<Picture>& pictures() {
    static const std::vector<Picture> list = allPictures();
    return list;
}

// A name that isn't in the list fails the test but still returns a picture, so the caller has a
// valid reference to go on with.
const Picture& picture(const std::string& name) {
    for (const Picture& p : pictures())
        if (p.name == name)
            return p;
    ADD_FAILURE() << "no picture " << name;
    return pictures().front();
}

// Straight-line distance between two colours in red, green and blue, with alpha left out. A
// difference of 30 in each channel gives the square root of 2,700, about 52; black to white is
// about 442.
double colourDistance(std::uint32_t a, std::uint32_t b) {
    double sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double d = arttest::channel(a, shift) - arttest::channel(b, shift);
        sum += d * d;
    }
    return std::sqrt(sum);
}

// The margin is in pixels of the result and doesn't grow with the scale.
Image render(const Picture& p, double scale = 1, int margin = 0) {
    return arttest::render(p.size.width, p.size.height, p.draw, scale, margin);
}

// The margin round the box has to stay exactly zero, so even a faint shadow that spills over the
// edge fails. The cover is measured inside the margin only.
TEST(ScreenArtTest, EveryPictureFillsItsBoxAndStaysInside) {
    constexpr int kMargin = 10;
    for (const Picture& p : pictures()) {
        ASSERT_GT(p.size.width, 0) << p.name;
        ASSERT_GT(p.size.height, 0) << p.name;
        const Image img = render(p, 1, kMargin);
        EXPECT_TRUE(arttest::clearOutsideBox(img, kMargin)) << p.name;
        // An alpha above 16 counts as covered here, far less than the helper's usual 128, so soft
        // parts such as glows count too.
        EXPECT_GT(arttest::coveredShare(img, kMargin, 16), p.minCover) << p.name;
    }
}

// The pictures are drawn one after another into contexts that others go on using, so a changed
// scale, colour or path left behind would spoil the next drawing. Only that state is checked,
// which is why a small surface that may cut the picture off is enough.
TEST(ScreenArtTest, DrawingLeavesTheContextAsItWas) {
    for (const Picture& p : pictures()) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
        cairo_t* cr = cairo_create(s);
        // None of these values is a cairo default, so a drawing that reset the context instead of
        // restoring it would be noticed.
        cairo_translate(cr, 5, 7);
        cairo_scale(cr, 0.05, 0.05);
        cairo_set_source_rgb(cr, 0.25, 0.5, 0.75);
        cairo_matrix_t before, after;
        cairo_get_matrix(cr, &before);
        p.draw(cr);
        cairo_get_matrix(cr, &after);
        double r, g, b, a;
        // This call succeeds only for a plain colour, so a gradient or an image left as the source
        // fails here.
        EXPECT_EQ(cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a), CAIRO_STATUS_SUCCESS)
            << p.name;
        // The three shares are exact in binary, so they can be compared without a tolerance.
        EXPECT_EQ(std::tie(r, g, b, a), std::make_tuple(0.25, 0.5, 0.75, 1.0)) << p.name;
        EXPECT_EQ(std::tie(after.x0, after.y0, after.xx, after.yy),
                  std::tie(before.x0, before.y0, before.xx, before.yy))
            << p.name;
        EXPECT_EQ(cairo_get_fill_rule(cr), CAIRO_FILL_RULE_WINDING) << p.name;
        // A current point means that a path was begun and left; the next drawing would add to it.
        EXPECT_FALSE(cairo_has_current_point(cr)) << p.name;
        // An error in cairo sticks to its context, so one look at the end covers everything the
        // drawing did.
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << p.name;
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
}

TEST(ScreenArtTest, UnknownNamesDrawNothing) {
    const std::vector<std::function<void(cairo_t*)>> blanks = {
        [](cairo_t* cr) { art::drawMachineBackground(cr, "Atlantis"); },
        [](cairo_t* cr) { art::drawReelFrame(cr, "circus"); }, // names are case-sensitive
        [](cairo_t* cr) { art::drawReelBackdrop(cr, ""); },
        [](cairo_t* cr) { art::drawLobbyPoster(cr, "Atlantis"); },
        [](cairo_t* cr) { art::drawLightBurst(cr, 2); },
        [](cairo_t* cr) { art::drawLightBurst(cr, -1); },
        [](cairo_t* cr) { art::drawTitleWords(cr, ""); },
        [](cairo_t* cr) { art::drawWheelDisc(cr, 1); },
        [](cairo_t* cr) { art::drawWheelDisc(cr, 37); },
    };
    // With an alpha limit of 0 a single pixel that is not fully clear would already lift the share
    // above zero.
    for (size_t i = 0; i < blanks.size(); ++i)
        EXPECT_EQ(arttest::coveredShare(arttest::render(200, 200, blanks[i]), 0, 0), 0) << "case " << i;
    // The sizes agree with the drawings: what draws nothing also takes up no room.
    EXPECT_EQ(art::titleWordsSize("").width, 0);
    EXPECT_EQ(art::wheelDiscSize(1).width, 0);
    EXPECT_EQ(art::wheelGeometry(40).radius, 0);
}

TEST(ScreenArtTest, ThemesDrawTheirOwnPictures) {
    for (const char* kind : {"background", "frame", "reels", "poster"}) {
        std::vector<Image> thumbs;
        for (const std::string& t : kThemes) {
            const Picture& p = picture(std::string(kind) + " " + t);
            // Thumbnails 360 pixels wide keep the many comparisons quick. All themes share one
            // size for each kind, which the comparison relies on, as it walks both images with one
            // index.
            thumbs.push_back(render(p, 360 / p.size.width));
        }
        // Each pair is compared once: eight themes make 28 pairs for each kind of picture. Only
        // pixels covered in at least one of the two count, otherwise the open window of the frames
        // would hide their differences.
        for (size_t i = 0; i < kThemes.size(); ++i)
            for (size_t j = i + 1; j < kThemes.size(); ++j)
                EXPECT_GT(arttest::differingShareWhereCovered(thumbs[i], thumbs[j]), 0.25)
                    << kind << " of " << kThemes[i] << " looks like that of " << kThemes[j];
    }
}

TEST(ScreenArtTest, ReelFrameLeavesTheWindowOpen) {
    const art::Rect win = art::reelWindowInFrame();
    const art::Size frame = art::reelFrameSize();
    EXPECT_EQ(win.width, 1000);
    EXPECT_EQ(win.height, 600);
    // Twice the offset plus the window has to give the whole frame, so the borders left and right
    // are equal, as are those above and below.
    EXPECT_DOUBLE_EQ(win.x * 2 + win.width, frame.width) << "the window is centred";
    EXPECT_DOUBLE_EQ(win.y * 2 + win.height, frame.height);
    for (const std::string& t : kThemes) {
        const Image img = render(picture("frame " + t));
        // Only the frame's soft inner shadow may reach into the window.
        const arttest::Patch inside =
            arttest::patch(img, win.x + 30, win.y + 30, win.width - 60, win.height - 60);
        // The sample starts 30 pixels inside the window on every side, which leaves the shadow's
        // strip out.
        EXPECT_LT(inside.alpha, 0.01) << t;
        // The band round the window is solid.
        EXPECT_GT(arttest::patch(img, 8, 100, win.x - 16, 400).alpha, 0.95) << t;
        // Both samples keep 8 pixels away from the picture's edge and 8 from the window, hence the
        // 16 taken off; the border's soft rims would lower the mean alpha.
        EXPECT_GT(arttest::patch(img, 100, 8, 900, win.y - 16).alpha, 0.95) << t;
    }
}

// Where the game writes text over a picture, the ground there is calm and
// dark (for light figures) or light (for the card's dark figures).
TEST(ScreenArtTest, LabelsLandOnAReadableGround) {
    // The patch is given in shares so that it doesn't depend on the picture's size; `y` counts
    // from the top.
    struct Case {
        std::string picture;
        double x, y, w, h; // the label's patch, as shares of the picture
        bool wantsDark;    // light figures need a dark ground
    };
    // A label placed from the bottom has to be turned round: the loading tip at 30% from the
    // bottom is at 0.70 from the top, so its patch runs from 0.68 to 0.72.
    std::vector<Case> cases = {
        {"top bar", 0.1, 0.15, 0.8, 0.5, true},
        {"bottom bar", 0.1, 0.4, 0.8, 0.45, true},
        {"value box", 0.2, 0.3, 0.6, 0.4, true},
        {"loading", 0.3, 0.68, 0.4, 0.04, true}, // the tip, 30% from the bottom
        {"card front", 0.35, 0.35, 0.3, 0.3, false},
        {"card board", 0.1, 0.02, 0.8, 0.08, true}, // "YOU WON" and "LIVES LEFT"
        {"panel", 0.2, 0.4, 0.6, 0.3, true},
    };
    // In the same way, 20% from the bottom is 0.80 from the top, the middle of 0.77 to 0.83.
    for (const std::string& t : kThemes)
        cases.push_back(
            {"poster " + t, 0.35, 0.77, 0.3, 0.06, true}); // the level label at 20% from the bottom
    for (const Case& c : cases) {
        const Picture& p = picture(c.picture);
        const Image img = render(p);
        const arttest::Patch ground =
            arttest::patch(img, c.x * img.width, c.y * img.height, c.w * img.width, c.h * img.height);
        // Checked along with the brightness because luminance is measured as over black: a clear
        // patch would pass as dark although the label would really land on whatever lies behind
        // the picture.
        EXPECT_GT(ground.alpha, 0.9) << c.picture;
        if (c.wantsDark)
            EXPECT_LT(ground.luminance, 0.3) << c.picture;
        else
            EXPECT_GT(ground.luminance, 0.85) << c.picture;
    }
}

TEST(ScreenArtTest, WheelSegmentsStandApartAndTheFirstIsAtTheTop) {
    for (int segments : {12, 20}) {
        const art::WheelGeometry g = art::wheelGeometry(segments);
        const art::Size size = art::wheelDiscSize(segments);
        // A label is centred on its radius and reaches half its length inwards and outwards, so
        // both ends are checked, against the pictures outside and the hub inside.
        EXPECT_LT(g.labelRadius + g.labelLength / 2, g.pictureRadius) << "labels clear of the pictures";
        EXPECT_GT(g.labelRadius - g.labelLength / 2, art::wheelHubSize().width / 2)
            << "labels clear of the hub";
        EXPECT_LT(g.pictureRadius, g.radius);
        const Image img = render(picture("wheel " + std::to_string(segments)));
        const double cx = size.width / 2, cy = size.height / 2;
        // The colour at the label's centre of segment i (counter-clockwise from the top).
        auto at = [&](double segment) {
            // A whole turn is shared out among the segments. With 12 of them, segment 3 is at 90
            // degrees: the sine is 1 and the cosine 0, so the point lies straight left of the
            // centre. Fractions and negative numbers work as well: a quarter segment is 7.5
            // degrees there, well inside the 15 on either side of the segment's middle.
            const double a = 6.283185307179586 * segment / segments;
            return img.at(std::lround(cx - g.labelRadius * std::sin(a)),
                          std::lround(cy - g.labelRadius * std::cos(a)));
        };
        // The remainder brings the last segment round to the first, so that this seam is compared
        // too.
        for (int i = 0; i < segments; ++i)
            EXPECT_GT(colourDistance(at(i), at((i + 1) % segments)), 60)
                << segments << " segments: " << i << " and its neighbour";
        // Segment 0 is centred on twelve o'clock: a quarter segment either side is still it.
        EXPECT_LT(colourDistance(at(-0.25), at(0.25)), 8) << segments;
    }
}

TEST(ScreenArtTest, TitleWordsFitTheirWordsAndEachHasItsColours) {
    // The width follows the words, while the height is fixed.
    EXPECT_GT(art::titleWordsSize("FIVE OF A KIND").width, art::titleWordsSize("BIG WIN").width);
    EXPECT_EQ(art::titleWordsSize("BIG WIN").height, 200);
    // A title that is too long is held to a width of 1200, and the drawing has to be squeezed to
    // match: the clear margin below shows that no letter runs out of the box.
    const art::Size squeezed = art::titleWordsSize("THE LONGEST TITLE ANYONE EVER WROTE FOR A POP-UP");
    EXPECT_EQ(squeezed.width, 1200);
    const Image longTitle = arttest::render(
        squeezed.width, squeezed.height,
        [](cairo_t* cr) { art::drawTitleWords(cr, "THE LONGEST TITLE ANYONE EVER WROTE FOR A POP-UP"); }, 1,
        10);
    EXPECT_TRUE(arttest::clearOutsideBox(longTitle, 10));

    // The mean colour of each named title's letters; no two alike.
    const char* const titles[] = {"BIG WIN", "FIVE OF A KIND", "FREE SPINS", "LEVEL UP", "BONUS GAME"};
    std::vector<std::array<double, 3>> means;
    for (const char* words : titles) {
        const Image img = render(picture(std::string("title ") + words));
        std::array<double, 3> sum{};
        int n = 0;
        // Only fully opaque pixels count. The stored colours are multiplied by alpha, so soft
        // edges would darken the mean.
        for (std::uint32_t px : img.pixels)
            if (arttest::channel(px, 24) == 255) {
                // Shifts of 16, 8 and 0 pick red, green and blue in turn.
                for (int c = 0; c < 3; ++c)
                    sum[c] += arttest::channel(px, 16 - 8 * c);
                ++n;
            }
        // A title without a single opaque pixel gives 0 / 0 here, which is not a number, and the
        // comparison below then fails as it should.
        for (double& s : sum)
            s /= n;
        means.push_back(sum);
    }
    for (size_t i = 0; i < means.size(); ++i)
        for (size_t j = i + 1; j < means.size(); ++j) {
            // Distance between two mean colours; a title only a little lighter or darker than
            // another stays under the 20 asked for.
            const double d =
                std::hypot(means[i][0] - means[j][0], means[i][1] - means[j][1], means[i][2] - means[j][2]);
            EXPECT_GT(d, 20) << titles[i] << " looks like " << titles[j];
        }
}

TEST(ScreenArtTest, ChestStatesAndDaySlotsLookDifferent) {
    // Pictures within a family share one size, as the pixel by pixel comparison needs; pictures of
    // different families are never compared.
    const std::vector<std::vector<std::string>> families = {
        {"chest closed", "chest full", "chest empty"},
        {"day plain", "day first", "day middle", "day fifth"},
        {"card back", "card front"},
        {"burst 0", "burst 1"},
    };
    for (const auto& family : families)
        for (size_t i = 0; i < family.size(); ++i)
            for (size_t j = i + 1; j < family.size(); ++j)
                EXPECT_GT(arttest::differingShare(render(picture(family[i])), render(picture(family[j]))),
                          0.1)
                    << family[i] << " looks like " << family[j];
}

// The loading screen's eight Wilds along its foot look the same size, Richbaby's four-row Wild (a box
// wider than high) included: down the middle of each, the rows that stand out from the sky beside it.
TEST(ScreenArtTest, LoadingWildsAreAllTheSameSize) {
    const Image img = render(picture("loading"));
    std::vector<int> heights;
    for (int i = 0; i < 8; ++i) {
        // The eight stand 124 pixels apart and evenly about the middle: the first is 3.5 steps to
        // the left, 434 pixels, and the last as far to the right.
        const int x = static_cast<int>(img.width / 2 + (i - 3.5) * 124);
        const int sky = x + 62; // the gap to the next Wild
        // Starting values that any matching row replaces. If none matches, the height comes out
        // negative and the check for more than 90 fails.
        int top = img.height, bottom = 0;
        // Each row is compared with the sky in that same row, so a sky that changes colour from
        // top to bottom does no harm. Starting at row 590 keeps the art higher up out of the
        // count.
        for (int y = 590; y < img.height; ++y)
            if (colourDistance(img.at(x, y), img.at(sky, y)) > 90) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        // Measured from the first to the last row that stands out, so gaps between the symbol's
        // parts don't matter.
        heights.push_back(bottom - top);
    }
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_GT(*low, 90);
    EXPECT_LE(*high - *low, 8) << "tallest " << high - heights.begin() << ", shortest "
                               << low - heights.begin();
}

// The chest game stretches its backdrop to cover the screen, so a 4:3 tablet cuts its sides and a
// 19.5:9 phone its top and bottom: the gold title and coin piles stay in the part both show.
TEST(ScreenArtTest, ChestBackdropKeepsItsGoldWhereEveryScreenShowsIt) {
    const Image img = render(picture("chest backdrop"));
    // What the narrowest and the flattest screen leave to see: 640 x 4 / 3 is about 853 across,
    // and 1136 x 9 / 19.5 about 524 down.
    const double visibleWidth = 640.0 * 4 / 3, visibleHeight = 1136.0 * 9 / 19.5;
    // Half of what is cut goes on each side. A picture of 1136 by 640 would lose 141 pixels left
    // and right, and 57 at the top and bottom.
    const int left = static_cast<int>((img.width - visibleWidth) / 2);
    const int top = static_cast<int>((img.height - visibleHeight) / 2);
    int goldInside = 0, goldCut = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint32_t p = img.at(x, y);
            // Strong red, fair green and little blue: a pixel of 255, 200, 0 counts, while white
            // fails on its blue and a pure red on its green.
            const bool gold =
                arttest::channel(p, 16) > 180 && arttest::channel(p, 8) > 120 && arttest::channel(p, 0) < 80;
            const bool cut = x < left || x >= img.width - left || y < top || y >= img.height - top;
            (cut ? goldCut : goldInside) += gold ? 1 : 0;
        }
    // The gold has to be there at all, otherwise a backdrop without any would pass the next check
    // too easily.
    EXPECT_GT(goldInside, 10000);
    // Less than a hundredth may lie in the strips that are cut: with 20,000 gold pixels inside, at
    // most 199 outside.
    EXPECT_LT(goldCut, goldInside / 100);
}

// At twice the density the picture is the same one, twice as sharp.
TEST(ScreenArtTest, HighDensityTargetsGetTheSamePicture) {
    constexpr int kMargin = 10;
    for (const char* name : {"frame Meow", "poster Pharaoh", "title BIG WIN", "chest full", "day fifth"}) {
        const Picture& p = picture(name);
        // The margin stays at 10 pixels at both scales, so it is only half as wide in drawing
        // units at the double one.
        const Image one = render(p, 1, kMargin), two = render(p, 2, kMargin);
        EXPECT_TRUE(arttest::clearOutsideBox(two, kMargin)) << name;
        // The shares can be compared although one image has about four times the pixels. They may
        // differ by 0.03, since the edges fall on the pixels differently.
        EXPECT_NEAR(arttest::coveredShare(two, kMargin), arttest::coveredShare(one, kMargin), 0.03) << name;
    }
}

TEST(ScreenArtTest, SamePixelsEveryRunAndOnEveryThread) {
    const std::vector<std::string> names = {
        "background Tarzan", "poster LightCherry", "loading", "title YOU WON",
        "wheel 20",          "card back",          "lobby",   "chest closed"};
    // Sized before the threads start, so each one writes to an element of its own and the vector
    // never moves; no lock is needed.
    std::vector<Image> serial, parallel(names.size());
    for (const std::string& n : names)
        serial.push_back(render(picture(n)));
    std::vector<std::thread> threads;
    // The index is copied into each thread, because the loop changes `i` while the threads run.
    for (size_t i = 0; i < names.size(); ++i)
        threads.emplace_back([&, i] { parallel[i] = render(picture(names[i])); });
    // All threads have to finish before their images are read.
    for (std::thread& t : threads)
        t.join();
    // No tolerance here: a single pixel that differs between the two drawings fails.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(parallel[i].pixels, serial[i].pixels) << names[i];
}

} // namespace
