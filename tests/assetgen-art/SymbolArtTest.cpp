// Draws every symbol of every theme and checks what a player would notice:
// a blank or cut-off picture, two symbols or two themes that look alike, an
// animation that does not move or does not loop, a picture that changes from
// run to run or falls apart on a high-density target.
#include "tools/assetgen/art/SymbolArt.h"

#include "tests/assetgen-art/ArtImage.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// Most tests here loop over this list, so a theme left out of it escapes the fill, difference,
// animation and thread checks. Spelling must match exactly, case included.
const std::vector<std::string> kThemes = {
    "GoldenDragon_v2", "LightCherry", "Richbaby", "Circus", "Meow", "Pharaoh", "Tarzan", "LittleRidingHood"};
// Every theme is expected to list these eleven first and in this order: the expected lists below
// are built by appending to this one.
const std::vector<std::string> kReelSymbols = {"1", "2", "3", "4",    "5",      "6",
                                               "7", "8", "9", "Wild", "Scatter"};

using arttest::clearOutsideBox;
using arttest::differingShare;
using arttest::fromSurface;
using arttest::Image;

// The symbol drawn at `scale` with a clear margin of `margin` pixels around
// its box, so anything drawn outside the box shows up there.
Image render(const std::string& theme, const std::string& symbol, int frame, double scale = 1,
             int margin = 0) {
    // The box is in unscaled units and `scale` is handed on separately, so the density test can
    // double the pixels without changing the box.
    const art::SymbolBox box = art::symbolBox(theme, symbol);
    return arttest::render(
        box.width, box.height, [&](cairo_t* cr) { art::drawSymbol(cr, theme, symbol, frame); }, scale,
        margin);
}

