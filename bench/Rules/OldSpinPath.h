/*
 * Plays a paid spin with the free spins it sets off, building a full outcome for each. Machine
 * draws a grid with drawBaseGrid and scores it through getResultFromArray, which uses the first
 * two reels to pick the lines worth reading and leaves the rest of each line to scoreCandidate.
 * Wins are then summed from a pay table worked out in Machine's constructor. The spin methods
 * change no member, so the random source alone links one spin to the next, and the order of its
 * draws matters. The line tables assume base symbols, three rows and 30 lines, so Machine needs
 * rules of that shape.
 */
#pragma once

// The spin path as it stood before the line reader (RunReader) and the pay-only
// spins, copied here only so that bench_rules measures the speed-up against it in
// the same run. Nothing else uses it; it draws and pays exactly as the rules do.

#include "Classes/Rules/FreeSpinWild.h"
#include "Classes/Rules/GridDraw.h"
#include "Classes/Rules/MachineRules.h"
#include "Classes/Rules/PayTable.h"
#include "Classes/Rules/Random.h"
#include "Classes/Rules/Result.h"
#include "Classes/Rules/SpinOutcome.h"
#include "Classes/Rules/WeightedDraw.h"

#include "apps/slot-sim/MachineSim.h"

#include <array>
#include <bit>
#include <cstdint>

