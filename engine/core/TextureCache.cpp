/*
 * Turns image files into textures and keeps them in a map, so that a file is decoded once while
 * its entry stays. A name is first resolved to a full path, which is the key; two names that lead
 * to one file therefore share a texture. Decoding is separate from storing, so pixels prepared
 * elsewhere can enter through addDecodedImage and end up under the same key as addImage would use.
 */
#include "engine/core/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

#include <SDL_image.h>

#include <cstring>

namespace eng {

TextureCache& TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

std::optional<TextureCache::DecodedImage> TextureCache::decode(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = std::string("cannot decode image: ") + IMG_GetError();
        return std::nullopt;
    }
    // Whatever layout the file had, this gives bytes in the order R, G, B, A on any platform. The
    // loaded surface can be freed at once because the conversion is a new surface.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("cannot convert image to RGBA: ") + SDL_GetError();
        return std::nullopt;
    }
    DecodedImage image{rgba->w, rgba->h, {}};
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    image.rgba.resize(rowBytes * static_cast<size_t>(image.height));
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because SDL may pad its rows: a 3-pixel row holds 12 bytes, but pitch can
    // be larger, and one block copy would carry the padding into the image.
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(&image.rgba[static_cast<size_t>(row) * rowBytes],
                    source + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch), rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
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
    std::string error;
    std::optional<DecodedImage> image = decode(path, error);
    if (!image) {
        logf(LogLevel::Error, "texture", "%s: %s", path.c_str(), error.c_str());
        return nullptr;
    }
    return addDecodedImage(path, std::move(*image));
}

Texture2D* TextureCache::addDecodedImage(const std::string& path, DecodedImage image) {
    // The file may have been loaded by addImage while its pixels were being decoded; keeping that
    // texture means its users and later callers share one.
    if (auto found = textures_.find(path); found != textures_.end()) {
        return found->second.get();
    }
    Texture2D* texture = Texture2D::create(image.width, image.height, std::move(image.rgba), path);
    if (texture) {
        textures_[path] = texture;
    }
    return texture;
}

Texture2D* TextureCache::addTexture(const std::string& key, int width, int height,
                                    std::vector<std::uint8_t> rgba) {
    Texture2D* texture = Texture2D::create(width, height, std::move(rgba), key);
    // On a size mismatch the texture already under the key stays.
    if (texture) {
        textures_[key] = texture;
    }
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    // The name is tried as a key first, since textures made in memory need not match any file;
    // only then is it resolved to a path.
    if (auto found = textures_.find(name); found != textures_.end()) {
        return found->second.get();
    }
    const std::string path = FileUtils::getInstance().fullPathForFilename(name);
    if (auto found = textures_.find(path); !path.empty() && found != textures_.end()) {
        return found->second.get();
    }
    return nullptr;
}

std::vector<std::string> TextureCache::getKeys() const {
    std::vector<std::string> keys;
    keys.reserve(textures_.size());
    for (const auto& [key, texture] : textures_) {
        keys.push_back(key);
    }
    return keys;
}

void TextureCache::removeTexture(Texture2D* texture) {
    // Only the pointer is known, so every entry is compared; erase returns the next valid
    // iterator. Null matches nothing, as only created textures are stored.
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
