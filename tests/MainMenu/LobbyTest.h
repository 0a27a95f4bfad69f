#pragma once
// LobbyTest: the ground the start-up and lobby tests stand on. A fresh headless engine at a window size;
// the game's search paths over the generated assets, with the writable path (and the player record's
// store) in a scratch folder; a calendar clock standing still at a known moment; a recording ad SDK and
// a recording host, with no purchase pending.
// The lobby opens straight away (openLobby), without the loading screen in front of it.

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/WallClock.h"
#include "Classes/Platform/RecordingAdProvider.h"
#include "Classes/Platform/RecordingHost.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace eng {
class Node;
class Scene;
} // namespace eng

class MainMenuScene;
class MainMenuSceneFixLayer;
class MainMenuSceneScrollLayer;

namespace slot::test {

class LobbyTest : public ::testing::Test {
protected:
    // Tuesday 14 November 2023, 22:13:20 UTC; the clock's zone is UTC.
    static constexpr std::int64_t kNow = 1700000000;
    static constexpr std::int64_t kDay = 24 * 3600;

    explicit LobbyTest(eng::Size windowPixels = {1136, 640});
    ~LobbyTest() override;

    static DataCenter& record() { return *DataCenter::shared(); }
    // A lobby scene run at once, one frame stepped. Null parts fail the test.
    MainMenuScene* openLobby();
    // Lets the sale offer the lobby shows on entry (today's daily bonus taken) come, and closes it and
    // the piggy bank that closing it opens, with their close buttons.
    void closeEntryOffers();
    // An empty scene in place of the lobby (the lobby leaves the screen).
    void leaveLobby();
    MainMenuSceneScrollLayer& carousel();
    MainMenuSceneFixLayer& bar();
    // The running scene, or the one fading in during a transition.
    static eng::Scene* shownScene();

    EngineHarness harness;
    ScopedManualWallClock clock{kNow};
    std::string dataDir;
    RecordingAdProvider* ads = nullptr; // installed for the test
    RecordingHost* host = nullptr;      // installed for the test, its answers heard by GameUI

private:
    MainMenuScene* lobby_ = nullptr;
};

} // namespace slot::test
