#pragma once
// RichbabyTest: the machine-screen ground (MachineTest) on the Richbaby machine: four-row grids planned
// by symbol names, the pick of a baby by touch, and free spins run one by one.
//
// Grids are 20 names, reel by reel, top row first ("7", "1", "2", "3" is reel 1 from the top).

#include "Classes/Richbaby/GameRichbabyLayer.h"
#include "Classes/Richbaby/RichbabyChoiceLayer.h"
#include "tests/Game/MachineTest.h"

namespace slot::test {

namespace richgrids {
// Nothing pays: reels 1 and 2 share no symbol, and no "8" or "9" lands.
inline const Cells kNoWin{"1", "2", "3", "4", "5", "6", "7", "5", "1", "2",
                          "3", "4", "5", "6", "7", "1", "2", "3", "4", "5"};
// Three "7" on line 1, the top row (award 25), and no other line.
inline const Cells kTopSevens{"7", "1", "2", "3", "7", "5", "6", "5", "7", "1",
                              "2", "3", "4", "4", "4", "4", "1", "2", "3", "4"};
// Three Scatters on reels 1 to 3 and no line: five free spins.
inline const Cells kThreeScatters{"Scatter", "1", "2", "3", "5", "Scatter", "6", "5", "1", "2",
                                  "Scatter", "3", "4", "5", "6", "7",       "1", "2", "3", "4"};
} // namespace richgrids

class RichbabyTest : public MachineTest {
protected:
    using MachineTest::MachineTest;

    // The four-row grid draw: entry 0, 20 cells and the trailing filler.
    static constexpr std::size_t kRichGridBatch = 22;

    // Opens Richbaby with its first spin planned on `firstSpin`.
    void openRichbaby(const Cells& firstSpin = richgrids::kNoWin);
    void planRichSpin(const Cells& grid);
    // `grid` with `votes` placed on reel 4 from the top ("9" for the girl, "8" for the boy), where they
    // make no line.
    static Cells withVotes(Cells grid, const std::vector<std::string>& votes);

    GameRichbabyLayer& richbaby() const;
    // The pick layer on LevelBgLayer, or null.
    RichbabyChoiceLayer* choiceLayer() const;
    // Waits for the pick layer and touches the baby (BabyVote codes).
    void pickBaby(int baby);
    // Runs until the next free spin has started and shown its result.
    void nextFreeSpin();
    // Taps the spin that lands three Scatters, picks `baby` and waits until the series has begun.
    void startSeries(int baby);
};

} // namespace slot::test
