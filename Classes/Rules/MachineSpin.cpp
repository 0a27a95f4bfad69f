#include "Classes/Rules/MachineSpin.h"

#include "Classes/Rules/BabyVote.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/FreeSpinWild.h"
#include "Classes/Rules/Globals.h"
#include "Classes/Rules/GridDraw.h"
#include "Classes/Rules/LightCherryDraw.h"
#include "Classes/Rules/LinkedStage.h"

#include <bit>

Grid SpinOutcome::scoredGrid() const {
    // Works on a copy, so the outcome keeps the grid as it was drawn.
    Grid scored = grid;
    if (wildReel > 0) {
        FreeSpinWild::apply(scored, wildReel);
    }
    return scored;
}

namespace {
// The lines in `lines`, counted without a branch per line (which would go either way on every
// spin) and without the popcount instruction the baseline target lacks.
std::int64_t lineCount(RunReader::LineMask lines) {
    // Adds neighbouring bits into pairs, pairs into fours and fours into bytes; the multiplication
    // then sums the bytes into the top one. Binary 1011 becomes 01 10 after the first step, then
    // 3.
    lines -= (lines >> 1) & 0x5555555555555555u;
    lines = (lines & 0x3333333333333333u) + ((lines >> 2) & 0x3333333333333333u);
    lines = (lines + (lines >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<std::int64_t>((lines * 0x0101010101010101u) >> 56);
}
} // namespace

// Throws when the symbol list has no "Scatter".
MachineSpin::MachineSpin(const MachineRules& rules, std::int64_t betValue, JackpotGrowth growth)
    : rules_(rules), betValue_(betValue), jackpots_(JackpotMeters::at(betValue, Bet::getBetValue(0), growth)),
      payTable_(*rules.symbols, rules.rows), scatter_(rules.symbols->find("Scatter").value()),
      columns_(*rules.symbols, rules.rows), lineReader_(&RunReader::forLineCount(rules.lineCount)),
      lines_(RunReader::firstLines(Lines::returnLines(rules.lineCount).size())) {
    for (int symbol = 0; symbol < rules.symbols->size(); ++symbol) {
        for (int run = 0; run <= 5; ++run) {
            // Multiplies before dividing: bet 100 with award 5 over 30 lines pays 16, where
            // dividing first would give 15. Runs below three get 0 from award().
            linePay_[symbol][run] =
                betValue * payTable_.award(static_cast<SymbolId>(symbol), run) / rules.lineCount;
        }
    }
}

SpinOutcome MachineSpin::drawPaidSpin() const {
    if (rules_.linkedSpecials) {
        return drawLinkedSpecialsSpin(false);
    }
    const GridDraw draw = drawBaseGrid(*rules_.symbols, rules_.rows);
    return outcomeOf(draw.grid, draw.anticipationReel, 0);
}

SpinOutcome MachineSpin::drawFreeSpin() const {
    if (rules_.linkedSpecials) {
        return drawLinkedSpecialsSpin(true);
    }
    const GridDraw draw = drawBaseGrid(*rules_.symbols, rules_.rows);
    return outcomeOf(draw.grid, draw.anticipationReel, freeSpinWildReel());
}

SpinPay MachineSpin::payPaidSpin() const {
    if (rules_.linkedSpecials) {
        // The return cuts the outcome down to its SpinPay part; a stage is still played in full,
        // so the draws match drawPaidSpin().
        return drawPaidSpin();
    }
    return payOf(drawBaseGrid(*rules_.symbols, rules_.rows).grid);
}

SpinPay MachineSpin::payFreeSpin() const {
    if (rules_.linkedSpecials) {
        return drawFreeSpin();
    }
    Grid grid = drawBaseGrid(*rules_.symbols, rules_.rows).grid;
    // The grid must be drawn before this call, which may take a random value itself; swapping them
    // would change the spins a given source produces.
    FreeSpinWild::apply(grid, freeSpinWildReel());
    return freeSpinPayOf(grid);
}

int MachineSpin::freeSpinWildReel() const {
    return rules_.freeSpinWildReel > 0 ? rules_.freeSpinWildReel : FreeSpinWild::drawReel();
}

SpinPay MachineSpin::freeSpinPayOf(const Grid& scored) const {
    SpinPay pay = payOf(scored);
    if (rules_.babyVotes) {
        // Votes are read from the scored grid, after the Wild reel is laid; any vote not for the
        // girl goes to the boy.
        BabyVote::forEachVote(
            scored, [&pay](int, int baby) { ++(baby == BabyVote::kGirl ? pay.girlVotes : pay.boyVotes); });
    }
    return pay;
}

SpinOutcome MachineSpin::drawLinkedSpecialsSpin(bool free) const {
    const GridDraw draw = drawLightCherryGrid(*rules_.symbols, CherryDraw::Base);
    // Drawn even when the stage then starts and the reel goes unused, because the stage's own
    // draws follow it in the random sequence.
    const int wildReel = free ? FreeSpinWild::drawReel() : 0;
    // This temporary stage only answers whether the grid starts one; StageOutcome::play() gets the
    // same grid and plays it.
    if (!LinkedStage(*rules_.symbols).start(draw.grid)) {
        return outcomeOf(draw.grid, draw.anticipationReel, wildReel);
    }
    SpinOutcome outcome(draw.grid);
    outcome.anticipationReel = draw.anticipationReel;
    outcome.stage = StageOutcome::play(draw.grid, betValue_, jackpots_);
    outcome.stageWin = outcome.stage->pay;
    return outcome;
}

SpinOutcome MachineSpin::outcomeOf(const Grid& drawn, int anticipationReel, int wildReel) const {
    SpinOutcome outcome(drawn);
    outcome.anticipationReel = anticipationReel;
    outcome.wildReel = wildReel;
    const Grid scored = outcome.scoredGrid();
    // Assigning through the base replaces only the SpinPay part of the outcome. A Wild reel above
    // 0 is what marks a free spin here.
    static_cast<SpinPay&>(outcome) = wildReel > 0 ? freeSpinPayOf(scored) : payOf(scored);
    outcome.lines = Result::getResultFromArray(scored, rules_.lineCount);
    return outcome;
}

SpinPay MachineSpin::payOf(const Grid& scored) const {
    // The row count becomes a template argument; anything but 3 is read as four rows.
    return rules_.rows == 3 ? payOfRows<3>(scored) : payOfRows<4>(scored);
}

template <int Rows> SpinPay MachineSpin::payOfRows(const Grid& scored) const {
    std::array<std::size_t, Grid::kReels> column;
#pragma GCC unroll 5
    for (int reel = 0; reel < Grid::kReels; ++reel) {
        column[static_cast<std::size_t>(reel)] = columns_.columnOf<Rows>(scored, reel);
    }
    const auto linesOf = [&](int reel, SymbolId symbol) {
        return lineReader_->linesThrough(
            reel, columns_.rowsOf<Rows>(column[static_cast<std::size_t>(reel)], symbol));
    };
    SpinPay pay;
    const auto addRuns = [&](SymbolId symbol, int length, RunReader::LineMask lines) {
        // Clearing the lowest set bit makes one pass per line.
        for (; lines != 0; lines &= lines - 1) { // seldom more than one line
            pay.lineWin += linePay_[symbol][static_cast<std::size_t>(length)];
        }
        pay.fiveOfKind = pay.fiveOfKind || length == 5;
    };

    // A line whose first three cells are Wild takes its symbol from reel 4 or 5: read on its own (rare).
    const SymbolId wild = rules_.symbols->wild();
    RunReader::LineMask wildStart = 0;
    // Without a Wild on reel 1 no line can start with three, so the other lookups are skipped.
    if (columns_.rowsOf<Rows>(column[0], wild) != 0) {
        wildStart = lines_ & linesOf(0, wild) & linesOf(1, wild) & linesOf(2, wild);
        if (wildStart != 0) {
            lineReader_->read<3>(scored, wildStart, addRuns);
        }
    }
    // Any other line runs three or more of plain symbol X only if X or Wild stands on each of reels
    // 1 to 3, and then X is its first symbol that is not Wild: one mask per such X gives its lines.
    std::uint32_t candidates =
        columns_.plainOrWild(column[0]) & columns_.plainOrWild(column[1]) & columns_.plainOrWild(column[2]);
    for (; candidates != 0; candidates &= candidates - 1) {
        const auto symbol = static_cast<SymbolId>(std::countr_zero(candidates));
        // Lines in `wildStart` are already paid and must be left out. On the rest the first three
        // cells hold at least one plain symbol, so no line is counted for two candidates.
        const RunReader::LineMask three =
            lines_ & ~wildStart & linesOf(0, symbol) & linesOf(1, symbol) & linesOf(2, symbol);
        const RunReader::LineMask four = three & linesOf(3, symbol);
        const RunReader::LineMask five = four & linesOf(4, symbol);
        const auto& pays = linePay_[symbol];
        // Each mask lies inside the one before, so removing the longer runs leaves exact lengths:
        // three lines in `three`, one of them in `four` and none in `five` pay twice pays[3] and
        // once pays[4].
        pay.lineWin += pays[3] * lineCount(three & ~four) + pays[4] * lineCount(four & ~five) +
                       pays[5] * lineCount(five);
        pay.fiveOfKind = pay.fiveOfKind || five != 0;
    }

    if (g_nRowCount >= Rows) {
        // Each tally packs the counts of both features into one integer, so one sum covers the
        // five reels.
        const int tally = columns_.featureTally(column[0]) + columns_.featureTally(column[1]) +
                          columns_.featureTally(column[2]) + columns_.featureTally(column[3]) +
                          columns_.featureTally(column[4]);
        Result::featuresOf(tally, &pay.bonusTrigger, &pay.scatterCount);
    } else { // a grid taller than the machine the game is set to: only its upper rows count
        Result::getBonusOrScatter(scored, &pay.bonusTrigger, &pay.scatterCount);
    }
    // The Scatter's award is a number of free spins, not coins; one or two Scatters give 0.
    pay.freeSpinsWon = pay.scatterCount > 0 ? payTable_.award(scatter_, pay.scatterCount) : 0;
    pay.bonusTrigger = pay.bonusTrigger && rules_.bonusGames;
    return pay;
}
