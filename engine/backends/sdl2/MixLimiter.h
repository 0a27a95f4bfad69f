#pragma once
// MixLimiter: keeps the final mix under a ceiling however many sounds play at once. The music and
// the effects are each levelled to sit together, but a fanfare over a loud bar of music, or two wins
// at once, would pass full scale and clip on the device. The mix is delayed by a short look-ahead;
// when a peak is coming the gain glides down in time to meet it and recovers over about 80 ms, so
// a quiet mix passes through untouched (only delayed) and a loud one is turned down without clicks.
//
// Works on interleaved stereo float frames, in place, one block after another.

#include <cstddef>
#include <deque>
#include <vector>

namespace eng {

class MixLimiter {
public:
    static constexpr float kCeiling = 0.84f; // -1.5 dBFS: leaves room for peaks between the samples
    static constexpr size_t kLookAhead = 64; // frames, about 1.5 ms at 44.1 kHz

    explicit MixLimiter(int sampleRate);

    void process(float* interleavedStereo, size_t frames);

private:
    struct Need {
        size_t frame;
        float gain;
    };

    std::vector<float> delayed_; // kLookAhead - 1 frames, two samples each, as a ring
    size_t delayAt_ = 0;
    std::deque<Need> needs_;          // rising gains still inside the look-ahead window
    std::vector<double> recentGains_; // the last kLookAhead smoothed gains, as a ring
    size_t recentAt_ = 0;
    double recentSum_ = kLookAhead;
    double held_ = 1;
    double recover_;
    size_t frame_ = 0;
};

} // namespace eng
