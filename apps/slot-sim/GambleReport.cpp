/*
 * Renders the odds of the two double-up gambles as a fixed-width table and as JSON. Both forms
 * walk the same twelve guesses and ask the rules code for the figures of each, streak by streak,
 * so neither can drift from the other. The fractions are printed beside the rounded numbers to
 * keep the exact values. No state is kept between calls.
 */
#include "apps/slot-sim/GambleReport.h"

#include "Classes/Rules/GambleOdds.h"

#include <array>
#include <cstdio>

namespace {

struct GuessRow {
    const char* gamble;
    const char* guess;
    GuessOdds odds;
};

// Each label is tied to its guess only by the number passed beside it, so a name and its number
// must move together. The order here is the order of both outputs.
std::array<GuessRow, 12> guessRows() {
    return {{
        {"card", "black", cardGuessOdds(0)},
        {"card", "red", cardGuessOdds(1)},
        {"card", "club", cardGuessOdds(2)},
        {"card", "heart", cardGuessOdds(3)},
        {"card", "spade", cardGuessOdds(4)},
        {"card", "diamond", cardGuessOdds(5)},
        {"wheel", "gold star", wheelGuessOdds(0)},
        {"wheel", "emerald", wheelGuessOdds(1)},
        {"wheel", "sapphire", wheelGuessOdds(2)},
        {"wheel", "ruby", wheelGuessOdds(3)},
        {"wheel", "ruby or gold", wheelGuessOdds(4)},
        {"wheel", "sapphire or emerald", wheelGuessOdds(5)},
    }};
}

// Two 64-bit numbers of up to 20 characters, the slash and the end mark need 42 bytes, so 64
// cannot cut the text.
std::string fraction(const Fraction& f) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%lld/%lld", static_cast<long long>(f.numerator),
                  static_cast<long long>(f.denominator));
    return buffer;
}

} // namespace

std::string GambleReport::text() {
    std::string out = "Double-up gambles (exact; coins back per coin of the pot staked)\n";
    out += "  gamble guess                 wins   x   one guess       collect after 2, 3, 4, 5 wins\n";
    for (const GuessRow& row : guessRows()) {
        char line[256];
        const Fraction one = returnOfCollectAfterWins(row.odds, 1);
        std::snprintf(line, sizeof line, "  %-6s %-20s %2d/%-2d  x%d  %6.2f%% %-7s", row.gamble, row.guess,
                      row.odds.winning, row.odds.outcomes, row.odds.multiplier, 100 * one.value(),
                      fraction(one).c_str());
        out += line;
        // One win is already in the row, so this starts at 2. The heading spells out 2 to 5 by
        // hand and must change with kLongestStreak.
        for (int k = 2; k <= kLongestStreak; ++k) {
            std::snprintf(line, sizeof line, " %7.2f%%", 100 * returnOfCollectAfterWins(row.odds, k).value());
            out += line;
        }
        out += "\n";
    }
    return out;
}

nlohmann::json GambleReport::json() {
    nlohmann::json guesses = nlohmann::json::array();
    for (const GuessRow& row : guessRows()) {
        nlohmann::json afterWins = nlohmann::json::array();
        // Unlike the table, the list includes k = 1, so a reader finds the single guess in the
        // same place as the streaks.
        for (int k = 1; k <= kLongestStreak; ++k) {
            const Fraction back = returnOfCollectAfterWins(row.odds, k);
            const Fraction chance = chanceOfWins(row.odds, k);
            afterWins.push_back({{"wins", k},
                                 {"chance", chance.value()},
                                 {"chance_fraction", fraction(chance)},
                                 {"return", back.value()},
                                 {"return_fraction", fraction(back)}});
        }
        guesses.push_back({{"gamble", row.gamble},
                           {"guess", row.guess},
                           {"winning_outcomes", row.odds.winning},
                           {"outcomes", row.odds.outcomes},
                           {"multiplier", row.odds.multiplier},
                           {"collect_after_wins", afterWins}});
    }
    return guesses;
}
