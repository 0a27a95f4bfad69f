/*
 * Sets up and clears the shared state behind each machine-screen test: the store, the player
 * record, the layout and font caches and the machine layer link. These outlive a single test, so
 * both ends reset them.
 */
#include "tests/GameUi/GameUiTest.h"
#include "tests/Data/Balances.h"

#include "Classes/Game/MachineLayerLink.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/storage/UserDefault.h"

#include <fstream>

namespace slot::test {

GameUiTest::GameUiTest() {
    folder = harness.makeTempDir();
    eng::UserDefault::openShared(folder + std::string(eng::UserDefault::kFileName));
    DataCenter::purgeShared();
    AudioManager::getInstance()->reset();
    eng::LayoutReader::purgeCache();
    eng::BitmapFont::purgeCache();

    const std::string assets = EngineHarness::assetDir() + "/hd/";
    eng::FileUtils::getInstance().setSearchPaths(
        {folder, assets + "base", assets + "effect", assets + "Level_GoldenDragon_v2"});

    MachineLayerLink::install({
        [this](eng::Ref* sender) { buttonsPressed.push_back(sender); },
        [this](std::int64_t amount) { coinLabelUpdates.push_back(amount); },
        [this] { ++miniGameCloses; },
    });
    scene = harness.runScene();
}

GameUiTest::~GameUiTest() {
    // The installed callbacks capture this fixture, so they must go before its members do.
    MachineLayerLink::reset();
    eng::LayoutReader::purgeCache();
    eng::BitmapFont::purgeCache();
    DataCenter::purgeShared();
    eng::UserDefault::closeShared();
}

// A test must call this before making the piece that loads the layout.
void GameUiTest::writeLayout(const std::string& name, const std::string& json) {
    std::ofstream(folder + name + ".layout.json") << json;
    eng::LayoutReader::purgeCache(); // the reader keeps what it parsed by file name
}

} // namespace slot::test
