#pragma once
// GambleOdds: what the two double-up gambles give back, exactly (their draws are uniform, so every
// figure is a fraction). One guess of a pot returns, on average, its chance of winning times its
// multiplier; a player who stakes the pot again after each win and collects after k wins gets that
// to the power k. Computed from the gambles' own rules (CardGuess, DoubleWheelTurn), the same code
// the screens play. Pure rules.

#include <cstdint>

struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    double value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    bool operator==(const Fraction&) const = default;
};

// One guess of a gamble: it wins in `winning` of `outcomes` equally likely outcomes and then
// multiplies the pot by `multiplier`.
struct GuessOdds {
    int winning = 0;
    int outcomes = 1;
    int multiplier = 0;
};

// The card gamble's guess 0 to 5 (CardGuess::Guess): a colour wins 2 of 4 suits, a suit 1 of 4.
GuessOdds cardGuessOdds(int guess);
// The double wheel's guess 0 to 5, over the 21 equally likely speed draws and where each stops.
GuessOdds wheelGuessOdds(int guess);

// The chance, in lowest terms, that `guess` wins k times in a row (k from 0 to kMostWins).
Fraction chanceOfWins(const GuessOdds& guess, int k);
// Coins back per coin of the opening pot, in lowest terms, for staking it with `guess` until k wins
// and collecting then (a loss on the way ends with nothing); k = 1 is one guess.
Fraction returnOfCollectAfterWins(const GuessOdds& guess, int k);
// The largest k the fractions above hold exactly in 64 bits for every guess of both gambles.
inline constexpr int kMostWins = 12;
