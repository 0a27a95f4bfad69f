/*
 * Packs small drawn pictures into an atlas, writes it to a temporary folder and reads back both
 * the plist and the page image. The expected trim boxes and offsets are worked out by hand from
 * the drawn blocks, and a colour sampled before packing is looked for where the plist places the
 * frame. A second test covers a repeated frame name.
 */
#include "tools/assetgen/core/SpriteAtlas.h"
#include "tools/assetgen/core/AssetWriter.h"

#include "tests/assetgen/AssetFiles.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <stdexcept>

using namespace assetgen_test;

namespace {

// A picture with a solid block of colour at (x, y, w, h) and nothing else.
ag::Canvas block(int width, int height, int x, int y, int w, int h, double red) {
    ag::Canvas c(width, height);
    cairo_set_source_rgb(c.cr(), red, 0.5, 0.25);
    cairo_rectangle(c.cr(), x, y, w, h);
    cairo_fill(c.cr());
    return c;
}

std::uint32_t pixel(cairo_surface_t* s, int x, int y) {
    // Cairo requires a flush before the pixel memory is read directly, or pending drawing may be
    // missing from it.
    cairo_surface_flush(s);
    // The stride is in bytes and may exceed the width times 4, so the row is found on the byte
    // pointer before the cast to 32-bit pixels.
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

} // namespace

TEST(SpriteAtlasTest, TrimsFramesAndDescribesWhereTheyCameFrom) {
    TempDir dir;
    ag::AssetWriter out(dir.path());
    ag::SpriteAtlas atlas;
    ag::Canvas centred = block(100, 80, 20, 10, 60, 60, 1.0), corner = block(100, 80, 0, 50, 31, 30, 0.6);
    // Sampled before the canvases are moved into the atlas below. (40, 40) and (5, 60) lie inside
    // the blocks.
    const std::uint32_t centredColour = pixel(centred.surface(), 40, 40);
    const std::uint32_t cornerColour = pixel(corner.surface(), 5, 60);
    // With equal colours the page check could not tell one frame from the other.
    ASSERT_NE(centredColour, cornerColour);
    atlas.add("centred.png", std::move(centred));
    atlas.add("corner.png", std::move(corner));
    atlas.add("empty.png", ag::Canvas(16, 16));
    atlas.write(out, "hd/base", "sheet");

    const Plist plist = parseAtlasPlist(readFile(dir.path() / "hd/base/sheet.plist"));
    EXPECT_EQ(plist.texture, "sheet.png");
    ASSERT_EQ(plist.frames.size(), 3u);

    const PlistFrame c = plist.frames.at("centred.png");
    EXPECT_EQ(c.width, 60);
    EXPECT_EQ(c.height, 60);
    EXPECT_EQ(c.sourceX, 20);
    EXPECT_EQ(c.sourceY, 10);
    EXPECT_EQ(c.sourceWidth, 100);
    EXPECT_EQ(c.sourceHeight, 80);
    EXPECT_DOUBLE_EQ(c.offsetX, 0); // 20 + 30 - 50
    EXPECT_DOUBLE_EQ(c.offsetY, 0); // 40 - (10 + 30), y up
    EXPECT_FALSE(c.rotated);

    const PlistFrame k = plist.frames.at("corner.png");
    EXPECT_EQ(k.sourceX, 0);
    EXPECT_EQ(k.sourceY, 50);
    // The offset runs from the picture's centre to the block's: 0 + 31 / 2 = 15.5 across against
    // 50 gives -34.5, and 50 + 30 / 2 = 65 down against 40 gives -25 with y up.
    EXPECT_DOUBLE_EQ(k.offsetX, 15.5 - 50);
    EXPECT_DOUBLE_EQ(k.offsetY, 40 - 65);

    const PlistFrame e = plist.frames.at("empty.png");
    // A picture without a visible pixel keeps its entry as a 1 by 1 frame, so its name can still
    // be looked up.
    EXPECT_EQ(e.width, 1);
    EXPECT_EQ(e.height, 1);

    // The page holds each picture's pixels where its frame says.
    cairo_surface_t* page = cairo_image_surface_create_from_png((dir.path() / "hd/base/sheet.png").c_str());
    // Cairo reports a failed load through the status of the surface it returns, not through a null
    // pointer.
    ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(pixel(page, c.x, c.y), centredColour);
    EXPECT_EQ(pixel(page, c.x + c.width - 1, c.y + c.height - 1), centredColour);
    EXPECT_EQ(pixel(page, k.x + 3, k.y + 3), cornerColour);
    // In cairo's 32-bit pixel the alpha is the top byte.
    EXPECT_EQ(pixel(page, c.x - 1, c.y) >> 24, 0u) << "frames are padded with transparency";
    cairo_surface_destroy(page);
}

TEST(SpriteAtlasTest, RefusesAFrameNameTwice) {
    TempDir dir;
    ag::AssetWriter out(dir.path());
    ag::SpriteAtlas atlas;
    atlas.add("a.png", ag::Canvas(4, 4));
    atlas.add("a.png", ag::Canvas(4, 4));
    // The second add() is accepted; the clash surfaces when the atlas is written.
    EXPECT_THROW(atlas.write(out, "hd", "dup"), std::logic_error);
}
