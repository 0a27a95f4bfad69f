// The generated sounds through the decoder the game plays them with.
#include "tests/assetgen/AssetFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL.h>
#include <SDL_mixer.h>

using namespace assetgen_test;

namespace {

class SoundFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    static constexpr int kRate = 44100;
};

} // namespace

TEST_F(SoundFilesTest, EverySoundDecodesToItsLength) {
    const nlohmann::json manifest = nlohmann::json::parse(readFile(assetRoot() / "manifest.json"));
    int sounds = 0;
    for (const auto& entry : manifest["files"]) {
        const std::string path = entry["path"];
        if (!path.ends_with(".mp3"))
            continue;
        ++sounds;
        Mix_Chunk* chunk = Mix_LoadWAV((assetRoot() / path).c_str());
        ASSERT_TRUE(chunk) << path << ": " << Mix_GetError();
        const double seconds = chunk->alen / (kRate * 4.0); // 16-bit stereo
        Mix_FreeChunk(chunk);
        // Background loops run a few seconds; effects are short.
        const bool loop =
            path.ends_with("_bg.mp3") || path.ends_with("_bgm.mp3") || path.ends_with("_bgm1.mp3");
        if (loop) {
            EXPECT_GT(seconds, 5) << path;
            EXPECT_LT(seconds, 12) << path;
        } else {
            EXPECT_GT(seconds, 0.05) << path;
            EXPECT_LT(seconds, 4) << path;
        }
    }
    EXPECT_GE(sounds, 47);
}
