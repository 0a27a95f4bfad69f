// The generated sounds as the game hears them: decoded by SDL_mixer (on its
// dummy device) to mono float samples at 44.1 kHz, listed by their keys.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace assetgen_test {

class DecodedSounds {
public:
    static constexpr int kRate = 44100;

    DecodedSounds(); // opens SDL's audio; throws when it cannot
    ~DecodedSounds();
    DecodedSounds(const DecodedSounds&) = delete;
    DecodedSounds& operator=(const DecodedSounds&) = delete;

    // Every mp3 the manifest lists, by key (file name without ".mp3") to its path below the asset root.
    static std::map<std::string, std::string> keys();
    static bool isLoop(const std::string& key);

    // The samples of the sound of that key; throws when it does not decode.
    std::vector<float> samples(const std::string& key) const;
};

} // namespace assetgen_test
