#include "tools/assetgen/core/Mp3Encoder.h"
#include "tools/assetgen/core/Synth.h"
#include "tools/assetgen/core/Wav.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::string shortWav() {
    ag::Synth s(0.3);
    ag::Tone t;
    t.length = 0.2;
    s.add(t);
    return ag::encodeWav(s.pcm16(), s.sampleRate());
}

} // namespace

TEST(Mp3EncoderTest, EncodesAWavWithTheLameInfoTag) {
    ag::Mp3Encoder::setProgram(SLOT_LAME);
    const std::string wav = shortWav();
    const std::string mp3 = ag::Mp3Encoder::encode(wav, 96);
    ASSERT_GT(mp3.size(), 400u);
    // An MPEG-1 layer III frame header, and the info tag lame writes into the
    // first frame (players use it to loop without a gap).
    EXPECT_EQ(static_cast<unsigned char>(mp3[0]), 0xff);
    EXPECT_EQ(static_cast<unsigned char>(mp3[1]) & 0xfe, 0xfa);
    EXPECT_NE(mp3.find("Info"), std::string::npos);
    EXPECT_EQ(ag::Mp3Encoder::encode(wav, 96), mp3) << "encoding is deterministic";
}

TEST(Mp3EncoderTest, ReportsAFailingEncoder) {
    ag::Mp3Encoder::setProgram("/nonexistent/lame");
    EXPECT_THROW(ag::Mp3Encoder::encode(shortWav(), 96), std::runtime_error);
    ag::Mp3Encoder::setProgram("false");
    EXPECT_THROW(ag::Mp3Encoder::encode(shortWav(), 96), std::runtime_error);
    ag::Mp3Encoder::setProgram(SLOT_LAME);
}
