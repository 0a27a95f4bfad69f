#include "engine/backends/sdl2/SdlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Texture2D.h"
#include "engine/core/TextureCache.h"

#include <vector>

namespace eng {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries_) {
        if (entry.copy.texture) {
            SDL_DestroyTexture(entry.copy.texture);
        }
    }
}

const SdlTextureCache::Copy& SdlTextureCache::get(const Texture2D& texture) {
    auto [it, inserted] = entries_.try_emplace(texture.getId());
    if (inserted) {
        it->second.copy = upload(texture);
        it->second.path = texture.getPath();
    }
    it->second.lastUsedFrame = frame_;
    return it->second.copy;
}

SdlTextureCache::Copy SdlTextureCache::upload(const Texture2D& texture) {
    ++uploads_;
    // ARGB8888 is what SDL's renderers and blitters handle fastest; the engine keeps RGBA bytes.
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          texture.getWidth(), texture.getHeight());
    if (!copy) {
        logf(LogLevel::Error, "render", "%s: cannot make a %d x %d texture: %s", texture.getPath().c_str(),
             texture.getWidth(), texture.getHeight(), SDL_GetError());
        return {};
    }
    const int pitch = texture.getWidth() * 4;
    std::vector<std::uint8_t> argb(texture.getPixels().size());
    SDL_ConvertPixels(texture.getWidth(), texture.getHeight(), SDL_PIXELFORMAT_RGBA32,
                      texture.getPixels().data(), pitch, SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
    if (SDL_UpdateTexture(copy, nullptr, argb.data(), pitch) != 0) {
        logf(LogLevel::Error, "render", "%s: cannot upload texture: %s", texture.getPath().c_str(),
             SDL_GetError());
        SDL_DestroyTexture(copy);
        return {};
    }
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    bool opaque = true;
    const std::vector<std::uint8_t>& rgba = texture.getPixels();
    for (size_t alpha = 3; alpha < rgba.size() && opaque; alpha += 4) {
        opaque = rgba[alpha] == 255;
    }
    return {copy, opaque};
}

bool SdlTextureCache::heldByTheEngine(std::uint64_t id, const std::string& path) {
    const Texture2D* held = path.empty() ? nullptr : TextureCache::getInstance().getTextureForKey(path);
    return held && held->getId() == id;
}

void SdlTextureCache::endFrame() {
    ++frame_;
    forgetUnused();
    if (uploadAhead_) {
        uploadAhead();
    }
}

void SdlTextureCache::forgetUnused() {
    if (frame_ < kFramesKept) {
        return;
    }
    const std::uint64_t oldest = frame_ - kFramesKept;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (entry.lastUsedFrame < oldest && heldByTheEngine(it->first, entry.path)) {
            entry.lastUsedFrame = frame_; // asked again kFramesKept frames on
            ++it;
        } else if (entry.lastUsedFrame < oldest) {
            if (entry.copy.texture) {
                SDL_DestroyTexture(entry.copy.texture);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureCache::uploadAhead() {
    TextureCache& engine = TextureCache::getInstance();
    if (engine.getTextureCount() != seenEngineTextures_) {
        seenEngineTextures_ = engine.getTextureCount();
        waiting_ = engine.getKeys(); // those uploaded already are passed over below
    }
    std::int64_t budget = kUploadAheadPixels;
    while (!waiting_.empty() && budget > 0) {
        const Texture2D* texture = engine.getTextureForKey(waiting_.back());
        waiting_.pop_back();
        if (texture && !entries_.contains(texture->getId())) {
            get(*texture);
            budget -= static_cast<std::int64_t>(texture->getWidth()) * texture->getHeight();
        }
    }
}

} // namespace eng
