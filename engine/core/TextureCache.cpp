#include "engine/core/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

#include <SDL_image.h>

#include <cstring>

namespace eng {
namespace {

// Decodes an image file into RGBA8 rows, top to bottom. Null with a log line on failure.
Texture2D* decodeImage(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        logf(LogLevel::Error, "texture", "%s: cannot decode image: %s", path.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        logf(LogLevel::Error, "texture", "%s: cannot convert image to RGBA: %s", path.c_str(),
             SDL_GetError());
        return nullptr;
    }
    const int width = rgba->w;
    const int height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < height; ++row) {
        std::memcpy(&pixels[static_cast<size_t>(row) * static_cast<size_t>(width) * 4],
                    source + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch),
                    static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return Texture2D::create(width, height, std::move(pixels), path);
}

} // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (path.empty()) {
        logf(LogLevel::Error, "texture", "%s: image not found", name.c_str());
        return nullptr;
    }
    if (auto found = textures_.find(path); found != textures_.end()) {
        return found->second.get();
    }
    Texture2D* texture = decodeImage(path);
    if (texture) {
        textures_[path] = texture;
    }
    return texture;
}

Texture2D* TextureCache::addTexture(const std::string& key, int width, int height,
                                    std::vector<std::uint8_t> rgba) {
    Texture2D* texture = Texture2D::create(width, height, std::move(rgba), key);
    if (texture) {
        textures_[key] = texture;
    }
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    if (auto found = textures_.find(name); found != textures_.end()) {
        return found->second.get();
    }
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (auto found = textures_.find(path); !path.empty() && found != textures_.end()) {
        return found->second.get();
    }
    return nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        it = it->second.get() == texture ? textures_.erase(it) : std::next(it);
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (Texture2D* texture = getTextureForKey(name)) {
        removeTexture(texture);
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

} // namespace eng
