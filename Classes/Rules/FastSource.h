#pragma once

// A fast, seedable source (xoshiro256**, about a nanosecond a value) for the
// simulator's worker threads and the benchmarks, where the system's generator
// (a kernel call per value) would dominate. Not for the game: its draws must not
// be predictable.

#include "Classes/Rules/Random.h"

#include <cstdint>

namespace rnd {

class FastSource final : public Source {
public:
    // Streams from different (seed, stream) pairs are independent for all practical purposes.
    explicit FastSource(std::uint64_t seed, std::uint64_t stream = 0) {
        std::uint64_t x = seed ^ (stream * 0xd1342543de82ef95u);
        for (auto& word : state_) {
            word = splitMix64(x);
        }
    }

    // Each 64-bit step gives two values, high half first.
    std::uint32_t next() override {
        if (hasSpare_) {
            hasSpare_ = false;
            return spare_;
        }
        const std::uint64_t v = next64();
        spare_ = static_cast<std::uint32_t>(v);
        hasSpare_ = true;
        return static_cast<std::uint32_t>(v >> 32);
    }
    void fill(std::uint32_t* out, std::size_t count) override {
        std::size_t i = 0;
        if (hasSpare_ && count > 0) {
            out[i++] = next();
        }
        for (; i + 2 <= count; i += 2) {
            const std::uint64_t v = next64();
            out[i] = static_cast<std::uint32_t>(v >> 32);
            out[i + 1] = static_cast<std::uint32_t>(v);
        }
        if (i < count) {
            out[i] = next();
        }
    }

    std::uint64_t next64() {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

private:
    static std::uint64_t splitMix64(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t state_[4];
    std::uint32_t spare_ = 0;
    bool hasSpare_ = false;
};

} // namespace rnd
