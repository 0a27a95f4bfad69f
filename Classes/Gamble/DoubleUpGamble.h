#pragma once
// DoubleUpGamble: what the machine's double button opens. The double wheel and the card gamble take
// turns, process-wide and never saved: the first press after launch opens the wheel, the next the card
// gamble, and so on. Opening plays the click, sets the pop-up flag, hides the double button and puts
// the gamble for the player's last spin win on LevelBgLayer at depth 1010 with tag 901.

#include <cstdint>

namespace eng {
class Node;
}

class LevelBgLayer;

namespace DoubleUpGamble {

inline constexpr int kTag = 901;
inline constexpr int kDepth = 1010;

// Opens the next gamble over `screen`; the gamble, or null when its art cannot be read (the turn
// passes all the same, and nothing is locked).
eng::Node* open(LevelBgLayer& screen);
// Whether the next press opens the wheel.
bool wheelIsNext();
// The turn as a fresh launch finds it (tests play many launches in one process).
void startAsLaunched();

} // namespace DoubleUpGamble
