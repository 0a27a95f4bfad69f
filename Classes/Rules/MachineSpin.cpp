#include "Classes/Rules/MachineSpin.h"

#include "Classes/Rules/BabyVote.h"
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
      scatter_(rules.symbols->find("Scatter").value()),
      lineReader_(&RunReader::forLineCount(rules.lineCount)),
      lines_(RunReader::firstLines(Lines::returnLines(rules.lineCount).size())) {
    for (int symbol = 0; symbol < rules.symbols->size(); ++symbol) {
        for (int run = 0; run <= 5; ++run) {
            linePay_[symbol][run] =
                betValue * payTable_.award(static_cast<SymbolId>(symbol), run) / rules.lineCount;
        }
    }
}

SpinOutcome MachineSpin::drawPaidSpin() const {
    const GridDraw draw = drawBaseGrid(*rules_.symbols, rules_.rows);
    return outcomeOf(draw.grid, draw.anticipationReel, 0);
}

SpinOutcome MachineSpin::drawFreeSpin() const {
    const GridDraw draw = drawBaseGrid(*rules_.symbols, rules_.rows);
    return outcomeOf(draw.grid, draw.anticipationReel, freeSpinWildReel());
}

SpinPay MachineSpin::payPaidSpin() const {
    return payOf(drawBaseGrid(*rules_.symbols, rules_.rows).grid);
}

SpinPay MachineSpin::payFreeSpin() const {
    Grid grid = drawBaseGrid(*rules_.symbols, rules_.rows).grid;
    FreeSpinWild::apply(grid, freeSpinWildReel());
    return freeSpinPayOf(grid);
}

int MachineSpin::freeSpinWildReel() const {
    return rules_.freeSpinWildReel > 0 ? rules_.freeSpinWildReel : FreeSpinWild::drawReel();
}

SpinPay MachineSpin::freeSpinPayOf(const Grid& scored) const {
    SpinPay pay = payOf(scored);
    if (rules_.babyVotes) {
        BabyVote::forEachVote(
            scored, [&pay](int, int baby) { ++(baby == BabyVote::kGirl ? pay.girlVotes : pay.boyVotes); });
    }
    return pay;
}

SpinOutcome MachineSpin::outcomeOf(const Grid& drawn, int anticipationReel, int wildReel) const {
    SpinOutcome outcome(drawn);
    outcome.anticipationReel = anticipationReel;
    outcome.wildReel = wildReel;
    const Grid scored = outcome.scoredGrid();
    static_cast<SpinPay&>(outcome) = wildReel > 0 ? freeSpinPayOf(scored) : payOf(scored);
    outcome.lines = Result::getResultFromArray(scored, rules_.lineCount);
    return outcome;
}

SpinPay MachineSpin::payOf(const Grid& scored) const {
    SpinPay pay;
    lineReader_->read<3>(scored, lines_, [&](SymbolId symbol, int length, RunReader::LineMask lines) {
        for (; lines != 0; lines &= lines - 1) { // seldom more than one line
            pay.lineWin += linePay_[symbol][static_cast<std::size_t>(length)];
        }
        pay.fiveOfKind = pay.fiveOfKind || length == 5;
    });
    Result::getBonusOrScatter(scored, &pay.bonusTrigger, &pay.scatterCount);
    pay.freeSpinsWon = pay.scatterCount > 0 ? payTable_.award(scatter_, pay.scatterCount) : 0;
    pay.bonusTrigger = pay.bonusTrigger && rules_.bonusGames;
    return pay;
}
