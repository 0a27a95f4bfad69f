#pragma once
// How a bonus game over the reels hands the machine screen back when it is over. With a prize the
// machine shows the YouWon pop-up, which pays it and clears the pop-up open flag when it closes; with
// nothing won the flag is cleared and the machine may spin again at once.

#include <cstdint>

namespace BonusGameEnd {

// `prize`: the coins won; below 1 counts as nothing won.
void finish(std::int64_t prize);

} // namespace BonusGameEnd
