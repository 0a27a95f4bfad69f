#pragma once
// GambleTest: the ground of the double-up gamble tests. The real machine screen of GoldenDragon_v2
// (MachineTest) with 1,000,000 coins, whose first spin lands three "7" on the middle line: it costs
// 30,000 and wins 20,000, the stake the double button offers. The gambles' own draws (the card's suit,
// the wheel's speed) are queued in `draws`; the double-button turn starts as at launch.

#include "Classes/Gamble/DoubleBonusLayer.h"
#include "Classes/Gamble/DoubleWheelLayer.h"
#include "tests/Bonus/MachineBonusTest.h"

#include <cstdint>
#include <string>

namespace slot::test {

class GambleTest : public MachineTest {
protected:
    // `generatedArt`: the machine shows the build's art wherever it has some (for screenshots).
    explicit GambleTest(eng::Size window = {1136, 640}, bool generatedArt = false);

    // Spins the first spin to its result (the double button shows) and presses the double button.
    void winAndPressDouble();
    void pressDouble();
    // Once the machine may spin again (0.4 s after a result), one more spin that wins 20,000.
    void winAgain();
    // The gamble on LevelBgLayer (tag 901), or null.
    eng::Node* gamble() const;
    DoubleBonusLayer* card() const { return dynamic_cast<DoubleBonusLayer*>(gamble()); }
    DoubleWheelLayer* wheel() const { return dynamic_cast<DoubleWheelLayer*>(gamble()); }

    // The card gamble: guess `button` (0 black ... 5 diamond) with the card of draw index 0 to 3
    // (spade, club, heart, diamond) queued.
    void guessCard(int button, int drawIndex);
    // The wheel: presses the button named `button` ("dw_four_2", "dw_two_warm", "dw_collect"...)
    // with the speed draw `draw` (5 to 25) queued first when given.
    void pressWheel(const std::string& button, int draw = 0);
    // Runs frames until the wheel has stopped; the frames it took.
    int untilWheelStops();

    // The coins in the store, as a relaunch would read them.
    static std::int64_t storedCoins();

    QueuedDraws draws{random};

private:
    rnd::ScopedSource drawsInstalled_{draws};
};

// The node called `name` (by its name) in `root`'s tree, or null.
eng::Node* findNamed(eng::Node* root, const std::string& name);

} // namespace slot::test
