/*
 * Renders short tones and noise with Synth and measures the samples: when a tone sounds, how loud
 * it is, whether noise repeats, how a loop's tail wraps, and how levels become 16-bit values.
 * beep() supplies the tone and peakOf() measures a stretch of the result. The last test reads the
 * bytes of an encoded WAV header.
 */
#include "tools/assetgen/core/Synth.h"
#include "tools/assetgen/core/Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using ag::Synth;
using ag::Tone;

namespace {

// Largest magnitude in the samples from `from` up to but not including `to`. The end is cut to the
// buffer, so the default means the rest of it; an empty range gives 0.
double peakOf(const Synth& s, size_t from = 0, size_t to = SIZE_MAX) {
    double peak = 0;
    to = std::min(to, s.samples().size());
    for (size_t i = from; i < to; ++i)
        peak = std::max(peak, static_cast<double>(std::fabs(s.samples()[i])));
    return peak;
}

Tone beep(double start, double length) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = 441; // exactly 100 samples a cycle
    // The last value is the release, which follows the length: a beep at 0.2 s lasting 0.3 s falls
    // silent at 0.55 s.
    t.env = {0.01, 0.01, 1.0, 0.05};
    t.gain = 0.5;
    return t;
}

} // namespace

TEST(SynthTest, PlacesATonesEnvelopeInTime) {
    Synth s(1.0);
    s.add(beep(0.2, 0.3));
    const int r = s.sampleRate();
    EXPECT_EQ(peakOf(s, 0, r * 0.2), 0) << "silent before the start";
    EXPECT_NEAR(peakOf(s, r * 0.25, r * 0.45), 0.5, 0.01) << "at the gain while held";
    EXPECT_EQ(peakOf(s, r * 0.56), 0) << "silent after the release";
    // 441 Hz: a zero crossing upwards every 100 samples.
    int rising = 0;
    for (size_t i = r * 0.25; i < r * 0.45; ++i)
        rising += s.samples()[i - 1] < 0 && s.samples()[i] >= 0;
    // 0.2 s at 441 Hz is 88.2 cycles, so the count depends on where the window cuts the wave.
    EXPECT_NEAR(rising, 88, 1);
}

TEST(SynthTest, NoiseRepeatsWithItsSeed) {
    auto render = [](std::uint32_t seed) {
        Synth s(0.1, 44100, seed);
        Tone t;
        t.wave = ag::Wave::Noise;
        t.length = 0.05;
        s.add(t);
        return s.samples();
    };
    EXPECT_EQ(render(7), render(7));
    EXPECT_NE(render(7), render(8));
}

TEST(SynthTest, WrappingALoopCarriesItsTailToTheStart) {
    Synth s(1.5);
    s.add(beep(0.9, 0.3)); // rings until 1.25 s
    // The stretch from 1.0 to 1.25 s lands on 0 to 0.25 s, which was silent before because the
    // beep starts at 0.9 s.
    s.wrapInto(1.0);
    EXPECT_DOUBLE_EQ(s.seconds(), 1.0);
    EXPECT_GT(peakOf(s, 0, 44100 * 0.2), 0.4) << "the part past 1 s plays at the start";
}

TEST(SynthTest, PcmKeepsTheLevelAndClipsAtFullScale) {
    Synth quiet(0.5), loud(0.5);
    quiet.add(beep(0, 0.3)); // peaks at 0.5
    Tone over = beep(0, 0.3);
    over.gain = 2;
    loud.add(over);
    const auto half = quiet.pcm16();
    // Half of 32767 is 16383.5; the margin covers rounding and a crest falling between samples.
    EXPECT_NEAR(*std::max_element(half.begin(), half.end()), 16383, 2);
    const auto clipped = loud.pcm16();
    EXPECT_EQ(*std::max_element(clipped.begin(), clipped.end()), 32767);
    // The negative limit mirrors the positive one, so -32768 is not used.
    EXPECT_EQ(*std::min_element(clipped.begin(), clipped.end()), -32767);
}

TEST(WavTest, WritesAMono16BitHeader) {
    const std::string wav = ag::encodeWav({0, 1000, -1000}, 22050);
    // A 44-byte header and three samples of two bytes.
    ASSERT_EQ(wav.size(), 44u + 6);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    // Little-endian, lowest byte first. Each char is made unsigned before the shift, as a signed
    // one above 127 would spread its sign bit over the result.
    auto u32 = [&](size_t at) {
        return static_cast<unsigned>(
            static_cast<unsigned char>(wav[at]) | static_cast<unsigned char>(wav[at + 1]) << 8 |
            static_cast<unsigned char>(wav[at + 2]) << 16 | static_cast<unsigned char>(wav[at + 3]) << 24);
    };
    EXPECT_EQ(u32(4), 42u);     // file size minus 8
    EXPECT_EQ(u32(24), 22050u); // sample rate
    EXPECT_EQ(u32(28), 44100u); // bytes a second
    EXPECT_EQ(wav[22], 1);      // one channel
    EXPECT_EQ(wav[34], 16);     // bits a sample
    EXPECT_EQ(u32(40), 6u);     // data bytes
    // The second sample starts at 44 + 2; 1000 is 0x3E8, so its low byte is 0xE8.
    EXPECT_EQ(static_cast<unsigned char>(wav[46]), 1000 & 0xff);
}
