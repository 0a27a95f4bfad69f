/*
 * Carries out the steps the LightCherry screen tests share: opening the machine, planning its
 * random draws, running a stage and reading amounts off the screen. Plans are used up in the order
 * they are made, so a test plans the trigger first and its reward spins after it, before tapping
 * spin.
 */
#include "tests/LightCherry/LightCherryScreenTest.h"

#include "engine/nodes/Label.h"
#include "tests/Data/Balances.h"

namespace slot::test {

LightCherryScreenTest::LightCherryScreenTest(eng::Size window) : MachineTest(window) {}

void LightCherryScreenTest::openCherry() {
    setCoins(record(), kCoins);
    record().setBet(0);
    reopenMachine("LightCherry");
    ASSERT_NE(dynamic_cast<GameLightCherryLayer*>(GameMainLayer::Instance()), nullptr);
}

void LightCherryScreenTest::planCherry(const cherry::Cells& cells,
                                       const std::vector<std::uint32_t>& singles) {
    PlannedSource::Grid symbolValues{kCherryGridBatch, {}, {}};
    PlannedSource::Grid specialValues{15, {}, {}};
    // Both batches stay aligned cell by cell, because a cell without a special still gets a
    // special value of 0.
    for (const std::string& name : cells) {
        symbolValues.values.push_back(cherry::symbolValue(name));
        specialValues.values.push_back(cherry::specialValue(name));
    }
    symbolValues.values.push_back(cherry::symbolValue("5"));
    // The first single follows the second batch directly and the rest come later: {0, 7} gives
    // followUp 0 and laterDraws {7}. An empty list must skip this, as it has no first element.
    if (!singles.empty()) {
        specialValues.followUp = singles.front();
        specialValues.laterDraws.assign(singles.begin() + 1, singles.end());
    }
    random.planGrid(std::move(symbolValues));
    random.planGrid(std::move(specialValues));
}

void LightCherryScreenTest::planPlainRewardSpins(int count, bool grown) {
    for (int i = 0; i < count; ++i) {
        planCherry(cherry::plain(), grown ? draws::kNone : draws::kNoExtras);
    }
}

bool LightCherryScreenTest::playStageToItsEnd(double seconds) {
    tapSpin();
    // Without this wait, the one below would succeed at once, before the stage had begun.
    if (!advanceUntil([&] { return stageRuns(); }, 5)) {
        return false;
    }
    return advanceUntil([&] { return !stageRuns(); }, seconds);
}

GameLightCherryLayer& LightCherryScreenTest::cherry() const {
    // A cast to a reference throws std::bad_cast when another machine is open.
    return dynamic_cast<GameLightCherryLayer&>(machine());
}

std::string LightCherryScreenTest::winLayerAmount() const {
    eng::Node* layer = levelBg().getChildByTag(GameLightCherryLayer::kStageLayoutTag);
    eng::Node* holder = layer ? layer->getChildByTag(1) : nullptr;
    auto* label = holder ? dynamic_cast<eng::Label*>(holder->getChildByTag(101)) : nullptr;
    return label ? label->getString() : "";
}

std::string LightCherryScreenTest::meterText(int tag) const {
    eng::Label* label = cherry().getMeterLabel(tag);
    return label ? label->getString() : "(no label)";
}

} // namespace slot::test
