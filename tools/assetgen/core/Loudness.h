// How loud a mono buffer sounds, measured with libebur128 (ITU-R BS.1770):
// the loudest 400 ms window (what sets an effect's level), the gated
// integrated loudness (what sets a music loop's), and the true peak, found
// between the samples by oversampling (it costs several times as much).
#pragma once

#include <vector>

namespace ag {

// In LUFS; dBTP for the peak. A silent buffer measures -200.
double loudest400ms(const std::vector<float>& samples, int sampleRate);
double integratedLoudness(const std::vector<float>& samples, int sampleRate);
double truePeak(const std::vector<float>& samples, int sampleRate);

// The buffer through a second-order high-pass at `hz`: about what a phone-sized speaker leaves.
std::vector<float> highPassed(const std::vector<float>& samples, int sampleRate, double hz);

} // namespace ag
