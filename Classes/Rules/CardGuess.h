#pragma once
// CardGuess: the rules of the double-up card gamble. Each card is one of four suits, drawn uniformly;
// the player names a colour (black: spade or club; red: heart or diamond), which doubles the pot when
// it comes up, or one suit, which quadruples it. Pure rules: no screen, no random source.

#include <array>

namespace CardGuess {

// Suit codes of a drawn card.
inline constexpr int kSpade = 1;
inline constexpr int kClub = 2;
inline constexpr int kHeart = 4;
inline constexpr int kDiamond = 8;
// The draw's index 0 to 3 picks the suit.
inline constexpr std::array<int, 4> kSuitOfDraw = {kSpade, kClub, kHeart, kDiamond};

// Guess codes: the buttons of the gamble.
enum Guess { kBlack = 0, kRed = 1, kClubOnly = 2, kHeartOnly = 3, kSpadeOnly = 4, kDiamondOnly = 5 };
inline constexpr int kGuessCount = 6;

// The suit codes (added together) on which `guess` wins; 0 for a code that is no guess.
int winningSuits(int guess);
// What the pot is multiplied by when `guess` meets a card of `suit`: 2 for a right colour, 4 for a
// right suit, 0 for a wrong guess.
int multiplier(int guess, int suit);

} // namespace CardGuess
