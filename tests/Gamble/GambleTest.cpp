/*
 * Puts a machine with 1,000,000 coins and a planned win on the screen, then plays the gambles by
 * tapping their buttons. Each guess queues its draw before the tap, so the game finds the chosen
 * result when it draws. The guess helpers need their gamble open.
 */
#include "tests/Gamble/GambleTest.h"

#include "Classes/Gamble/DoubleUpGamble.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "engine/storage/UserDefault.h"
#include "tests/Data/Balances.h"

namespace slot::test {

GambleTest::GambleTest(eng::Size window, bool generatedArt) : MachineTest(window) {
    preferGeneratedArt = generatedArt;
    // The turn between wheel and card is shared by all gambles, so without this an earlier test
    // would decide which opens first.
    DoubleUpGamble::startAsLaunched();
    setCoins(record(), 1000000);
    openMachine(grids::kThreeSevens);
}

void GambleTest::winAndPressDouble() {
    spinAndStop();
    pressDouble();
}

void GambleTest::winAgain() {
    // The machine takes a new spin only some time after a result, so this waits first.
    advance(0.5);
    planSpin(grids::kThreeSevens);
    spinAndStop();
}

void GambleTest::pressDouble() {
    tapBarButton(GameMainLayer::kDoubleUp);
    step();
}

eng::Node* GambleTest::gamble() const {
    return levelBg().getChildByTag(DoubleUpGamble::kTag);
}

void GambleTest::guessCard(int button, int drawIndex) {
    draws.push(static_cast<std::uint32_t>(drawIndex));
    harness.tapNode(card()->getGuessButton(button));
}

void GambleTest::pressWheel(const std::string& button, int draw) {
    // 0 means no draw. Otherwise 5 to 25 is queued as 0 to 20: draw 15 goes in as 10.
    if (draw > 0) {
        draws.push(static_cast<std::uint32_t>(draw - 5));
    }
    eng::Node* item = findNamed(wheel(), button);
    ASSERT_NE(item, nullptr) << button;
    harness.tapNode(item);
}

int GambleTest::untilWheelStops() {
    int frames = 0;
    // The limit ends the loop should the wheel never stop; the longest spin in kStops takes 416
    // frames.
    while (wheel() && wheel()->isSpinning() && frames < 1000) {
        step();
        ++frames;
    }
    return frames;
}

std::int64_t GambleTest::storedCoins() {
    // The store keeps coins as a double, which is exact for whole numbers up to 2^53, well above
    // the wallet's ceiling of 10^15.
    return static_cast<std::int64_t>(eng::UserDefault::shared().getDouble("kCoins"));
}

// Searches depth first, a node before its children, so the first match in that order wins; `root`
// must not be null.
eng::Node* findNamed(eng::Node* root, const std::string& name) {
    if (root->getName() == name) {
        return root;
    }
    for (eng::Node* child : root->getChildren()) {
        if (eng::Node* hit = findNamed(child, name)) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace slot::test
