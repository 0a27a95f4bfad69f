// A mono 16-bit PCM WAV file in memory: what the mp3 encoder reads, and
// what its decoder gives back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ag {

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);
// The samples of a mono 16-bit PCM WAV file, as shares of full scale; throws on any other file.
std::vector<float> wavSamples(const std::string& wav);

} // namespace ag
