/*
 * Opens the mixer in the very format the samples are wanted in, so loading a file also converts it
 * and the decoded buffer can be read as floats. A key leads through the manifest to a path, and
 * Mix_LoadWAV turns that file into samples. An object has to exist while samples runs, because its
 * constructor opens the audio; keys and isLoop are static and need none.
 */
#include "tests/assetgen/DecodedSounds.h"

#include "tests/assetgen/AssetFiles.h"

#include <nlohmann/json.hpp>

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <stdexcept>

namespace assetgen_test {

DecodedSounds::DecodedSounds() {
    // Must come before SDL_Init, which picks the driver; the 1 replaces a value already in the
    // environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    if (Mix_OpenAudio(kRate, AUDIO_F32SYS, 1, 1024) != 0) {
        SDL_Quit();
        throw std::runtime_error(Mix_GetError());
    }
}

DecodedSounds::~DecodedSounds() {
    Mix_CloseAudio();
    SDL_Quit();
}

std::map<std::string, std::string> DecodedSounds::keys() {
    // The manifest is parsed on the first call and kept for the rest of the process.
    static const std::map<std::string, std::string> listed = [] {
        const nlohmann::json manifest = nlohmann::json::parse(readFile(assetRoot() / "manifest.json"));
        std::map<std::string, std::string> out;
        for (const auto& entry : manifest["files"]) {
            const std::string path = entry["path"];
            if (path.ends_with(".mp3"))
                out[std::filesystem::path(path).stem().string()] = path;
        }
        return out;
    }();
    return listed;
}

bool DecodedSounds::isLoop(const std::string& key) {
    return key.ends_with("_bg") || key.ends_with("_bgm") || key.ends_with("_bgm1");
}

std::vector<float> DecodedSounds::samples(const std::string& key) const {
    // An unknown key makes at() throw std::out_of_range before the mixer is asked for anything.
    const std::string path = (assetRoot() / keys().at(key)).string();
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        throw std::runtime_error(path + ": " + Mix_GetError());
    const float* first = reinterpret_cast<const float*>(chunk->abuf);
    // alen counts bytes, so 176400 bytes make 44100 samples, one second. They are copied out
    // before the chunk is freed.
    std::vector<float> out(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return out;
}

} // namespace assetgen_test
