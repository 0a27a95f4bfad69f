/*
 * Loads a plist atlas into the shared frame cache and removes it again. Loading reads and parses
 * the sheet, finds its texture, checks every frame and only then adds any, so a failure leaves no
 * partial group. The sheet's name is the group key throughout, so unloading needs the name used
 * for loading.
 */
#include "engine/nodes/SpriteSheet.h"

#include "engine/core/Log.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/formats/AtlasPlist.h"
#include "engine/formats/FormatLog.h"
#include "engine/nodes/ResourceFiles.h"

namespace eng {

namespace {

constexpr const char* kTag = "formats";

// A rotated frame's rectangle keeps the unturned size, so the sides swap to get the region it
// covers: a rotated 40x10 frame needs 10 across and 40 down. A frame that ends exactly on the
// texture's edge passes.
bool insideTexture(const AtlasFrame& frame, const Texture2D& texture) {
    float width = frame.rotated ? frame.rect.height : frame.rect.width;
    float height = frame.rotated ? frame.rect.width : frame.rect.height;
    return frame.rect.x >= 0 && frame.rect.y >= 0 && frame.rect.x + width <= texture.getWidth() &&
           frame.rect.y + height <= texture.getHeight();
}

} // namespace

bool loadSpriteSheet(const std::string& plistName) {
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    if (cache.isGroupLoaded(plistName))
        return true;
    std::optional<std::string> bytes = readResourceText(plistName, kTag);
    if (!bytes)
        return false;
    std::optional<AtlasData> atlas = parseAtlasPlist(plistName, *bytes);
    if (!atlas)
        return false;
    // The full path is needed because the texture is looked for first in the sheet's own
    // directory.
    std::string plistPath = FileUtils::getInstance().fullPathForFilename(plistName);
    Texture2D* texture = TextureCache::getInstance().addImage(siblingResource(plistPath, atlas->textureFile));
    if (!texture) {
        logBadFile(plistName, "its texture " + atlas->textureFile + " cannot be loaded");
        return false;
    }
    // This pass stays separate from the one that adds frames: in a single loop, a bad frame would
    // leave those before it in the cache.
    for (const AtlasFrame& frame : atlas->frames) {
        if (!insideTexture(frame, *texture)) {
            logBadFile(plistName, "frame '" + frame.name + "' lies outside its " +
                                      std::to_string(texture->getWidth()) + "x" +
                                      std::to_string(texture->getHeight()) + " texture");
            return false;
        }
    }
    for (const AtlasFrame& frame : atlas->frames) {
        Rect rect(frame.rect.x, frame.rect.y, frame.rect.width, frame.rect.height);
        cache.addSpriteFrame(SpriteFrame::create(texture, rect, frame.rotated,
                                                 {frame.offset.x, frame.offset.y},
                                                 {frame.sourceSize.width, frame.sourceSize.height}),
                             frame.name, plistName);
    }
    return true;
}

void unloadSpriteSheet(const std::string& plistName) {
    SpriteFrameCache::getInstance().removeSpriteFramesFromGroup(plistName);
}

} // namespace eng
