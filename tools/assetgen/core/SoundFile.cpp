#include "tools/assetgen/core/SoundFile.h"

#include "tools/assetgen/core/AssetWriter.h"
#include "tools/assetgen/core/Mp3Encoder.h"
#include "tools/assetgen/core/Parallel.h"
#include "tools/assetgen/core/Wav.h"

#include <stdexcept>

namespace ag {

void writeSounds(AssetWriter& out, const std::vector<SoundJob>& jobs, unsigned threads) {
    parallelFor(jobs.size(), threads, [&](size_t i) {
        const SoundJob& job = jobs[i];
        try {
            Synth synth = job.render();
            if (synth.samples().empty())
                throw std::logic_error("no samples");
            synth.normalize(job.peak);
            out.write(job.path, Mp3Encoder::encode(encodeWav(synth.pcm16(), synth.sampleRate()), job.kbps));
        } catch (const std::exception& e) {
            throw std::runtime_error(job.path + ": " + e.what());
        }
    });
}

} // namespace ag
