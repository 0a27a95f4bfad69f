/*
 * Builds and takes down the global state that a bonus test runs on. The constructor swaps in a
 * scratch store, a fresh player record, the asset paths and recording machine hooks before it
 * starts the scene, and the destructor undoes the shared parts. In between, the helpers put a game
 * on screen and read back what the harness recorded.
 */
#include "tests/Other/BonusTest.h"

#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Game/MachineLayerLink.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/core/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/script/SceneQuery.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>
#include <filesystem>

namespace slot::test {

BonusTest::BonusTest(eng::Size window) : harness(window) {
    // The new store has to be open before the old record is purged, so that the next record()
    // reads from the scratch folder.
    const std::string folder = harness.makeTempDir();
    eng::UserDefault::openShared(folder + std::string(eng::UserDefault::kFileName));
    DataCenter::purgeShared();
    AudioManager::getInstance()->reset();
    const std::string assets = EngineHarness::assetDir() + "/hd/";
    eng::FileUtils::getInstance().setSearchPaths({assets + "base", assets + "effect"});
    // These hooks capture this, which is why the destructor resets the link before the fixture is
    // gone.
    MachineLayerLink::install({
        nullptr,
        [this](std::int64_t coins) {
            coinLabelUpdates.push_back(coins);
            record().coins = coins;
        },
        [this] { ++miniGameCloses; },
    });
    // Artwork of the machine screen that other screens bring; the pieces work without it.
    for (const char* layout : {"YouWon", "GameMainUp", "GameMainDown"}) {
        harness.log().silence(layout);
    }
    scene = harness.runScene();
    machine = LevelBgLayer::create();
    scene->addChild(machine);
    harness.step();
}

BonusTest::~BonusTest() {
    g_bonus12 = storedBonusTable_;
    MachineLayerLink::reset();
    DataCenter::purgeShared();
    eng::UserDefault::closeShared();
}

std::vector<std::string> BonusTest::sounds() {
    std::vector<std::string> keys;
    // stem() drops folder and extension, so a path ending in sound_double_fail.mp3 counts as
    // "sound_double_fail".
    for (const std::string& file : harness.audio().playedEffects()) {
        keys.push_back(std::filesystem::path(file).stem().string());
    }
    return keys;
}

int BonusTest::soundCount(const std::string& key) {
    const std::vector<std::string> played = sounds();
    return static_cast<int>(std::count(played.begin(), played.end(), key));
}

eng::Node* BonusTest::find(const std::string& name) const {
    return eng::findShownNode(*scene, name);
}

void BonusTest::openOnMachine(eng::Node* game, eng::Vec2 anchor) {
    ASSERT_NE(game, nullptr);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    game->setAnchorPoint(anchor);
    // In the 1136 × 640 window the default anchor gives (568, 320), and {0, 0} gives the corner.
    game->setPosition(visible.width * anchor.x, visible.height * anchor.y);
    machine->addChild(game, 1000, 1001);
    harness.step();
}

} // namespace slot::test
