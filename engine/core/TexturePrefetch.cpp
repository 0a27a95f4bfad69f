#include "engine/core/TexturePrefetch.h"

#include "engine/files/FileUtils.h"

#include <SDL_image.h>

#include <system_error>

namespace eng {

TexturePrefetch::TexturePrefetch(const std::vector<std::string>& names) {
    TextureCache& cache = TextureCache::getInstance();
    for (const std::string& name : names) {
        std::string path = FileUtils::getInstance().fullPathForFilename(name);
        if (!path.empty() && !cache.getTextureForKey(path)) {
            items_.push_back({std::move(path), std::nullopt});
        }
    }
    if (items_.empty()) {
        return;
    }
    // SDL_image sets its PNG reader up on first use; that happens here, not on two threads at once.
    IMG_Init(IMG_INIT_PNG);
    try {
        worker_ = std::thread(&TexturePrefetch::decodeAll, this);
    } catch (const std::system_error&) {
        items_.clear(); // no thread to spare: the screen decodes its images when it is built, as without
    }
}

TexturePrefetch::~TexturePrefetch() {
    stop_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

void TexturePrefetch::decodeAll() {
    std::string error;
    for (Item& item : items_) {
        if (stop_) {
            return;
        }
        item.image = TextureCache::decode(item.path, error);
    }
}

void TexturePrefetch::finish() {
    if (worker_.joinable()) {
        worker_.join();
    }
    TextureCache& cache = TextureCache::getInstance();
    for (Item& item : items_) {
        if (item.image) {
            cache.addDecodedImage(item.path, std::move(*item.image));
        }
    }
    items_.clear();
}

} // namespace eng
