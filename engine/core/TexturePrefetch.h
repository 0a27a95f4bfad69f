#pragma once
// TexturePrefetch: decodes image files on a worker thread so that a screen built later finds their
// textures in the TextureCache instead of decoding them in the frame that builds it (the loading screen
// prefetches its target's images while it shows).
//
// Only pixels are made on the worker. The names are found through FileUtils and the textures added on
// the main thread, the one thread that touches the cache. A name that is not found, already cached or
// does not decode is skipped without a word: whoever uses it later reads it as before and logs the fault.

#include "engine/core/TextureCache.h"

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct SDL_Thread;

namespace eng {

class TexturePrefetch {
public:
    // Starts decoding the image files of these names, in order. Main thread.
    explicit TexturePrefetch(const std::vector<std::string>& names);
    // Stops after the file being decoded and waits for that; adds nothing more to the cache.
    ~TexturePrefetch();
    TexturePrefetch(const TexturePrefetch&) = delete;
    TexturePrefetch& operator=(const TexturePrefetch&) = delete;

    // Waits until every file is decoded, then adds their textures to the cache. Main thread.
    void finish();
    // How much of the work is done, 0 to 1: the files decoded (or skipped as undecodable) of those it
    // started with; 1 when there was nothing to decode and after finish.
    float getProgress() const;

private:
    struct Item {
        std::string path;
        std::optional<TextureCache::DecodedImage> image; // written by the worker alone until it ends
    };
    // The worker's body. It runs on an SDL thread rather than a std::thread so that SDL frees what it
    // keeps per thread (the text of its last error) when the thread ends.
    static int decodeAll(void* prefetch);
    void join();

    std::vector<Item> items_; // fixed once the worker starts
    std::size_t total_ = 0;   // items at the start
    std::atomic<std::size_t> decoded_{0};
    std::atomic<bool> stop_{false};
    SDL_Thread* worker_ = nullptr;
};

} // namespace eng
