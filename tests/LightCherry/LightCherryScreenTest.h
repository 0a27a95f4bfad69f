#pragma once
// LightCherryScreenTest: the LightCherry machine screen on the machine tests' ground, with a manual
// wall clock for its jackpot meters and grids planned by symbol names. A LightCherry grid draw takes
// two batches (the 16 symbol values, then the 15 cells' special values) and then its single draws:
// the force draw of a grid without a group, the extra-specials draw of a reward spin before the
// group grows, the free spin's Wild reel.

#include "Classes/Data/WallClock.h"
#include "Classes/LightCherry/GameLightCherryLayer.h"
#include "tests/Game/MachineTest.h"
#include "tests/LightCherry/CherryGrid.h"

#include <cstdint>
#include <vector>

namespace slot::test {

// Single draws of a LightCherry grid.
namespace draws {
inline const std::vector<std::uint32_t> kNoForcedGroup{0}; // a grid without a group forces none
inline const std::vector<std::uint32_t> kNone{};           // a grid with a group, or after growth
inline const std::vector<std::uint32_t> kNoExtras{1};      // a reward spin before growth adds none
} // namespace draws

class LightCherryScreenTest : public MachineTest {
protected:
    static constexpr std::int64_t kStartTime = 1'800'000'000; // seconds since the epoch
    static constexpr std::int64_t kCoins = 10'000'000;

    explicit LightCherryScreenTest(eng::Size window = {1136, 640});

    // Opens the LightCherry machine at bet step 0 (30,000) with kCoins.
    void openCherry();
    void planCherry(const cherry::Cells& cells, const std::vector<std::uint32_t>& singles);
    // Plans the trigger of a stage and its reward spins (each before growth unless `grown` says so).
    void planPlainRewardSpins(int count, bool grown);

    // Taps spin and runs until the stage is over and its win layer gone (false if it never ends).
    bool playStageToItsEnd(double seconds = 90);
    bool stageRuns() { return cherry().getStage().active(); }

    GameLightCherryLayer& cherry() const;
    // The text of the win layer's amount, or "" without one on screen.
    std::string winLayerAmount() const;
    std::string meterText(int tag) const;

    ScopedManualWallClock clock{kStartTime};
};

} // namespace slot::test
