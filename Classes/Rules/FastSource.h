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

    std::uint32_t next() override { return static_cast<std::uint32_t>(next64() >> 32); }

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

    static std::uint64_t splitMix64(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t state_[4];
};

} // namespace rnd
