/*
 * Runs a special stage to its end on a LinkedStage: each round draws a grid, keeps it for playback
 * and feeds it to the stage, and the pay and jackpot figures are read once collection has begun.
 */
#include "Classes/Rules/StageOutcome.h"

#include "Classes/Rules/LightCherryDraw.h"
#include "Classes/Rules/LinkedStage.h"

#include <cassert>

StageOutcome StageOutcome::play(const Grid& trigger, std::int64_t betValue, const JackpotMeters& jackpots) {
    StageOutcome outcome;
    outcome.jackpots = jackpots;
    LinkedStage stage(trigger.symbols());
    // The call stays outside the assert because NDEBUG removes the assert's whole expression, and
    // the stage must still start.
    const bool started = stage.start(trigger);
    assert(started);
    (void)started;
    while (!stage.readyToCollect()) {
        stage.takeRewardSpin();
        // The mode is picked before this round's grid reaches the stage, so growth that grid
        // causes counts from the next draw on.
        const CherryDraw mode =
            stage.growthCount() == 0 ? CherryDraw::StageBeforeGrowth : CherryDraw::StageAfterGrowth;
        outcome.rewardGrids.push_back(drawLightCherryGrid(trigger.symbols(), mode).grid);
        stage.advance(outcome.rewardGrids.back());
    }
    stage.beginCollection();
    outcome.pay = stage.total(betValue, jackpots);
    outcome.fullBoard = stage.fullBoard();
    for (int cell : stage.collectionOrder()) {
        ++outcome.linkedCells;
        const HeldCell& held = stage.cell(cell);
        if (held.isJackpot()) {
            // Turns the kind into an index from 0 for Mini, which needs the four jackpot kinds to
            // be consecutive.
            const auto k = static_cast<std::size_t>(held.kind - HeldCell::kMini);
            ++outcome.jackpotCount[k];
            outcome.jackpotPay[k] += stage.amountOf(cell, betValue, jackpots);
        }
    }
    return outcome;
}
