// How loud a mono buffer sounds, measured with libebur128 (ITU-R BS.1770):
// the loudest 400 ms window (what sets an effect's level), the gated
// integrated loudness (what sets a music loop's), and apart from those (it
// costs several times as much) the true peak, found between the samples by
// oversampling.
#pragma once

#include <vector>

namespace ag {

struct Loudness {
    double loudest400ms; // LUFS
    double integrated;   // LUFS
};

Loudness measureLoudness(const std::vector<float>& samples, int sampleRate);
double truePeak(const std::vector<float>& samples, int sampleRate); // dBTP

// The buffer through a second-order high-pass at `hz`: about what a phone-sized speaker leaves.
std::vector<float> highPassed(const std::vector<float>& samples, int sampleRate, double hz);

} // namespace ag
