// A mono 16-bit PCM WAV file in memory: what the mp3 encoder reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ag {

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace ag
