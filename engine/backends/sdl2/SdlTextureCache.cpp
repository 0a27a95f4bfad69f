#include "engine/backends/sdl2/SdlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Texture2D.h"

namespace eng {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries_) {
        if (entry.texture) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

SDL_Texture* SdlTextureCache::get(const Texture2D& texture) {
    auto [it, inserted] = entries_.try_emplace(texture.getId());
    if (inserted) {
        it->second.texture = upload(texture);
    }
    it->second.lastUsedFrame = frame_;
    return it->second.texture;
}

SDL_Texture* SdlTextureCache::upload(const Texture2D& texture) {
    ++uploads_;
    // ARGB8888 is what SDL's renderers and blitters handle fastest; the engine keeps RGBA bytes.
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          texture.getWidth(), texture.getHeight());
    if (!copy) {
        logf(LogLevel::Error, "render", "%s: cannot make a %d x %d texture: %s", texture.getPath().c_str(),
             texture.getWidth(), texture.getHeight(), SDL_GetError());
        return nullptr;
    }
    const int pitch = texture.getWidth() * 4;
    std::vector<std::uint8_t> argb(texture.getPixels().size());
    SDL_ConvertPixels(texture.getWidth(), texture.getHeight(), SDL_PIXELFORMAT_RGBA32,
                      texture.getPixels().data(), pitch, SDL_PIXELFORMAT_ARGB8888, argb.data(), pitch);
    if (SDL_UpdateTexture(copy, nullptr, argb.data(), pitch) != 0) {
        logf(LogLevel::Error, "render", "%s: cannot upload texture: %s", texture.getPath().c_str(),
             SDL_GetError());
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    return copy;
}

void SdlTextureCache::endFrame() {
    ++frame_;
    if (frame_ < kFramesKept) {
        return;
    }
    const std::uint64_t oldest = frame_ - kFramesKept;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsedFrame < oldest) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
