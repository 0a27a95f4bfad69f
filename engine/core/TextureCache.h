#pragma once
// TextureCache: the process's textures by file (full path) or by the key they were added under.
// The cache holds one reference to each texture until it is removed. Main thread only, but for decode().

#include "engine/core/RefPtr.h"
#include "engine/core/Texture2D.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class TextureCache {
public:
    static TextureCache& getInstance();

    // An image file's pixels: RGBA8, rows top to bottom.
    struct DecodedImage {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    // Decodes the image file at a full path. Touches no cache and logs nothing, so any thread may call
    // it; on failure `error` says why.
    static std::optional<DecodedImage> decode(const std::string& path, std::string& error);

    // The texture of an image file, read once: the name is found through FileUtils' search paths and
    // the file decoded (PNG, through SDL2_image; no display needed). A missing or undecodable file logs
    // one line naming it and returns null.
    Texture2D* addImage(const std::string& name);
    // The texture of the file at a full path, from pixels decoded earlier (decode()), as addImage would
    // have made it; a texture the file already has is kept and returned.
    Texture2D* addDecodedImage(const std::string& path, DecodedImage image);
    // Adds pixels made in memory (RGBA8, rows top to bottom) under `key`, replacing a texture of that
    // key. Null (and a log line) when the size does not match.
    Texture2D* addTexture(const std::string& key, int width, int height, std::vector<std::uint8_t> rgba);
    // A texture already in the cache, by key, full path or file name; never reads a file.
    Texture2D* getTextureForKey(const std::string& name) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }
    // Every key (full path for a file's texture), in order.
    std::vector<std::string> getKeys() const;

private:
    std::map<std::string, RefPtr<Texture2D>> textures_;
};

} // namespace eng
