#include "Classes/Rules/MachineSpin.h"

#include "Classes/Rules/FreeSpinWild.h"
#include "Classes/Rules/GridDraw.h"

Grid SpinOutcome::scoredGrid() const {
    Grid scored = grid;
    if (wildReel > 0) {
        FreeSpinWild::apply(scored, wildReel);
    }
    return scored;
}

MachineSpin::MachineSpin(const MachineRules& rules, std::int64_t betValue)
    : rules_(rules), betValue_(betValue), payTable_(*rules.symbols, rules.rows),
      scatter_(rules.symbols->find("Scatter").value()) {
    for (int symbol = 0; symbol < rules.symbols->size(); ++symbol) {
        for (int run = 0; run <= 5; ++run) {
            linePay_[symbol][run] =
                betValue * payTable_.award(static_cast<SymbolId>(symbol), run) / rules.lineCount;
        }
    }
}

SpinOutcome MachineSpin::drawPaidSpin() const {
    const GridDraw draw = drawBaseGrid(*rules_.symbols, rules_.rows);
    return score(draw.grid, draw.anticipationReel, 0);
}

SpinOutcome MachineSpin::drawFreeSpin() const {
    const GridDraw draw = drawBaseGrid(*rules_.symbols, rules_.rows);
    return score(draw.grid, draw.anticipationReel, FreeSpinWild::drawReel());
}

SpinOutcome MachineSpin::score(const Grid& drawn, int anticipationReel, int wildReel) const {
    SpinOutcome outcome(drawn);
    outcome.anticipationReel = anticipationReel;
    outcome.wildReel = wildReel;
    const Grid scored = outcome.scoredGrid();
    outcome.lines = Result::getResultFromArray(scored, rules_.lineCount);
    for (const LineResult& line : outcome.lines) {
        outcome.lineWin += linePay_[line.symbol][static_cast<std::size_t>(line.runLength)];
        outcome.fiveOfKind = outcome.fiveOfKind || line.runLength == 5;
    }
    Result::getBonusOrScatter(scored, &outcome.bonusTrigger, &outcome.scatterCount);
    outcome.freeSpinsWon = outcome.scatterCount > 0 ? payTable_.award(scatter_, outcome.scatterCount) : 0;
    outcome.bonusTrigger = outcome.bonusTrigger && rules_.bonusGames;
    return outcome;
}
