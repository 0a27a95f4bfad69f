/*
 * Counts winning outcomes by running the gambles' own rules over their draws, then turns the
 * counts into exact fractions. The card and wheel functions fill a GuessOdds, and the two fraction
 * functions raise its ratio to the power k through one shared helper. No random value is drawn.
 */
#include "Classes/Rules/GambleOdds.h"

#include "Classes/Rules/CardGuess.h"
#include "Classes/Rules/DoubleWheelTurn.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr int kCardOutcomes = 4;

Fraction reduced(std::int64_t numerator, std::int64_t denominator) {
    // gcd(0, d) is d, so a guess without wins becomes 0/1; the divisor is 0 only for 0/0.
    const std::int64_t divisor = std::gcd(numerator, denominator);
    return divisor == 0 ? Fraction{0, 1} : Fraction{numerator / divisor, denominator / divisor};
}

// (numerator / denominator)^k, reduced before it is raised so that it stays within 64 bits.
Fraction power(Fraction base, int k) {
    base = reduced(base.numerator, base.denominator);
    Fraction result{1, 1};
    // Powers of coprime numbers stay coprime, so the result needs no second reduction; k = 0 gives
    // 1/1.
    for (int i = 0; i < std::clamp(k, 0, kMostWins); ++i) {
        result.numerator *= base.numerator;
        result.denominator *= base.denominator;
    }
    return result;
}

// How many of the 21 speed draws stop on each kind.
std::array<int, DoubleWheelTurn::kKinds> wheelKindCounts() {
    std::array<int, DoubleWheelTurn::kKinds> counts{};
    for (int draw = DoubleWheelTurn::kLowestDraw; draw <= DoubleWheelTurn::kHighestDraw; ++draw) {
        ++counts[static_cast<unsigned>(DoubleWheelTurn::playedOut(DoubleWheelTurn::startSpeed(draw)).kind())];
    }
    return counts;
}

} // namespace

GuessOdds cardGuessOdds(int guess) {
    GuessOdds odds{0, kCardOutcomes, 0};
    for (int suit : CardGuess::kSuitOfDraw) {
        if (const int multiplier = CardGuess::multiplier(guess, suit); multiplier > 0) {
            ++odds.winning;
            odds.multiplier = multiplier;
        }
    }
    return odds;
}

GuessOdds wheelGuessOdds(int guess) {
    // The 21 spins are played out on the first call only.
    static const std::array<int, DoubleWheelTurn::kKinds> counts = wheelKindCounts();
    GuessOdds odds{0, DoubleWheelTurn::kHighestDraw - DoubleWheelTurn::kLowestDraw + 1, 0};
    for (int kind = 0; kind < DoubleWheelTurn::kKinds; ++kind) {
        if (const int multiplier = DoubleWheelTurn::multiplier(guess, kind); multiplier > 0) {
            // Guess 4 adds the counts of kinds 0 and 2; both carry the same multiplier, so
            // overwriting it is harmless.
            odds.winning += counts[static_cast<unsigned>(kind)];
            odds.multiplier = multiplier;
        }
    }
    return odds;
}

Fraction chanceOfWins(const GuessOdds& guess, int k) {
    return power({guess.winning, guess.outcomes}, k);
}

Fraction returnOfCollectAfterWins(const GuessOdds& guess, int k) {
    // With 6 wins in 21 and multiplier 4, 24/21 reduces to 8/7, and k = 2 gives 64/49.
    return power({std::int64_t{guess.winning} * guess.multiplier, guess.outcomes}, k);
}
