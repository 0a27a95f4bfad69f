/*
 * Picks a reel by uniform index into a table whose repeated entries are the weights.
 */
#include "Classes/Rules/FreeSpinWild.h"

#include "Classes/Rules/Random.h"

#include <array>

int FreeSpinWild::drawReel() {
    static constexpr std::array<int, 15> kReelOf{3, 3, 3, 3, 3, 2, 2, 2, 1, 1, 1, 4, 4, 5, 5};
    return kReelOf[rnd::arc4random() % kReelOf.size()];
}
