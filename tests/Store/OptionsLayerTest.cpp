// The options pop-up from the real lobby: the music and sound switches (kept across a restart), the
// buttons refused while a purchase is pending, and the place of the further settings.

#include "Classes/Store/OptionsLayer.h"
#include "Classes/MainMenu/GameApp.h"
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Sprite.h"
#include "engine/script/SceneQuery.h"
#include "tests/Store/StoreTest.h"

namespace slot::test {
namespace {

using AudioCall = eng::RecordingAudioPlayer::Call;

class OptionsLayerTest : public StoreTest {
protected:
    // The panel's maker is static and would outlive the test; a later test that expects no such
    // button would then find one.
    ~OptionsLayerTest() override { OptionsLayer::setMoreSettings(nullptr); }

    // Uses EXPECT because gtest's ASSERT macros work only in functions returning void. The result
    // may therefore be null, and each test asserts on it. The recorded sounds are cleared so that
    // the click which opened the options is not counted.
    OptionsLayer* openOptions() {
        harness.tapNode(eng::findShownNode(bar(), "options"));
        OptionsLayer* options = find<OptionsLayer>();
        EXPECT_NE(options, nullptr);
        harness.audio().clear();
        return options;
    }
    int clicks() {
        int count = 0;
        for (const std::string& file : harness.audio().playedEffects()) {
            // The comparison adds 1 for a match and 0 otherwise.
            count += file == "sound_slots_click.mp3";
        }
        return count;
    }
    // A missing node counts as not shown, so the checks hold whether a mark is hidden or was never
    // made.
    static bool shown(eng::Node* node) { return node && node->isVisible(); }
};

TEST_F(OptionsLayerTest, MusicOffAndOnAgainRestartsTheLobbyMusicFromItsBeginning) {
    openQuietLobby();
    OptionsLayer* options = openOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(shown(options->getMusicOffMark()));

    tapItem(options, OptionsLayer::kMusicTag);
    EXPECT_FALSE(AudioManager::isMusicOn);
    EXPECT_TRUE(shown(options->getMusicOffMark()));
    EXPECT_FALSE(harness.audio().isBackgroundMusicPlaying());

    // Drops what was recorded so far, so that playedMusic below holds only what the second tap
    // starts.
    harness.audio().clear();
    tapItem(options, OptionsLayer::kMusicTag);
    EXPECT_TRUE(AudioManager::isMusicOn);
    EXPECT_FALSE(shown(options->getMusicOffMark()));
    EXPECT_EQ(harness.audio().playedMusic(), std::vector<std::string>{"sound_map_bgm1.mp3"});
}

// Whether a tap clicks depends on the switch as it stood before the tap: on gives one click while
// turning off, off gives silence while turning on.
TEST_F(OptionsLayerTest, TheSoundSwitchClicksWhenTurnedOffAndNotWhenTurnedOn) {
    openQuietLobby();
    OptionsLayer* options = openOptions();
    ASSERT_NE(options, nullptr);
    tapItem(options, OptionsLayer::kSoundTag);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(AudioManager::isSoundOn);
    EXPECT_TRUE(shown(options->getSoundOffMark()));
    harness.audio().clear();
    tapItem(options, OptionsLayer::kSoundTag);
    EXPECT_EQ(clicks(), 0);
    EXPECT_TRUE(AudioManager::isSoundOn);
    EXPECT_FALSE(shown(options->getSoundOffMark()));
}

TEST_F(OptionsLayerTest, SwitchesTurnedOffStayOffAfterARestart) {
    openQuietLobby();
    OptionsLayer* options = openOptions();
    ASSERT_NE(options, nullptr);
    tapItem(options, OptionsLayer::kMusicTag);
    tapItem(options, OptionsLayer::kSoundTag);

    // A new process: the switches start on, the record and the store are read afresh.
    leaveLobby();
    // The process is the same, so the audio singleton has to be put back by hand, and dropping the
    // record forces a fresh read. Without these two steps the switches would be off merely because
    // nobody had touched them since.
    AudioManager::getInstance()->reset();
    DataCenter::purgeShared();
    {
        GameApp app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }
    EXPECT_FALSE(AudioManager::isMusicOn);
    EXPECT_FALSE(AudioManager::isSoundOn);
    openQuietLobby();
    EXPECT_TRUE(harness.audio().playedMusic().empty()) << "the lobby stays silent";
    // The earlier pointer belonged to the lobby that was left, so the layer must be opened and
    // fetched again.
    options = openOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(shown(options->getMusicOffMark()));
    EXPECT_TRUE(shown(options->getSoundOffMark()));
    tapItem(options, OptionsLayer::kMusicTag);
    EXPECT_EQ(harness.audio().playedMusic(), std::vector<std::string>{"sound_map_bgm1.mp3"})
        << "switched on again, the lobby's music starts";
}

TEST_F(OptionsLayerTest, WhileAPurchaseIsPendingEveryButtonIsRefusedCloseIncluded) {
    openQuietLobby();
    OptionsLayer* options = openOptions();
    ASSERT_NE(options, nullptr);
    GameUI::buyFeature(10);
    // Removes the purchase's own request, so that the empty list checked below speaks for the taps
    // alone.
    host->clear();
    for (int tag : {OptionsLayer::kMusicTag, OptionsLayer::kSoundTag, OptionsLayer::kRateTag,
                    OptionsLayer::kEmailTag, OptionsLayer::kFacebookTag, OptionsLayer::kCloseTag}) {
        SCOPED_TRACE(tag);
        tapItem(options, tag);
    }
    EXPECT_EQ(clicks(), 0);
    EXPECT_TRUE(host->requests().empty());
    EXPECT_TRUE(AudioManager::isMusicOn);
    EXPECT_TRUE(AudioManager::isSoundOn);
    // The same layer is still there, so the close button was refused like the others.
    EXPECT_EQ(find<OptionsLayer>(), options);

    // Kind 0 is a declined purchase: it ends the pending state and credits nothing. The same
    // buttons then reach the host in the order they are tapped.
    HostBridge::provideSuccess(0, 0);
    tapItem(options, OptionsLayer::kRateTag);
    tapItem(options, OptionsLayer::kEmailTag);
    tapItem(options, OptionsLayer::kFacebookTag);
    EXPECT_EQ(host->requests(), (std::vector<Request>{{Request::Kind::RateApp},
                                                      {Request::Kind::ContactEmail},
                                                      {Request::Kind::GetFacebook, 11, 0, ""}}));
    tapItem(options, OptionsLayer::kCloseTag);
    EXPECT_EQ(find<OptionsLayer>(), nullptr);
    EXPECT_FALSE(record().popupOpen);
}

TEST_F(OptionsLayerTest, MoreSettingsShowsOnlyWhenThereIsAPanelToOpen) {
    openQuietLobby();
    OptionsLayer* options = openOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(itemWithTag(options, OptionsLayer::kMoreSettingsTag), nullptr);
    // The options are closed and opened again once a maker is set, so the button is looked for on
    // a new layer and not on the one built without it.
    tapItem(options, OptionsLayer::kCloseTag);

    OptionsLayer::setMoreSettings([] {
        auto* panel = eng::LayerColor::create({0, 0, 0, 255});
        panel->setName("more_settings_panel");
        return panel;
    });
    options = openOptions();
    ASSERT_NE(options, nullptr);
    tapItem(options, OptionsLayer::kMoreSettingsTag);
    eng::Node* panel = eng::findShownNode(bar(), "more_settings_panel");
    ASSERT_NE(panel, nullptr);
    // The panel must lie above the options it was opened from, or they would cover it.
    EXPECT_GT(panel->getLocalZOrder(), options->getLocalZOrder());
}

} // namespace
} // namespace slot::test
