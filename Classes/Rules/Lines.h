#pragma once

// The paylines: 30 for three-row machines, 50 for the four-row one. A line is the
// grid entry (Grid.h) it takes on each reel, reel 1 first; its number is its
// position in the set, counting from 1.

#include <array>
#include <span>

using Line = std::array<int, 5>;
using LineSet = std::span<const Line>;

class Lines {
public:
    // 30: the three-row set. Any other count: the first `count` lines of the
    // four-row set (none for 0 or less, all 50 above 50). Callers ask for 30 or 50.
    // The sets are constants: the same lines on every call.
    static LineSet returnLines(int count);
};
