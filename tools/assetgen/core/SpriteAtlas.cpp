/*
 * Collects named pictures and turns them into one texture and its property list. Writing runs in
 * passes over parallel lists: the first trims the pictures and records frames and sizes, the
 * packer then returns positions under the same indices, and the last passes copy pixels and emit
 * the entries. A frame's page position is therefore unset until packing is done.
 */
#include "tools/assetgen/core/SpriteAtlas.h"

#include "tools/assetgen/core/AssetWriter.h"
#include "tools/assetgen/core/PlistWriter.h"
#include "tools/assetgen/core/ShelfPacker.h"

#include <set>
#include <stdexcept>

namespace ag {

namespace {

// A fully transparent picture keeps one pixel at its centre.
PixelBox trimmedBox(Canvas& c) {
    const PixelBox b = c.opaqueBounds();
    // The one-pixel fallback gives the packer and the property list a real rectangle even for an
    // empty picture.
    return b.width ? b : PixelBox{c.width() / 2, c.height() / 2, 1, 1};
}

std::string pair(double a, double b) {
    return "{" + PlistWriter::formatNumber(a) + "," + PlistWriter::formatNumber(b) + "}";
}

std::string rect(int x, int y, int w, int h) {
    return "{" + pair(x, y) + "," + pair(w, h) + "}";
}

} // namespace

void SpriteAtlas::add(std::string frameName, Canvas picture) {
    pictures_.push_back({std::move(frameName), std::move(picture)});
}

std::vector<AtlasFrame> SpriteAtlas::write(AssetWriter& out, const std::string& folder,
                                           const std::string& baseName) {
    std::set<std::string> names;
    std::vector<AtlasFrame> frames;
    std::vector<RectSize> sizes;
    for (Picture& p : pictures_) {
        if (!names.insert(p.name).second)
            throw std::logic_error("atlas " + baseName + ": frame " + p.name + " added twice");
        const PixelBox b = trimmedBox(p.canvas);
        const int sw = p.canvas.width(), sh = p.canvas.height();
        // Page position stays 0, 0 until packing. The offset flips y: a 100x80 picture trimmed to
        // 40x30 at (10, 20) gets x = 10 + 20 - 50 = -20 and y = 40 - (20 + 15) = 5.
        frames.push_back({p.name, 0, 0, b.width, b.height, b.x, b.y, sw, sh, b.x + b.width / 2.0 - sw / 2.0,
                          sh / 2.0 - (b.y + b.height / 2.0)});
        sizes.push_back({b.width, b.height});
    }
    const PackedPage page = packShelves(sizes, kPadding);

    Canvas sheet(page.width, page.height);
    cairo_t* cr = sheet.cr();
    // SOURCE replaces the destination pixels, alpha included, so semi-transparent edges are copied
    // without blending.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (size_t i = 0; i < frames.size(); ++i) {
        AtlasFrame& f = frames[i];
        f.x = page.positions[i].x;
        f.y = page.positions[i].y;
        // Shifts the whole picture so that its trimmed corner lands on the frame's place: with x =
        // 2 and trimLeft = 10 its origin sits at -8. The rectangle below then limits the copy to
        // the trimmed part.
        cairo_set_source_surface(cr, pictures_[i].canvas.surface(), f.x - f.trimLeft, f.y - f.trimTop);
        cairo_rectangle(cr, f.x, f.y, f.width, f.height);
        cairo_fill(cr);
    }
    const std::string png = baseName + ".png";
    out.writePng(folder + "/" + png, sheet.surface());

    PlistWriter plist;
    plist.beginDict();
    plist.key("frames");
    plist.beginDict();
    for (const AtlasFrame& f : frames) {
        plist.key(f.name);
        plist.beginDict();
        plist.entry("frame", rect(f.x, f.y, f.width, f.height));
        plist.entry("offset", pair(f.offsetX, f.offsetY));
        plist.entry("rotated", false);
        plist.entry("sourceColorRect", rect(f.trimLeft, f.trimTop, f.width, f.height));
        plist.entry("sourceSize", pair(f.sourceWidth, f.sourceHeight));
        plist.endDict();
    }
    plist.endDict();
    plist.key("metadata");
    plist.beginDict();
    plist.entry("format", 2);
    plist.entry("realTextureFileName", png);
    plist.entry("size", pair(page.width, page.height));
    plist.entry("textureFileName", png);
    plist.endDict();
    plist.endDict();
    out.write(folder + "/" + baseName + ".plist", plist.finish());
    return frames;
}

} // namespace ag