// The symbol scaled to fit a 96 x 96 square: symbols of different boxes
// compare on equal terms.
const Image& thumbnail(const std::string& theme, const std::string& symbol) {
    // Both arguments of one comparison can be references into this cache. That works because
    // inserting into a std::map leaves references to older entries valid. Nothing locks the cache,
    // so it is for the single-threaded tests; the thread test calls render instead.
    static std::map<std::pair<std::string, std::string>, Image> cache;
    auto it = cache.find({theme, symbol});
    if (it != cache.end())
        return it->second;
    const art::SymbolBox box = art::symbolBox(theme, symbol);
    // The longer side fills the square: a 200 x 600 box gets scale 0.16 and becomes 32 x 96. The
    // name must be a known one, since a box of zero size would make this a division by zero.
    const double scale = 96 / std::max(box.width, box.height);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 96);
    cairo_t* cr = cairo_create(s);
    // Translating before scaling keeps the offset in target pixels. The 32 x 96 picture moves
    // right by (96 - 32) / 2 = 32 and down by 0; with the calls swapped, the offset would be
    // scaled down too.
    cairo_translate(cr, (96 - box.width * scale) / 2, (96 - box.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    art::drawSymbol(cr, theme, symbol, 0);
    cairo_destroy(cr);
    Image img = fromSurface(s);
    cairo_surface_destroy(s);
    return cache.emplace(std::make_pair(theme, symbol), std::move(img)).first->second;
}

double opaqueShare(const Image& img, int margin) {
    return arttest::coveredShare(img, margin);
}

TEST(SymbolArtTest, EveryThemeListsItsSymbols) {
    std::vector<std::string> base = kReelSymbols;
    // Vectors compare element by element, so the order of the appended names is checked as well as
    // their presence.
    base.insert(base.end(), {"Bonus", "Big_Wild"});
    // LightCherry also draws what the base machine it plays for now needs; Richbaby has no Bonus.
    std::vector<std::string> cherry = kReelSymbols;
    cherry.insert(cherry.end(),
                  {"Special_1", "Special_2", "Special_3", "Special_Jackpot_Mini", "Special_Jackpot_Minor",
                   "Special_Jackpot_Major", "Special_Jackpot_Grand", "Special_Rase", "Bonus", "Big_Wild"});
    std::vector<std::string> baby = kReelSymbols;
    baby.insert(baby.end(), {"Big_Wild", "Big_Wild_1", "10"});

    for (const char* theme : {"GoldenDragon_v2", "Circus", "Meow", "Pharaoh", "Tarzan", "LittleRidingHood"})
        EXPECT_EQ(art::symbolNames(theme), base) << theme;
    EXPECT_EQ(art::symbolNames("LightCherry"), cherry);
    EXPECT_EQ(art::symbolNames("Richbaby"), baby);
}

TEST(SymbolArtTest, BoxesFitTheCellsTheyFill) {
    struct Case {
        const char *theme, *symbol;
        double width, height;
    };
    // Circus and Richbaby give symbol 6 different heights, so the box depends on theme and symbol
    // together. The sizes are compared exactly, without a tolerance.
    const Case cases[] = {
        {"Circus", "6", 190, 190},
        {"Richbaby", "6", 190, 142},
        {"Pharaoh", "Big_Wild", 200, 600},
        {"Richbaby", "Big_Wild_1", 200, 600},
        {"LightCherry", "Special_1", 190, 190},
    };
    for (const Case& c : cases) {
        const art::SymbolBox box = art::symbolBox(c.theme, c.symbol);
        EXPECT_EQ(box.width, c.width) << c.theme << " " << c.symbol;
        EXPECT_EQ(box.height, c.height) << c.theme << " " << c.symbol;
    }
    // The value plate fits the slot it is laid into.
    const art::SymbolBox plate = art::symbolBox("LightCherry", "Special_Rase");
    EXPECT_LE(plate.width, 150);
    EXPECT_LE(plate.height, 48);
}

TEST(SymbolArtTest, UnknownNamesDrawNothing) {
    EXPECT_TRUE(art::symbolNames("Atlantis").empty());
    // Circus is a known theme, so this covers an unknown symbol on its own, while "Atlantis"
    // covers an unknown theme.
    const art::SymbolBox box = art::symbolBox("Circus", "Bonus_2");
    EXPECT_EQ(box.width, 0);
    EXPECT_EQ(box.height, 0);
    // The count for an unknown name is 1, not 0, so a loop or a modulo over it stays well defined.
    EXPECT_EQ(art::symbolFrameCount("Atlantis", "Wild"), 1);
    EXPECT_TRUE(art::symbolNames("Richbaby") != art::symbolNames("richbaby")) << "names are case-sensitive";

    // A new ARGB32 surface starts fully transparent. Both unknown names are drawn onto it, so a
    // covered share of 0 clears both calls at once.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(s);
    art::drawSymbol(cr, "Atlantis", "Wild", 0);
    art::drawSymbol(cr, "Richbaby", "Big_Wild_2", 0);
    cairo_destroy(cr);
    const Image img = fromSurface(s);
    cairo_surface_destroy(s);
    EXPECT_EQ(opaqueShare(img, 0), 0);
}

TEST(SymbolArtTest, EveryFrameFillsItsBoxAndStaysInside) {
    // The same margin must go to render and to both checks, or they would look for the box in the
    // wrong place.
    constexpr int kMargin = 12;
    for (const std::string& theme : kThemes)
        for (const std::string& symbol : art::symbolNames(theme)) {
            const int frames = art::symbolFrameCount(theme, symbol);
            EXPECT_GE(frames, 1) << theme << " " << symbol;
            EXPECT_LE(frames, 4) << theme << " " << symbol;
            for (int frame = 0; frame < frames; ++frame) {
                const Image img = render(theme, symbol, frame, 1, kMargin);
                const std::string what = theme + " " + symbol + " frame " + std::to_string(frame);
                EXPECT_TRUE(clearOutsideBox(img, kMargin)) << what;
                // A 190 x 190 box has 36,100 pixels, so more than 4,332 of them must be covered.
                EXPECT_GT(opaqueShare(img, kMargin), 0.12) << what;
            }
        }
}

TEST(SymbolArtTest, DrawingLeavesTheContextAsItWas) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
    cairo_t* cr = cairo_create(s);
    // An unusual offset and colour make a reset to cairo's defaults show up. The colour parts are
    // exact in binary, so they can be compared with plain equality.
    cairo_translate(cr, 5, 7);
    cairo_set_source_rgb(cr, 0.25, 0.5, 0.75);
    cairo_matrix_t before, after;
    cairo_get_matrix(cr, &before);
    art::drawSymbol(cr, "Meow", "Wild", 2);
    cairo_get_matrix(cr, &after);
    double r, g, b, a;
    // Success also proves that the source is still a solid colour; a gradient left behind would
    // give a type mismatch.
    EXPECT_EQ(cairo_pattern_get_rgba(cairo_get_source(cr), &r, &g, &b, &a), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(std::tie(r, g, b, a), std::make_tuple(0.25, 0.5, 0.75, 1.0));
    EXPECT_EQ(std::tie(after.x0, after.y0, after.xx, after.yy),
              std::tie(before.x0, before.y0, before.xx, before.yy));
    // The path is not part of what cairo_save and cairo_restore keep, so a leftover one would join
    // the caller's next shape.
    EXPECT_FALSE(cairo_has_current_point(cr));
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

TEST(SymbolArtTest, SymbolsOfOneThemeAllLookDifferent) {
    for (const std::string& theme : kThemes) {
        const std::vector<std::string> names = art::symbolNames(theme);
        // Each pair is compared once: 13 names make 78 pairs. Thumbnails show frame 0 only, so
        // symbols must differ at rest.
        for (size_t i = 0; i < names.size(); ++i)
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_GT(differingShare(thumbnail(theme, names[i]), thumbnail(theme, names[j])), 0.05)
                    << theme << ": " << names[i] << " looks like " << names[j];
    }
}

TEST(SymbolArtTest, ThemesDrawTheirOwnPictures) {
    // Only the shared symbols are compared, since the extra ones are not in every theme. Eight
    // themes make 28 pairs per symbol.
    for (const std::string& symbol : kReelSymbols)
        for (size_t i = 0; i < kThemes.size(); ++i)
            for (size_t j = i + 1; j < kThemes.size(); ++j)
                EXPECT_GT(differingShare(thumbnail(kThemes[i], symbol), thumbnail(kThemes[j], symbol)), 0.03)
                    << symbol << " of " << kThemes[i] << " looks like that of " << kThemes[j];
}

TEST(SymbolArtTest, AnimatedSymbolsMoveAndLoop) {
    int animated = 0;
    for (const std::string& theme : kThemes)
        for (const std::string& symbol : art::symbolNames(theme)) {
            const int frames = art::symbolFrameCount(theme, symbol);
            if (frames == 1)
                continue;
            // Counted so that the check after the loops fails if every symbol was skipped as
            // still.
            ++animated;
            const Image rest = render(theme, symbol, 0);
            // Each frame is measured against frame 0, not against the one before it.
            for (int frame = 1; frame < frames; ++frame)
                EXPECT_GT(differingShare(rest, render(theme, symbol, frame)), 0.004)
                    << theme << " " << symbol << " frame " << frame << " does not move";
            // Frame numbers wrap both ways: with 4 frames, 4 must equal 0 and -1 must equal 3. In
            // C++ -1 % 4 is -1, so a plain modulo would not satisfy the second check.
            EXPECT_EQ(render(theme, symbol, frames).pixels, rest.pixels) << theme << " " << symbol;
            EXPECT_EQ(render(theme, symbol, -1).pixels, render(theme, symbol, frames - 1).pixels)
                << theme << " " << symbol;
        }
    EXPECT_GT(animated, 0);
    for (const std::string& theme : kThemes) {
        EXPECT_GT(art::symbolFrameCount(theme, "Wild"), 1) << theme;
        EXPECT_GT(art::symbolFrameCount(theme, "Scatter"), 1) << theme;
    }
}

TEST(SymbolArtTest, SamePixelsEveryRun) {
    // render is used because thumbnail would hand back its cached image. Two draws in one process
    // reveal state carried over from the first to the second.
    for (const std::string& theme : kThemes)
        for (const char* symbol : {"4", "9", "Wild", "Scatter"})
            EXPECT_EQ(render(theme, symbol, 1).pixels, render(theme, symbol, 1).pixels)
                << theme << " " << symbol;
}

// The asset pipeline draws themes on several threads at once.
TEST(SymbolArtTest, ThreadsDrawTheSamePixels) {
    // Each theme has its own slot, made before any thread starts, so threads append to separate
    // vectors and need no lock.
    std::vector<std::vector<Image>> serial(kThemes.size()), parallel(kThemes.size());
    auto drawTheme = [](const std::string& theme, std::vector<Image>& out) {
        for (const std::string& symbol : art::symbolNames(theme))
            out.push_back(render(theme, symbol, art::symbolFrameCount(theme, symbol) - 1));
    };
    for (size_t i = 0; i < kThemes.size(); ++i)
        drawTheme(kThemes[i], serial[i]);
    std::vector<std::thread> threads;
    // std::thread copies its arguments, so std::ref is needed for the images to land in
    // `parallel`.
    for (size_t i = 0; i < kThemes.size(); ++i)
        threads.emplace_back(drawTheme, std::cref(kThemes[i]), std::ref(parallel[i]));
    // All threads are joined before the ASSERT below, which can leave the test early; destroying a
    // joinable thread ends the process.
    for (std::thread& t : threads)
        t.join();
    for (size_t i = 0; i < kThemes.size(); ++i) {
        // This must be an ASSERT, because the next loop indexes both vectors with the same `j`.
        ASSERT_EQ(parallel[i].size(), serial[i].size()) << kThemes[i];
        for (size_t j = 0; j < serial[i].size(); ++j)
            EXPECT_EQ(parallel[i][j].pixels, serial[i][j].pixels) << kThemes[i] << " symbol " << j;
    }
}

// At twice the density the picture is the same one, twice as sharp: the same
// share of the box is covered and nothing spills out.
TEST(SymbolArtTest, HighDensityTargetsGetTheSamePicture) {
    constexpr int kMargin = 12;
    for (const std::string& theme : kThemes)
        for (const char* symbol : {"Wild", "Scatter", "5"}) {
            const Image one = render(theme, symbol, 0, 1, kMargin);
            const Image two = render(theme, symbol, 0, 2, kMargin);
            EXPECT_TRUE(clearOutsideBox(two, kMargin)) << theme << " " << symbol;
            // Shares are compared because doubling the scale makes four times the pixels. A share
            // of 0.50 may come out between 0.47 and 0.53, which leaves room for differently
            // smoothed edges.
            EXPECT_NEAR(opaqueShare(two, kMargin), opaqueShare(one, kMargin), 0.03) << theme << " " << symbol;
        }
}

} // namespace
