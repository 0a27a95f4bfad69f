#pragma once
// MachineTest: the ground of the machine-screen tests. A fresh headless engine; a player record on a
// store in a scratch folder; the search paths of the machine screen with the stand-in layouts of
// StandInAssets.h first; a recording ad SDK; a spy on every notification; and a random source whose
// grids the test plans by symbol names.
//
// Grids are written reel by reel, top row first ("1", "7", "2" is reel 1 from the top). The reels open
// on a grid that pays nothing (it is never paid: every spin draws its own); the first spin lands on the
// grid openMachine is given, and every later grid is planned with planSpin and drawn by the next spin.

#include "Classes/Data/DataCenter.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Platform/RecordingAdProvider.h"
#include "tests/Game/PlannedSource.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Scene;
class Script;
} // namespace eng

namespace slot::test {

using Cells = std::vector<std::string>;

// Grids used by many tests.
namespace grids {
// Nothing pays: the first two reels share no symbol.
inline const Cells kNoWin{"1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3", "4", "5", "6"};
// Three "7" on line 1 (the middle row): award 20, two thirds of the bet.
inline const Cells kThreeSevens{"1", "7", "2", "3", "7", "4", "5", "7", "6", "8", "9", "1", "2", "3", "4"};
// Three Scatters on reels 1 to 3 and no line: five free spins; the second Scatter is on reel 2.
inline const Cells kThreeScatters{"Scatter", "1", "2", "Scatter", "3", "4", "Scatter", "5",
                                  "6",       "7", "8", "9",       "1", "2", "3"};
} // namespace grids

// The free-spin Wild's draw: which reel (1-based) turns Wild.
std::uint32_t wildReelDraw(int reel);
// The bonus game's draw: 0 to 4 the chest pick, 5 to 7 the card pick, 8 and 9 the wheel.
inline std::uint32_t bonusGameDraw(int game) {
    return static_cast<std::uint32_t>(game);
}

class MachineTest : public ::testing::Test {
protected:
    explicit MachineTest(eng::Size window = {1136, 640});
    ~MachineTest() override;

    // Opens the machine screen of `theme` (through GameScene, as the loading screen does) with the first
    // spin planned to land on `firstSpin`, and runs its first frame.
    void openMachine(const Cells& firstSpin = grids::kNoWin, const std::string& theme = "GoldenDragon_v2");
    // The grid of a later spin, and the value of the first single draw of its result: the reel of a
    // free spin's Wild (wildReelDraw), or the choice of the bonus game.
    // `batch`: the grid draw's (kCherryGridBatch for LightCherry's own draw).
    void planSpin(const Cells& grid, std::optional<std::uint32_t> resultDraw = std::nullopt,
                  std::size_t batch = kGridBatch);
    // A spin whose grid is left to chance, before later planned ones.
    void planRandomSpin() { random.planGrid({kGridBatch, {}, {}}); }

    // Opens the machine again after a relaunch, its reels on a grid that pays nothing; what it draws next
    // is what the test has planned.
    void reopenMachine(const std::string& theme = "GoldenDragon_v2");
    // The process dies here (a kill, a crash, the window closed) and the game starts again: the store is
    // left exactly as this moment's commits made it, whatever the screens would still write on their way
    // out, and the record is loaded afresh from it. The screen is then the empty one a launch starts on.
    void killAndRelaunch();

    // Plays `script` on the screen frame by frame, its screenshots written under `pictures`, and expects
    // it to run to its end; the spins a tap of the spin button started (its stop face shown).
    int playSpinSession(const eng::Script& script, const std::string& pictures);

    // Runs frames for `seconds` of game time.
    void advance(double seconds);
    void step(int frames = 1);
    // Runs frames until `done` holds (true) or `seconds` have passed (false).
    template <class Done> bool advanceUntil(Done done, double seconds);
    // Taps the spin button as a finger does (a press frame and a release frame).
    void tapSpin();
    // Holds the spin button for `seconds`, then lifts the finger.
    void holdSpin(double seconds);
    // Taps a button of the bars by its tag.
    void tapBarButton(int tag);
    // Runs the spin under way until its result has been shown: every reel has landed, and the result
    // follows 0.1 s later (0.15 s in free spins).
    void finishSpin();
    // A spin from the tap to its result.
    void spinAndStop() {
        tapSpin();
        finishSpin();
    }

    GameMainLayer& machine() const;
    LevelBgLayer& levelBg() const;
    eng::Node* spinButton() const;
    // Pop-ups of class T on LevelBgLayer.
    template <class T> int popupCount() const;
    // Coins in flight (the coin burst's sprites) on LevelBgLayer.
    int coinsInFlight() const;
    // What the bars show: the last win, the total bet, the coin total.
    std::string lastWinShown() const;
    std::string betShown() const;
    std::string coinsShown() const;

    static DataCenter& record() { return *DataCenter::shared(); }
    std::vector<std::string> sounds() { return harness.audio().playedEffects(); }
    int soundCount(const std::string& key);
    // The reels' landing sounds played so far, every reel's take counted.
    int reelStopSounds();
    RecordingAdProvider& ads() const { return *ads_; }

    // From a tap to the result of a spin without anticipation: 0.05 s before the reels start, 2.25 s
    // of reel 5, its 0.2 s bounce, 0.1 s to the result, and a frame to spare.
    static constexpr double kSpinSeconds = 2.65;
    // The grid draw of the three-row machine: entry 0, 15 cells and the trailing filler.
    static constexpr std::size_t kGridBatch = 17;
    // LightCherry's draws its entry 0 on its own: the batch holds 15 cells and the trailing filler.
    static constexpr std::size_t kCherryGridBatch = 16;

    EngineHarness harness;
    std::string folder;
    // Stand-ins only for the machine-screen assets the build lacks (the scripted session's pictures
    // show the real artwork wherever there is some).
    bool preferGeneratedArt = false;
    PlannedSource random;
    NotificationSpy spy;

    // Shows the machine screen of `theme`; the grids its reels open on and land on must be planned.
    void showMachine(const std::string& theme);

private:
    rnd::Source* previousSource_ = nullptr;
    RecordingAdProvider* ads_ = nullptr;
    eng::Scene* scene_ = nullptr;
};

template <class Done> bool MachineTest::advanceUntil(Done done, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
        if (done()) {
            return true;
        }
        step();
    }
    return done();
}

template <class T> int MachineTest::popupCount() const {
    int count = 0;
    for (eng::Node* child : levelBg().getChildren()) {
        count += dynamic_cast<T*>(child) ? 1 : 0;
    }
    return count;
}

} // namespace slot::test
