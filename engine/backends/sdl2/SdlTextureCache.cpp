/*
 * get() uploads a texture on first use and stamps its entry with the current frame number.
 * endFrame() advances that number, destroys stale copies and, when asked, uploads some of the
 * engine's textures before they are drawn. All of this works on entries_, keyed by texture id,
 * where the stamp decides how long a copy may stay. Pixels pass through one reused band buffer on
 * their way from RGBA bytes to ARGB words.
 */
#include "engine/backends/sdl2/SdlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Texture2D.h"
#include "engine/core/TextureCache.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace eng {
namespace {

static_assert(std::endian::native == std::endian::little, "texels are read as little-endian words");

// Writes `count` RGBA texels as ARGB8888 words.
void toArgb(const std::uint8_t* rgba, size_t count, std::uint32_t* argb) {
    for (size_t i = 0; i < count; ++i) {
        std::uint32_t texel; // a b g r from the top byte down
        std::memcpy(&texel, rgba + i * 4, 4);
        // The bytes 11 22 33 44 (r g b a) are read as 0x44332211; alpha and green stay put while
        // red and blue trade places, giving 0x44112233.
        argb[i] = (texel & 0xFF00FF00u) | ((texel & 0xFFu) << 16) | ((texel >> 16) & 0xFFu);
    }
}

} // namespace

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, entry] : entries_) {
        if (entry.copy) {
            SDL_DestroyTexture(entry.copy);
        }
    }
}

SDL_Texture* SdlTextureCache::get(const Texture2D& texture) {
    // A failed upload leaves its entry behind with a null copy, and finding that entry here is
    // what stops a retry at every draw.
    auto [it, inserted] = entries_.try_emplace(texture.getId());
    if (inserted) {
        it->second.copy = upload(texture);
        it->second.path = texture.getPath();
    }
    it->second.lastUsedFrame = frame_;
    return it->second.copy;
}

SDL_Texture* SdlTextureCache::upload(const Texture2D& texture) {
    ++uploads_;
    // ARGB8888 is what SDL's renderers and blitters handle fastest; the engine keeps RGBA bytes.
    const int width = texture.getWidth(), height = texture.getHeight();
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!copy) {
        logf(LogLevel::Error, "render", "%s: cannot make a %d x %d texture: %s", texture.getPath().c_str(),
             width, height, SDL_GetError());
        return {};
    }
    // Converted a band of rows at a time into a buffer that stays in the processor's cache: a payline
    // sheet of 2048 x 3268 costs a few milliseconds, not a long frame.
    const int bandRows = std::max(1, kBandPixels / std::max(width, 1));
    // At 2048 wide a band is 65536 / 2048 = 32 rows, so 3268 rows take 102 full bands and one of
    // 4. A texture wider than kBandPixels still gets one row, which keeps the loop advancing.
    band_.resize(static_cast<size_t>(bandRows) * width);
    const std::uint8_t* rgba = texture.getPixels().data();
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        toArgb(rgba + static_cast<size_t>(top) * width * 4, static_cast<size_t>(rows) * width, band_.data());
        const SDL_Rect band{0, top, width, rows};
        if (SDL_UpdateTexture(copy, &band, band_.data(), width * 4) != 0) {
            logf(LogLevel::Error, "render", "%s: cannot upload texture: %s", texture.getPath().c_str(),
                 SDL_GetError());
            SDL_DestroyTexture(copy);
            return {};
        }
    }
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    return copy;
}

bool SdlTextureCache::heldByTheEngine(std::uint64_t id, const std::string& path) {
    // The id is compared as well, since the key may by now name another texture loaded under the
    // same path.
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
    // frame_ is unsigned: subtracting too early would wrap to a huge number and make every copy
    // look stale.
    if (frame_ < kFramesKept) {
        return;
    }
    const std::uint64_t oldest = frame_ - kFramesKept;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        // At frame 1000 oldest is 400: a copy last used in frame 399 is due, one used in frame 400
        // stays.
        if (entry.lastUsedFrame < oldest && heldByTheEngine(it->first, entry.path)) {
            entry.lastUsedFrame = frame_; // asked again kFramesKept frames on
            ++it;
        } else if (entry.lastUsedFrame < oldest) {
            if (entry.copy) {
                SDL_DestroyTexture(entry.copy);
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
        // The list is worked off over several frames, so a key may have left the engine's cache
        // since it was listed.
        const Texture2D* texture = engine.getTextureForKey(waiting_.back());
        waiting_.pop_back();
        if (texture && !entries_.contains(texture->getId())) {
            get(*texture);
            budget -= static_cast<std::int64_t>(texture->getWidth()) * texture->getHeight();
        }
    }
}

} // namespace eng
