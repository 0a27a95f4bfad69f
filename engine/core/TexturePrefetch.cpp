#include "engine/core/TexturePrefetch.h"

#include "engine/files/FileUtils.h"

#include <SDL_image.h>
#include <SDL_thread.h>

namespace eng {

TexturePrefetch::TexturePrefetch(const std::vector<std::string>& names) {
    TextureCache& cache = TextureCache::getInstance();
    for (const std::string& name : names) {
        std::string path = FileUtils::getInstance().fullPathForFilename(name);
        if (!path.empty() && !cache.getTextureForKey(path)) {
            items_.push_back({std::move(path), std::nullopt});
        }
    }
    total_ = items_.size();
    if (items_.empty()) {
        return;
    }
    // SDL_image sets its PNG reader up on first use; that happens here, not on two threads at once.
    IMG_Init(IMG_INIT_PNG);
    worker_ = SDL_CreateThread(&TexturePrefetch::decodeAll, "texture prefetch", this);
    if (!worker_) {
        items_.clear(); // no thread to spare: the screen decodes its images when it is built, as without
        decoded_ = total_;
    }
}

TexturePrefetch::~TexturePrefetch() {
    stop_ = true;
    join();
}

int TexturePrefetch::decodeAll(void* prefetch) {
    auto& self = *static_cast<TexturePrefetch*>(prefetch);
    std::string error;
    for (Item& item : self.items_) {
        if (self.stop_) {
            break;
        }
        item.image = TextureCache::decode(item.path, error);
        ++self.decoded_;
    }
    return 0;
}

void TexturePrefetch::join() {
    if (worker_) {
        SDL_WaitThread(worker_, nullptr);
        worker_ = nullptr;
    }
}

void TexturePrefetch::finish() {
    join();
    TextureCache& cache = TextureCache::getInstance();
    for (Item& item : items_) {
        if (item.image) {
            cache.addDecodedImage(item.path, std::move(*item.image));
        }
    }
    items_.clear();
    decoded_ = total_;
}

float TexturePrefetch::getProgress() const {
    return total_ == 0 ? 1.0f : static_cast<float>(decoded_) / static_cast<float>(total_);
}

} // namespace eng
