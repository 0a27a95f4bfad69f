#pragma once
// SdlTextureCache: the GPU (or software) copies of the engine's textures for one SDL_Renderer.
//
// A Texture2D is uploaded the first time SDL draws it (what the engine draws straight into a software
// canvas's picture needs no copy) and kept under its id, which no other texture
// of the process ever shares, so a texture freed by the engine can never be confused with a new one.
// Copies that no frame has drawn for kFramesKept frames are destroyed by endFrame(), unless the engine's
// TextureCache still holds their texture: that one will be drawn again (a payline sheet between two
// wins), and uploading a large sheet again costs a long frame; the others (a label's text, a screen's
// textures the engine let go) must not pile up.
// Uploading ahead (a window drawn by SDL's renderer asks for it; software canvases do not): at the end of
// each frame the textures the engine's TextureCache holds that no frame has drawn yet are uploaded, up to
// kUploadAheadPixels a frame (a larger texture alone), so a screen's first frame or a pop-up's first
// showing finds the copies of what was decoded ahead (TexturePrefetch) ready.
// The cache owns its SDL_Textures; the renderer must outlive it.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Texture2D;

class SdlTextureCache {
public:
    static constexpr std::uint64_t kFramesKept = 600;                   // ten seconds at 60 frames a second
    static constexpr std::int64_t kUploadAheadPixels = 4 * 1024 * 1024; // a few milliseconds
    static constexpr int kBandPixels = 64 * 1024;                       // converted at a time while uploading

    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The copy of `texture`, uploaded now if this is its first use; null when the renderer refuses it
    // (one log line; the texture is not tried again while it stays in use).
    SDL_Texture* get(const Texture2D& texture);
    // Ends a frame: forgets the copies unused for kFramesKept frames, then uploads ahead if asked to.
    void endFrame();
    void setUploadAhead(bool uploadAhead) { uploadAhead_ = uploadAhead; }

    size_t size() const { return entries_.size(); }
    std::uint64_t getUploadCount() const { return uploads_; }

private:
    struct Entry {
        SDL_Texture* copy = nullptr;
        std::string path;
        std::uint64_t lastUsedFrame = 0;
    };
    SDL_Texture* upload(const Texture2D& texture);
    static bool heldByTheEngine(std::uint64_t id, const std::string& path);
    void forgetUnused();
    void uploadAhead();

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
    bool uploadAhead_ = false;
    size_t seenEngineTextures_ = 0;    // the engine's texture count when waiting_ was listed
    std::vector<std::string> waiting_; // engine texture keys that may still need uploading
    std::vector<std::uint32_t> band_;  // rows being converted for an upload
};

} // namespace eng
