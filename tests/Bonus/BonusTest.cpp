/*
 * Sets up and takes down the ground of a standalone screen: the store opens before the shared
 * record is purged, so that the record is next built on the scratch store, and the destructor
 * closes the store last.
 */
#include "tests/Bonus/BonusTest.h"

#include "Classes/Platform/AudioManager.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>

namespace slot::test {

BonusTest::BonusTest(eng::Size window) : harness(window) {
    const std::string folder = harness.makeTempDir();
    eng::UserDefault::openShared(folder + std::string(eng::UserDefault::kFileName));
    DataCenter::purgeShared();
    AudioManager::getInstance()->reset();
    const std::string assets = EngineHarness::assetDir() + "/hd/";
    eng::FileUtils::getInstance().setSearchPaths({folder, assets + "base", assets + "effect"});
    scene = harness.runScene();
}

BonusTest::~BonusTest() {
    harness.runScene(); // the screens leave before the record and the store go
    // The table is a global, so a test's change to it would otherwise reach the next test.
    g_bonus12 = storedBonusTable_;
    DataCenter::purgeShared();
    eng::UserDefault::closeShared();
}

int BonusTest::soundCount(const std::string& key) {
    const std::vector<std::string> played = harness.audio().playedEffects();
    return static_cast<int>(std::count(played.begin(), played.end(), key + ".mp3"));
}

} // namespace slot::test
