#include "apps/slot-sim/MachineSim.h"

#include "Classes/Rules/FreeSpinWild.h"
#include "Classes/Rules/GridDraw.h"
#include "Classes/Rules/Result.h"

MachineSim::MachineSim(const MachineRules& rules, std::int64_t betValue)
    : rules_(rules), payTable_(*rules.symbols, rules.rows), scatter_(rules.symbols->find("Scatter").value()) {
    for (int symbol = 0; symbol < rules.symbols->size(); ++symbol) {
        for (int run = 0; run <= 5; ++run) {
            linePay_[symbol][run] =
                betValue * payTable_.award(static_cast<SymbolId>(symbol), run) / rules.lineCount;
        }
    }
}

std::int64_t MachineSim::lineWin(const Grid& grid) const {
    std::int64_t win = 0;
    for (const LineResult& line : Result::getResultFromArray(grid, rules_.lineCount)) {
        win += linePay_[line.symbol][static_cast<std::size_t>(line.runLength)];
    }
    return win;
}

SpinOutcome MachineSim::playPaidSpin() const {
    SpinOutcome outcome;
    const GridDraw draw = drawBaseGrid(*rules_.symbols, rules_.rows);
    outcome.lineWin = lineWin(draw.grid);
    bool bonus = false;
    int scatters = 0;
    Result::getBonusOrScatter(draw.grid, &bonus, &scatters);
    outcome.bonusGames = bonus ? 1 : 0;
    if (scatters > 0) {
        outcome.freeSpinTrigger = true;
        if (rules_.baseFreeSpins) {
            playFreeSpins(payTable_.award(scatter_, scatters), outcome);
        }
    }
    return outcome;
}

// The series as the machine plays it: the grid is drawn, one reel turned Wild,
// and only then scored and searched for Scatters and Bonus symbols, so a
// feature symbol under the Wild reel is lost. A bonus game opened in the series
// is played and paid on its own; the series total is paid when it ends.
void MachineSim::playFreeSpins(int spins, SpinOutcome& outcome) const {
    for (int left = spins; left > 0; --left) {
        ++outcome.freeSpins;
        GridDraw draw = drawBaseGrid(*rules_.symbols, rules_.rows);
        FreeSpinWild::apply(draw.grid, FreeSpinWild::drawReel());
        outcome.freeSpinWin += lineWin(draw.grid);
        bool bonus = false;
        int scatters = 0;
        Result::getBonusOrScatter(draw.grid, &bonus, &scatters);
        if (bonus) {
            ++outcome.bonusGames;
            ++outcome.bonusGamesInFreeSpins;
        }
        if (scatters > 0) {
            ++outcome.retriggers;
            left += payTable_.award(scatter_, scatters);
        }
    }
}
