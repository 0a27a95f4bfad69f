#include "Classes/Rules/MachineSpin.h"

#include "Classes/Rules/BabyVote.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/FreeSpinWild.h"
#include "Classes/Rules/GridDraw.h"
#include "Classes/Rules/LightCherryDraw.h"
#include "Classes/Rules/LinkedStage.h"

Grid SpinOutcome::scoredGrid() const {
    Grid scored = grid;
    if (wildReel > 0) {
        FreeSpinWild::apply(scored, wildReel);
    }
    return scored;
}

MachineSpin::MachineSpin(const MachineRules& rules, std::int64_t betValue, JackpotGrowth growth)
    : rules_(rules), betValue_(betValue), jackpots_(JackpotMeters::at(betValue, Bet::getBetValue(0), growth)),
      payTable_(*rules.symbols, rules.rows), scatter_(rules.symbols->find("Scatter").value()),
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
        return drawPaidSpin();
    }
    return payOf(drawBaseGrid(*rules_.symbols, rules_.rows).grid);
}

SpinPay MachineSpin::payFreeSpin() const {
    if (rules_.linkedSpecials) {
        return drawFreeSpin();
    }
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

SpinOutcome MachineSpin::drawLinkedSpecialsSpin(bool free) const {
    const GridDraw draw = drawLightCherryGrid(*rules_.symbols, CherryDraw::Base);
    const int wildReel = free ? FreeSpinWild::drawReel() : 0;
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
