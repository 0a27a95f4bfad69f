#include "tools/assetgen/core/SoundFile.h"

#include "tools/assetgen/core/AssetWriter.h"
#include "tools/assetgen/core/Loudness.h"
#include "tools/assetgen/core/Mp3Encoder.h"
#include "tools/assetgen/core/Parallel.h"
#include "tools/assetgen/core/Wav.h"

#include <stdexcept>

namespace ag {

namespace {

// The true peak (dBTP) a sound may reach once encoded and decoded again:
// under the game's ceiling of -1 dBTP with room for decoders that round
// differently.
constexpr double kDecodedPeak = -1.3;

// Masters and encodes with the clipper's ceiling a little under that peak;
// where the decoded sound peaks higher (peaks between the samples, the
// encoder's ringing on sharp transients), masters again that much lower.
std::string masteredMp3(const Synth& synth, const SoundJob& job) {
    double ceiling = kDecodedPeak - 0.7;
    for (int attempt = 0; attempt < 4; ++attempt) {
        Synth copy = synth;
        master(copy.samples(), copy.sampleRate(), job.level, ceiling);
        std::string mp3 = Mp3Encoder::encode(encodeWav(copy.pcm16(), copy.sampleRate()), job.kbps);
        const double decoded = truePeak(wavSamples(Mp3Encoder::decode(mp3)), copy.sampleRate());
        if (decoded <= kDecodedPeak)
            return mp3;
        ceiling -= decoded - kDecodedPeak + 0.1;
    }
    throw std::logic_error("its encoded peaks stay above the ceiling");
}

} // namespace

void writeSounds(AssetWriter& out, const std::vector<SoundJob>& jobs, unsigned threads) {
    parallelFor(jobs.size(), threads, [&](size_t i) {
        const SoundJob& job = jobs[i];
        try {
            const Synth synth = job.render();
            if (synth.samples().empty())
                throw std::logic_error("no samples");
            out.write(job.path, masteredMp3(synth, job));
        } catch (const std::exception& e) {
            throw std::runtime_error(job.path + ": " + e.what());
        }
    });
}

} // namespace ag