namespace old_spin_path {

inline GridDraw drawBaseGrid(const SymbolList& symbols, int rows) {
    GridDraw draw{Grid(symbols, rows), 0};
    Grid& grid = draw.grid;
    const WeightedDraw& weighted = WeightedDraw::symbols(rows);
    const int cells = grid.cellCount();

    // Entry 0 takes its own draw ahead of the batch; swapping the two would give other grids from
    // the same random sequence.
    grid[0] = static_cast<SymbolId>(rnd::arc4random_uniform(static_cast<std::uint32_t>(symbols.size())));
    std::array<std::uint32_t, Grid::kMaxEntries> values;
    rnd::fill(values.data(), static_cast<std::size_t>(cells + 1));
    std::uint32_t featureCells = 0;
    for (int entry = 1; entry <= cells + 1; ++entry) {
        const auto id = static_cast<SymbolId>(weighted.pick(values[entry - 1] % WeightedDraw::kValues));
        grid[entry] = id;
        featureCells |= std::uint32_t{symbols.featureTally(id) != 0} << entry;
    }
    // The entry after the last cell is drawn like the others but is no cell, so its bit is
    // cleared: it is neither limited nor counted.
    featureCells &= ~(std::uint32_t{1} << (cells + 1));

    int scatters = 0;
    int bonuses = 0;
    unsigned reelsWithScatter = 0;
    unsigned reelsWithBonus = 0;
    int secondScatterCell = 0;
    int secondBonusCell = 0;
    // Clearing the lowest set bit each time visits the cells in ascending order, reel by reel, so
    // earlier reels use up the limits first.
    for (; featureCells != 0; featureCells &= featureCells - 1) {
        const int j = std::countr_zero(featureCells);
        const unsigned reel = 1u << ((j - 1) / rows);
        // A bonus is refused once there are three scatters or three bonuses, or one already on its
        // reel. A scatter is refused after three bonuses or on a reel that has one, but scatters
        // have no cap of their own. With three rows and scatters in cells 1, 2 and 5, cell 2 is
        // replaced, as it shares reel 1 with cell 1.
        const bool bonus = grid.kind(j) == SymbolKind::Bonus;
        const bool limited = bonus ? scatters > 2 || bonuses > 2 || (reelsWithBonus & reel) != 0
                                   : bonuses > 2 || (reelsWithScatter & reel) != 0;
        if (limited) {
            // Each replacement costs one more random draw, made at this point in cell order.
            grid[j] = static_cast<SymbolId>(rnd::arc4random_uniform(SymbolList::kPlainCount));
        } else if (bonus) {
            reelsWithBonus |= reel;
            if (++bonuses == 2) {
                secondBonusCell = j;
            }
        } else {
            reelsWithScatter |= reel;
            if (++scatters == 2) {
                secondScatterCell = j;
            }
        }
    }

    // The second scatter wins over the second bonus, even when the bonus came earlier. Cells count
    // from 1, so 0 can mean none; with three rows, cell 5 gives (5 - 1) / 3 + 1 = reel 2.
    const int secondCell = secondScatterCell != 0 ? secondScatterCell : secondBonusCell;
    draw.anticipationReel = secondCell != 0 ? (secondCell - 1) / rows + 1 : 0;
    return draw;
}

// Expects the first two symbols to have passed StartsRun, which is why the run starts at 2 and
// only the last three are tallied. The paying symbol is the first that is not wild: wild, 7, 7,
// wild, 3 gives 7 with a run of 4. Five wilds are turned down, as is a line whose paying symbol is
// a feature.
inline bool scoreCandidate(const SymbolList& symbols, const std::array<SymbolId, 5>& s, const Line& cells,
                           int lineNumber, LineResult& out) {
    const SymbolId w = symbols.wild();
    const SymbolId x = s[0] != w ? s[0] : s[1] != w ? s[1] : s[2] != w ? s[2] : s[3] != w ? s[3] : s[4];
    if (x == w || symbols.featureTally(x) != 0) {
        return false;
    }
    const bool third = s[2] == x || s[2] == w;
    const bool fourth = third && (s[3] == x || s[3] == w);
    const bool fifth = fourth && (s[4] == x || s[4] == w);
    const int run = 2 + int{third} + int{fourth} + int{fifth};
    const int tally = symbols.featureTally(s[2]) + symbols.featureTally(s[3]) + symbols.featureTally(s[4]);
    // The low byte holds scatters and the bits above it bonuses, so a sum of 0x102 means two
    // scatters and one bonus.
    const int scatters = tally & 0xff;
    const int bonuses = tally >> 8;
    if (scatters >= 3 || bonuses >= 3) {
        return false;
    }
    out = LineResult{lineNumber, bonuses, scatters, x, run, 0, 0, cells};
    return true;
}

// Whether a line starting with a, b can carry a run, by symbol pair (then in SymbolList).
struct StartsRun {
    explicit StartsRun(const SymbolList& symbols) {
        const auto feature = [&](int id) { return symbols.featureTally(static_cast<SymbolId>(id)) != 0; };
        for (int a = 0; a < symbols.size(); ++a) {
            for (int b = 0; b < symbols.size(); ++b) {
                pairs[a][b] =
                    !feature(a) && !feature(b) && (a == b || a == symbols.wild() || b == symbols.wild());
            }
        }
    }
    std::array<std::array<bool, SymbolList::kMaxSymbols>, SymbolList::kMaxSymbols> pairs{};
};

// Bit i stands for line i, filed under its rows on the first two reels, both counted from 1. With
// three rows, a line through cells 2 and 4 goes in lines[2][1]. One word holds at most 64 lines.
struct StartMasks {
    int rows;
    std::array<std::array<std::uint64_t, Grid::kMaxRows + 1>, Grid::kMaxRows + 1> lines{};
};

inline StartMasks startMasksOf(LineSet lines, int rows) {
    StartMasks masks{rows};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        masks.lines[static_cast<std::size_t>(lines[i][0])][static_cast<std::size_t>(lines[i][1] - rows)] |=
            std::uint64_t{1} << i;
    }
    return masks;
}

// The three-row base machine's 30 lines only, which is all the benchmarks score.
inline LineResults getResultFromArray(const Grid& grid) {
    static const StartsRun startsRun(SymbolList::base());
    static const StartMasks masks = startMasksOf(Lines::returnLines(30), 3);
    const LineSet lines = Lines::returnLines(30);
    const SymbolList& symbols = grid.symbols();
    std::uint64_t candidates = 0;
    for (int first = 1; first <= masks.rows; ++first) {
        for (int second = 1; second <= masks.rows; ++second) {
            // Negating 1 gives all ones and negating 0 gives 0, so a pair's lines are kept or
            // dropped without a branch. Nine pair look-ups stand in for reading 30 lines.
            const std::uint64_t starts = startsRun.pairs[grid[first]][grid[masks.rows + second]];
            candidates |=
                masks.lines[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)] & -starts;
        }
    }
    LineResults results;
    for (; candidates != 0; candidates &= candidates - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(candidates));
        const Line& line = lines[i];
        const std::array<SymbolId, 5> lineSymbols{grid[line[0]], grid[line[1]], grid[line[2]], grid[line[3]],
                                                  grid[line[4]]};
        LineResult result;
        if (scoreCandidate(symbols, lineSymbols, line, static_cast<int>(i) + 1, result)) {
            results.push(result);
        }
    }
    return results;
}

