#pragma once
// BonusTest: the ground of the screens that stand on their own (the prize wheels, the bonus wheel in
// lobby mode, the daily bonus). A fresh headless engine with a running scene, a player record on a
// store in a scratch folder, the generated assets on the search paths, a scripted random source (every
// draw must be scripted), a calendar clock standing still, and the bonus wheel's table as stored.

#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/WallClock.h"
#include "Classes/Rules/ScriptedSource.h"
#include "engine/core/Scene.h"
#include "tests/Bonus/FindNode.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace slot::test {

class BonusTest : public ::testing::Test {
protected:
    // 12:00 UTC on 1 March 2024.
    static constexpr std::int64_t kNoon = 1709294400;

    explicit BonusTest(eng::Size window = {1136, 640});
    ~BonusTest() override;

    static DataCenter& record() { return *DataCenter::shared(); }
    int soundCount(const std::string& key);
    // The first node of type T in the running scene.
    template <class T> T* findOf() const { return slot::test::findOf<T>(scene); }
    // Adds a node to the scene at `at` and lets it enter. Returns it.
    template <class T> T* show(T* node, eng::Vec2 at = {568, 300});

    EngineHarness harness;
    rnd::ScriptedSource random;
    ScopedManualWallClock clock{kNoon};
    NotificationSpy spy;
    eng::Scene* scene = nullptr;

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

} // namespace slot::test
