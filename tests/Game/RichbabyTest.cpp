/*
 * Plans four-row grids by symbol name and drives the free-spin feature as a player would. Planned
 * grids are used in order, so the arrival grid must come before that of the first spin. A series
 * begins with startSeries(), which needs three Scatters planned for the next spin; nextFreeSpin()
 * then runs one free spin at a time. The waits are bounded, so a step that never comes fails the
 * test instead of hanging it.
 */
#include "tests/Game/RichbabyTest.h"

#include "Classes/Rules/SymbolList.h"
#include "engine/core/Sprite.h"
#include "tests/Rules/GridScript.h"

namespace slot::test {

void RichbabyTest::openRichbaby(const Cells& firstSpin) {
    planRichSpin(richgrids::kNoWin); // what the reels show on arrival
    planRichSpin(firstSpin);
    showMachine("Richbaby");
}

void RichbabyTest::planRichSpin(const Cells& grid) {
    // The draw needs exactly 22 values: the empty first entry, 20 cells and the filler.
    PlannedSource::Grid planned{kRichGridBatch, {}, {}};
    for (const std::string& name : grid) {
        planned.values.push_back(gridscript::weightedValue(4, gridscript::id(SymbolList::richbaby(), name)));
    }
    planned.values.push_back(gridscript::weightedValue(4, 0)); // the trailing filler
    random.planGrid(std::move(planned));
}

Cells RichbabyTest::withVotes(Cells grid, const std::vector<std::string>& votes) {
    for (std::size_t row = 0; row < votes.size(); ++row) {
        // Reel 4 starts at cell 3 x 4 = 12, so at most four votes fit before they would run into
        // reel 5.
        grid[3 * 4 + row] = votes[row];
    }
    return grid;
}

GameRichbabyLayer& RichbabyTest::richbaby() const {
    return dynamic_cast<GameRichbabyLayer&>(machine());
}

RichbabyChoiceLayer* RichbabyTest::choiceLayer() const {
    for (eng::Node* child : levelBg().getChildren()) {
        if (auto* choice = dynamic_cast<RichbabyChoiceLayer*>(child)) {
            return choice;
        }
    }
    return nullptr;
}

void RichbabyTest::pickBaby(int baby) {
    ASSERT_TRUE(advanceUntil([&] { return choiceLayer() != nullptr; }, 10)) << "no pick";
    step();
    RichbabyChoiceLayer* choice = choiceLayer();
    harness.tapNode(baby == 1 ? static_cast<eng::Node*>(choice->getBoy()) : choice->getGirl());
}

void RichbabyTest::nextFreeSpin() {
    // Read before time runs, since the spin counts as started once the number drops. Scatters may
    // raise it again when the result is shown.
    const int left = machine().getFreeSpinsLeft();
    ASSERT_TRUE(advanceUntil([&] { return machine().getFreeSpinsLeft() < left; }, 12)) << "no free spin";
    finishSpin();
}

void RichbabyTest::startSeries(int baby) {
    spinAndStop();
    ASSERT_TRUE(machine().isFreeSpinMode());
    pickBaby(baby);
    ASSERT_TRUE(advanceUntil([&] { return richbaby().getChosenBaby() == baby; }, 3))
        << "the pick was not taken";
}

} // namespace slot::test