// MachineSpin and MachineSim as they were: every spin a whole SpinOutcome, its
// lines listed and then summed.
class Machine {
public:
    Machine(const MachineRules& rules, std::int64_t betValue)
        : rules_(rules), payTable_(*rules.symbols, rules.rows),
          scatter_(rules.symbols->find("Scatter").value()) {
        for (int symbol = 0; symbol < rules.symbols->size(); ++symbol) {
            for (int run = 0; run <= 5; ++run) {
                // Multiplying before the whole-number division keeps the loss under one coin: a
                // bet of 100 with an award of 5 over 30 lines pays 16, where dividing first would
                // pay 15.
                linePay_[symbol][run] =
                    betValue * payTable_.award(static_cast<SymbolId>(symbol), run) / rules.lineCount;
            }
        }
    }

    SpinOutcome drawPaidSpin() const {
        const GridDraw draw = old_spin_path::drawBaseGrid(*rules_.symbols, rules_.rows);
        return score(draw.grid, draw.anticipationReel, 0);
    }
    SpinOutcome drawFreeSpin() const {
        const GridDraw draw = old_spin_path::drawBaseGrid(*rules_.symbols, rules_.rows);
        // The wild reel is drawn after the grid; drawPaidSpin() passes 0 instead and makes no such
        // draw.
        return score(draw.grid, draw.anticipationReel, FreeSpinWild::drawReel());
    }

    PaidSpinResult playPaidSpin() const {
        PaidSpinResult result;
        const SpinOutcome paid = drawPaidSpin();
        result.lineWin = paid.lineWin;
        result.bonusGames = paid.bonusTrigger ? 1 : 0;
        if (paid.scatterCount > 0) {
            result.freeSpinTrigger = true;
            // A retrigger extends the running count: 10 spins won, with 10 more won on the first,
            // make 20 in all.
            for (int left = paid.freeSpinsWon; left > 0; --left) {
                ++result.freeSpins;
                const SpinOutcome free = drawFreeSpin();
                result.freeSpinWin += free.lineWin;
                if (free.bonusTrigger) {
                    ++result.bonusGames;
                    ++result.bonusGamesInFreeSpins;
                }
                if (free.scatterCount > 0) {
                    ++result.retriggers;
                    left += free.freeSpinsWon;
                }
            }
        }
        return result;
    }

private:
    SpinOutcome score(const Grid& drawn, int anticipationReel, int wildReel) const {
        SpinOutcome outcome(drawn);
        outcome.anticipationReel = anticipationReel;
        outcome.wildReel = wildReel;
        // wildReel must be stored first, as scoredGrid() takes no argument and can learn of it
        // only from the outcome.
        const Grid scored = outcome.scoredGrid();
        outcome.lines = getResultFromArray(scored);
        for (const LineResult& line : outcome.lines) {
            outcome.lineWin += linePay_[line.symbol][static_cast<std::size_t>(line.runLength)];
            outcome.fiveOfKind = outcome.fiveOfKind || line.runLength == 5;
        }
        Result::getBonusOrScatter(scored, &outcome.bonusTrigger, &outcome.scatterCount);
        // For the scatter symbol the pay table's award is a number of free spins, not a multiple
        // of the bet.
        outcome.freeSpinsWon = outcome.scatterCount > 0 ? payTable_.award(scatter_, outcome.scatterCount) : 0;
        outcome.bonusTrigger = outcome.bonusTrigger && rules_.bonusGames;
        return outcome;
    }

    MachineRules rules_;
    PayTable payTable_;
    SymbolId scatter_;
    std::array<std::array<std::int64_t, 6>, SymbolList::kMaxSymbols> linePay_{};
};

} // namespace old_spin_path
