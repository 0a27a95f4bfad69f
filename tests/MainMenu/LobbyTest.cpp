/*
 * Builds and takes down the world each lobby test runs in, and gives the tests their way into the
 * lobby. The constructor points files and storage at a new folder, installs the recording ad
 * provider and host, and resets the globals that outlive a lobby. openLobby then keeps the lobby's
 * pointer, which carousel() and bar() follow, so those two work only between openLobby and
 * leaveLobby.
 */
#include "tests/MainMenu/LobbyTest.h"

#include "Classes/MainMenu/GameApp.h"
#include "Classes/MainMenu/MainMenuScene.h"
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "Classes/MainMenu/MainMenuSceneScrollLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Platform/ChartboostX.h"
#include "Classes/Platform/Host.h"
#include "Classes/Store/GameUI.h"
#include "Classes/Store/PiggyBank.h"
#include "Classes/Store/SaleFirstPurchase.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/files/FileUtils.h"
#include "engine/script/SceneQuery.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItem.h"

namespace slot::test {

LobbyTest::LobbyTest(eng::Size windowPixels) : harness(windowPixels) {
    dataDir = harness.makeTempDir();
    eng::FileUtils& files = eng::FileUtils::getInstance();
    files.setResourceRoot(EngineHarness::assetDir());
    files.setWritablePath(dataDir);
    std::vector<std::string> paths;
    for (const GFXSet& set : GameApp::resourceSets()) {
        paths.push_back(set.directory);
    }
    files.setSearchPaths(paths);
    // The old record goes before the store is opened in the new folder, so the test's record does
    // not carry over values from an earlier test.
    DataCenter::purgeShared();
    eng::UserDefault::openShared(dataDir + std::string(eng::UserDefault::kFileName));
    AudioManager::getInstance()->reset();
    // The installer takes ownership; `ads` only borrows the object, and so does `host` below. Both
    // end when the destructor installs null.
    ads = static_cast<RecordingAdProvider*>(installAdProvider(std::make_unique<RecordingAdProvider>()));
    host = static_cast<RecordingHost*>(installHost(std::make_unique<RecordingHost>()));
    GameUI::setResult();
    GameUI::connectToHost();
    // Cleared after GameUI has connected, so that the requests a test compares are its own.
    host->clear();
    g_rSaveOffX = 0;
    g_isRewardReady = -1;
}

LobbyTest::~LobbyTest() {
    // The director is reset first, while the record, the ad provider and the host are still there
    // for whatever the scene does on its way out.
    eng::Director::getInstance()->reset();
    DataCenter::purgeShared();
    ChartboostX::purgeChartboostX();
    installAdProvider(nullptr);
    installHost(nullptr);
    GameUI::setResult();
}

MainMenuScene* LobbyTest::openLobby() {
    eng::Scene* scene = MainMenuScene::createScene();
    lobby_ = dynamic_cast<MainMenuScene*>(scene->getChildren().front());
    harness.runScene(scene);
    EXPECT_NE(lobby_->getCarousel(), nullptr);
    EXPECT_NE(lobby_->getBar(), nullptr);
    return lobby_;
}

void LobbyTest::closeEntryOffers() {
    harness.advance(0.5);
    // In whichever lobby is on the screen: one the loading screen opened, too.
    const auto closeButton = [](int tag, const auto& isPopup) -> eng::Node* {
        // The outer walk finds the pop-up and the inner one looks for the tag inside it alone, so
        // an equal tag elsewhere cannot match. Returning !found ends both walks at the first hit.
        eng::Node* found = nullptr;
        eng::forEachShownNode(*shownScene(), [&](eng::Node& popup) {
            if (isPopup(&popup)) {
                eng::forEachShownNode(popup, [&](eng::Node& node) {
                    found = dynamic_cast<eng::MenuItem*>(&node) && node.getTag() == tag ? &node : found;
                    return !found;
                });
            }
            return !found;
        });
        return found;
    };
    if (eng::Node* close = closeButton(SaleFirstPurchase::kCloseTag, [](eng::Node* n) {
            return dynamic_cast<SaleFirstPurchase*>(n) != nullptr;
        })) {
        harness.tapNode(close);
    }
    // Looked up only after the sale offer's close button was tapped, because that tap is what
    // opens the piggy bank. With no such pop-up the result is null and nothing is tapped.
    if (eng::Node* close = closeButton(PiggyBank::kCloseTag,
                                       [](eng::Node* n) { return dynamic_cast<PiggyBank*>(n) != nullptr; })) {
        harness.tapNode(close);
    }
}

void LobbyTest::leaveLobby() {
    harness.runScene();
    // The old lobby must not be reached through this pointer once its scene is replaced.
    lobby_ = nullptr;
}

MainMenuSceneScrollLayer& LobbyTest::carousel() {
    return *lobby_->getCarousel();
}

MainMenuSceneFixLayer& LobbyTest::bar() {
    return *lobby_->getBar();
}

eng::Scene* LobbyTest::shownScene() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // During a fade the running scene is the transition itself, so the scene coming in has to be
    // asked of it.
    if (auto* transition = dynamic_cast<eng::TransitionScene*>(scene)) {
        return transition->getInScene();
    }
    return scene;
}

} // namespace slot::test
