#pragma once
// BonusTest: the ground the bonus games and the daily bonus are tested on. A fresh headless engine with
// a running scene, a player record on a store in a scratch folder, the generated assets on the search
// paths, a scripted random source (every draw must be scripted), a pinned calendar clock, the bonus
// wheel's table as stored (the bonus wheel screen patches it), and a LevelBgLayer standing in for the
// machine screen's pop-up layer, with the machine layer's calls recorded.

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/WallClock.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Other/PrizeTables.h"
#include "Classes/Rules/ScriptedSource.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace slot::test {

class BonusTest : public ::testing::Test {
protected:
    // 12:00 UTC on 1 March 2024.
    static constexpr std::int64_t kNoon = 1709294400;

    explicit BonusTest(eng::Size window = {1136, 640});
    ~BonusTest() override;

    static DataCenter& record() { return *DataCenter::shared(); }
    // Effects played since the test began (or since audio().clear()), without the folder and extension.
    std::vector<std::string> sounds();
    int soundCount(const std::string& key);
    // The first shown node under the scene called `name` (its name, member name or class), or null.
    eng::Node* find(const std::string& name) const;
    // The first node of type T under `root` (the scene when null).
    template <class T> T* findOf(eng::Node* root = nullptr) const;
    // Adds a bonus game to the pop-up layer the way the machine does (depth 1000, tag 1001): anchored at
    // its middle in the middle of the screen (the card and chest games), or at its corner in the
    // screen's corner (the bonus wheel).
    void openOnMachine(eng::Node* game, eng::Vec2 anchor = {0.5f, 0.5f});
    // Adds a node to the scene at `at` and lets it enter. Returns it.
    template <class T> T* show(T* node, eng::Vec2 at = {568, 300});

    EngineHarness harness;
    rnd::ScriptedSource random;
    ScopedManualWallClock clock{kNoon};
    NotificationSpy spy;
    eng::Scene* scene = nullptr;
    LevelBgLayer* machine = nullptr;

    std::vector<std::int64_t> coinLabelUpdates;
    int miniGameCloses = 0;

private:
    rnd::ScopedSource randomInstalled_{random};
    std::array<int, 12> storedBonusTable_ = g_bonus12;
};

template <class T> T* BonusTest::show(T* node, eng::Vec2 at) {
    EXPECT_NE(node, nullptr);
    if (node) {
        node->setPosition(at);
        scene->addChild(node);
        harness.step();
    }
    return node;
}

template <class T> T* BonusTest::findOf(eng::Node* root) const {
    eng::Node* start = root ? root : scene;
    if (auto* hit = dynamic_cast<T*>(start)) {
        return hit;
    }
    for (eng::Node* child : start->getChildren()) {
        if (T* hit = findOf<T>(child)) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace slot::test
