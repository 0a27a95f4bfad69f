#pragma once
// How a bonus game over the reels hands the machine screen back when it is over. The prize is paid into
// the wallet at once (the game is decided); the machine then shows the YouWon pop-up, which counts it
// into the bar and clears the pop-up open flag when it closes; with
// nothing won the flag is cleared and the machine may spin again at once.

#include <cstdint>

namespace BonusGameEnd {

// `prize`: the coins won; below 1 counts as nothing won.
void finish(std::int64_t prize);

} // namespace BonusGameEnd
