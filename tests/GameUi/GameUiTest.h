#pragma once
// GameUiTest: the ground every machine-screen piece is tested on. A fresh headless engine with a
// running scene; a player record on a store in a scratch folder; the search paths of a machine screen
// (the scratch folder first, so a test's own layouts stand in for the generated ones, then the
// generated assets); and the machine layer's calls (button presses, coin pay-outs, mini-game ends)
// recorded instead of sent to a machine layer.

#include "Classes/Data/DataCenter.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Node;
class Ref;
class Scene;
} // namespace eng

namespace slot::test {

class GameUiTest : public ::testing::Test {
protected:
    GameUiTest();
    ~GameUiTest() override;

    // Writes `<name>.layout.json` into the scratch folder (replacing any earlier one).
    void writeLayout(const std::string& name, const std::string& json);
    static DataCenter& record() { return *DataCenter::shared(); }
    // The effects played since the test began (or since audio().clear()), by file name.
    std::vector<std::string> sounds() { return harness.audio().playedEffects(); }

    EngineHarness harness;
    std::string folder;
    eng::Scene* scene = nullptr;

    // What the pieces asked of the machine layer.
    std::vector<eng::Ref*> buttonsPressed;
    std::vector<std::int64_t> coinLabelUpdates; // what the pop-ups asked the bar to count in
    int miniGameCloses = 0;
};

} // namespace slot::test
