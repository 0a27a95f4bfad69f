/*
 * Turns 16-bit samples into the bytes of a RIFF file and back, all within a string. Writing lays
 * down a fixed 44-byte header, then the samples. Reading walks the chunks in file order and skips
 * those it does not know.
 */
#include "tools/assetgen/core/Wav.h"

#include <algorithm>
#include <stdexcept>

namespace ag {

namespace {

// Low byte first on any host: 0x1234 in two bytes becomes 34 12.
void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint32_t get(const std::string& in, size_t at, int bytes) {
    if (at + static_cast<size_t>(bytes) > in.size())
        throw std::runtime_error("a WAV file ends early");
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

} // namespace

std::vector<float> wavSamples(const std::string& wav) {
    if (wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("not a WAV file");
    bool mono16 = false;
    for (size_t at = 12; at + 8 <= wav.size();) {
        const std::string id = wav.substr(at, 4);
        const size_t size = get(wav, at + 4, 4);
        if (id == "fmt ")
            mono16 = get(wav, at + 8, 2) == 1 && get(wav, at + 10, 2) == 1 && get(wav, at + 22, 2) == 16;
        if (id == "data") {
            // The flag is still false when no fmt chunk came before the samples, so order matters.
            if (!mono16)
                throw std::runtime_error("not a mono 16-bit WAV file");
            // A size beyond the end of the file is cut to the bytes present; an odd last byte is
            // dropped.
            const size_t count = std::min(size, wav.size() - at - 8) / 2;
            std::vector<float> out(count);
            for (size_t i = 0; i < count; ++i)
                out[i] = static_cast<std::int16_t>(get(wav, at + 8 + 2 * i, 2)) / 32768.f;
            return out;
        }
        // The size field leaves out the padding to an even length: size 5 advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("a WAV file without samples");
}

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples; 100 samples give 236.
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
