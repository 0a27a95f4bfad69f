// Renders sounds and writes them as mp3 files, several at once: each job
// synthesises its samples, scales them to its peak, wraps them in a WAV and
// has lame encode it.
#pragma once

#include "tools/assetgen/core/Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace ag {

class AssetWriter;

struct SoundJob {
    std::string path; // below the asset root, ending in ".mp3"
    std::function<Synth()> render;
    int kbps = 96;
    double peak = 0.85; // the loudest sample is scaled to this share of full scale
};

void writeSounds(AssetWriter& out, const std::vector<SoundJob>& jobs, unsigned threads);

} // namespace ag
