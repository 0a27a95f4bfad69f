// Renders sounds and writes them as mp3 files, several at once: each job
// synthesises its samples, masters them to its loudness (Mastering.h), wraps
// them in a WAV and has lame encode it.
#pragma once

#include "tools/assetgen/core/Mastering.h"
#include "tools/assetgen/core/Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace ag {

class AssetWriter;

struct SoundJob {
    std::string path; // below the asset root, ending in ".mp3"
    std::function<Synth()> render;
    SoundLevel level;
    int kbps = 96;
};

void writeSounds(AssetWriter& out, const std::vector<SoundJob>& jobs, unsigned threads);

} // namespace ag
