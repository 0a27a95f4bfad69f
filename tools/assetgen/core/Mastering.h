// Brings a synthesised sound to its loudness before it is encoded: gain to
// the target and a soft clipper that rounds off the few peaks above it under
// a ceiling; for effects then a fade into silence right after the last
// audible sample, so that no sound ends on a click or trails silence. The
// clipper works sample by sample, so a loop's seam stays where it was.
#pragma once

#include <vector>

namespace ag {

struct SoundLevel {
    double lufs; // effects: of the loudest 400 ms; loops: integrated
    bool loop = false;
};

// ceilingDb: the clipper's ceiling in dBFS, which no sample reaches.
void master(std::vector<float>& samples, int sampleRate, const SoundLevel& level, double ceilingDb);

// Leaves samples under half of `ceiling` (of full scale) as they are and
// bends the rest smoothly towards it: no sample reaches the ceiling. True
// when it bent any.
bool softClip(std::vector<float>& samples, double ceiling);

// Cuts an effect 10 ms after its last sample above -60 dBFS and fades its
// last 30 ms out.
void endInFade(std::vector<float>& samples, int sampleRate);

} // namespace ag
