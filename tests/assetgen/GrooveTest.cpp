// Music written as a phrase and a form: the form sets the loop's length and
// which layers play in each pass, and the loop's low cut leaves its seam whole.
#include "tools/assetgen/gen/Groove.h"
#include "tools/assetgen/core/Loudness.h"
#include "tools/assetgen/gen/Instruments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = 44100;

// One bar of C major at 120 bpm: two seconds a pass.
ag::Groove oneBar(std::vector<std::string> form) {
    ag::Groove g;
    g.bpm = 120;
    g.chords = {"C3 E3 G3"};
    g.form = std::move(form);
    g.bass = "C2 . . . G2 . . .";
    g.melody = "C6 - E6 - G6 - E6 -";
    g.bassVoice = ag::instrument::bass();
    g.melodyVoice = ag::instrument::flute();
    return g;
}

double energy(const std::vector<float>& s, double from, double to) {
    double sum = 0;
    for (size_t i = static_cast<size_t>(from * kRate); i < static_cast<size_t>(to * kRate); ++i)
        sum += s[i] * s[i];
    return sum;
}

} // namespace

TEST(GrooveTest, TheFormSetsTheLengthAndTheLayersOfEachPass) {
    const ag::Groove g = oneBar({"b", "bm", "b"});
    EXPECT_DOUBLE_EQ(g.seconds(), 6.0);
    const ag::Synth s = g.render(1);
    ASSERT_EQ(s.samples().size(), static_cast<size_t>(6 * kRate));
    // The melody sits above 1 kHz, the bass below: only the middle pass has it.
    const std::vector<float> high = ag::highPassed(s.samples(), kRate, 1000);
    EXPECT_GT(energy(high, 2.1, 3.9), 50 * energy(high, 0.1, 1.9));
    EXPECT_GT(energy(high, 2.1, 3.9), 50 * energy(high, 4.3, 5.9));
    EXPECT_GT(energy(s.samples(), 0.1, 1.9), 0) << "the bass plays in every pass";
}

TEST(GrooveTest, ALowCutLoopSoundsAsIfFilteredWhilePlayingRound) {
    ag::Groove g = oneBar({"bm", "bm"});
    const std::vector<float> plain = g.render(1).samples();
    g.lowCut = 200;
    const std::vector<float> cut = g.render(1).samples();
    // The plain loop three times round through the filter: its middle time
    // round is what a player hears after the first pass, seam included.
    std::vector<float> thrice;
    for (int i = 0; i < 3; ++i)
        thrice.insert(thrice.end(), plain.begin(), plain.end());
    const std::vector<float> heard = ag::highPassed(thrice, kRate, 200);
    ASSERT_EQ(cut.size(), plain.size());
    float largest = 0;
    for (size_t i = 0; i < cut.size(); ++i)
        largest = std::max(largest, std::fabs(cut[i] - heard[plain.size() + i]));
    EXPECT_LT(largest, 1e-3f);
}
