#pragma once
// PlannedSource: the random source of a machine-screen test. The grid draw takes the values of all
// its entries in one batch (Source::fill), 17 values on a three-row machine (16 on LightCherry, which
// draws entry 0 on its own), and nothing else draws a batch of that size (a coin takes 8), so the
// grids a test plans are served
// to the grid draws, in order, however many other draws (blur cells, coin bursts, the bonus-game
// draw) come between them. A grid may bring one more value for the first single draw
// after it: the free-spin Wild's reel, which the result draws next. Every other value comes from a
// fixed pseudo-random sequence, so a session replays the same way every time.

#include "Classes/Rules/Random.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace slot::test {

class PlannedSource final : public rnd::Source {
public:
    struct Grid {
        std::size_t batch; // the size of the grid draw's batch
        // Empty: a grid left to chance. One short of the batch: the first value, entry 0's, is left to
        // chance as a single draw.
        std::vector<std::uint32_t> values;
        std::optional<std::uint32_t> followUp;
        std::vector<std::uint32_t> laterDraws{}; // the single draws after the follow-up, in order
    };

    void planGrid(Grid grid) { grids_.push_back(std::move(grid)); }

    std::uint32_t next() override {
        if (!followUps_.empty()) {
            const std::uint32_t value = followUps_.front();
            followUps_.pop_front();
            return value;
        }
        return unplanned();
    }

    void fill(std::uint32_t* out, std::size_t count) override {
        if (grids_.empty() || count != grids_.front().batch) {
            Source::fill(out, count);
            return;
        }
        Grid grid = std::move(grids_.front());
        grids_.pop_front();
        const std::size_t lead = grid.values.empty() ? 0 : count - grid.values.size();
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = grid.values.empty() ? unplanned() : i < lead ? next() : grid.values[i - lead];
        }
        followUps_.clear();
        if (grid.followUp) {
            followUps_.push_back(*grid.followUp);
        }
        followUps_.insert(followUps_.end(), grid.laterDraws.begin(), grid.laterDraws.end());
    }

private:
    // splitmix64, cut to 32 bits.
    std::uint32_t unplanned() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    std::deque<Grid> grids_;
    std::deque<std::uint32_t> followUps_;
    std::uint64_t state_ = 20261222;
};

} // namespace slot::test
