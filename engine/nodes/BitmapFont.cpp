/*
 * Loads a font with its page textures on first request and then hands out the same object from a
 * map keyed by the name as passed. A font enters the map only after reading, parsing and every
 * page have succeeded, so a name that failed is tried again on the next call.
 */
#include "engine/nodes/BitmapFont.h"

#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/formats/FormatLog.h"
#include "engine/nodes/ResourceFiles.h"

#include <map>

namespace eng {

namespace {

std::map<std::string, RefPtr<BitmapFont>>& fonts() {
    static std::map<std::string, RefPtr<BitmapFont>> cache;
    return cache;
}

} // namespace

BitmapFont* BitmapFont::get(const std::string& fntName) {
    if (auto found = fonts().find(fntName); found != fonts().end())
        return found->second.get();
    std::optional<std::string> bytes = readResourceText(fntName, "formats");
    if (!bytes)
        return nullptr;
    std::optional<BitmapFontData> data = parseBitmapFont(fntName, *bytes);
    if (!data)
        return nullptr;
    std::string fontPath = FileUtils::getInstance().fullPathForFilename(fntName);
    std::vector<RefPtr<Texture2D>> pages;
    for (const std::string& file : data->pages) {
        Texture2D* texture = TextureCache::getInstance().addImage(siblingResource(fontPath, file));
        if (!texture) {
            logBadFile(fntName, "its page " + file + " cannot be loaded");
            return nullptr;
        }
        pages.emplace_back(texture);
    }
    auto* font = new BitmapFont(std::move(*data), std::move(pages));
    fonts()[fntName] = font;
    font->release(); // the cache holds it
    return font;
}

void BitmapFont::purgeCache() {
    // Drops only the cache's references: a label holding its font in a RefPtr keeps it, while the
    // next get() reads the file anew.
    fonts().clear();
}

} // namespace eng
