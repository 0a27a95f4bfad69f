/*
 * Turns a guess into a mask of winning suit bits, then tests the drawn suit against it to choose
 * the multiplier.
 */
#include "Classes/Rules/CardGuess.h"

namespace CardGuess {

int winningSuits(int guess) {
    switch (guess) {
    case kBlack:
        return kSpade | kClub;
    case kRed:
        return kHeart | kDiamond;
    case kClubOnly:
        return kClub;
    case kHeartOnly:
        return kHeart;
    case kSpadeOnly:
        return kSpade;
    case kDiamondOnly:
        return kDiamond;
    default:
        return 0;
    }
}

int multiplier(int guess, int suit) {
    // Red gives 4 + 8 = 12: a heart (4) overlaps and pays 2, a spade (1) does not and pays 0.
    if ((winningSuits(guess) & suit) == 0) {
        return 0;
    }
    return guess == kBlack || guess == kRed ? 2 : 4;
}

} // namespace CardGuess
