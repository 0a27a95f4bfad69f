#include "tools/assetgen/core/Wav.h"

namespace ag {

namespace {

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

} // namespace

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);                                         // fmt chunk size
    put(out, 1, 2);                                          // PCM
    put(out, 1, 2);                                          // mono
    put(out, static_cast<std::uint32_t>(sampleRate), 4);     // frames a second
    put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4); // bytes a second
    put(out, 2, 2);                                          // bytes a frame
    put(out, 16, 2);                                         // bits a sample
    out += "data";
    put(out, dataBytes, 4);
    for (std::int16_t s : samples)
        put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace ag
