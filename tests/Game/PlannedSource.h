#pragma once
// PlannedSource: the random source of a machine-screen test. Values the test has planned come first,
// in order; once they run out, a fixed pseudo-random sequence answers (the blur cells, the coin bursts,
// the bonus-game draw), so a session replays the same way every time without the test scripting draws
// it does not care about.

#include "Classes/Rules/Random.h"

#include <cstdint>
#include <deque>

namespace slot::test {

class PlannedSource final : public rnd::Source {
public:
    std::uint32_t next() override {
        if (!planned_.empty()) {
            const std::uint32_t value = planned_.front();
            planned_.pop_front();
            return value;
        }
        return unplanned();
    }

    void push(std::uint32_t value) { planned_.push_back(value); }
    // Plans `count` values of the unplanned sequence: draws the test lets happen before the ones it plans.
    void pushUnplanned(int count) {
        for (int i = 0; i < count; ++i) {
            planned_.push_back(unplanned());
        }
    }
    bool empty() const { return planned_.empty(); }

private:
    // splitmix64, cut to 32 bits.
    std::uint32_t unplanned() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    std::deque<std::uint32_t> planned_;
    std::uint64_t state_ = 20261222;
};

} // namespace slot::test
