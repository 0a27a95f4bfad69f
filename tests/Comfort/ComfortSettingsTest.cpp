// The comfort settings as the player sets them in their pop-up: each is kept in the store through a
// restart and changes what the machine screen shows or plays, at once and after the restart.

#include "Classes/Celebration/MegaWin.h"
#include "Classes/Comfort/ComfortLayout.h"
#include "Classes/Comfort/ComfortSettingsLayer.h"
#include "Classes/Game/AutoSpinSettingsLayer.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/script/SceneQuery.h"
#include "engine/ui/MenuItem.h"
#include "tests/Game/MachineTest.h"

#include <functional>

namespace slot::test {
namespace {

using Row = ComfortSettingsLayer::Row;

// Three lines of four "9": six bets, a big win with its coin fountain.
const Cells kSixBets{"9", "9", "9", "7", "4", "9", "9", "5", "5", "6", "1", "9", "5", "7", "4"};

// Opens the settings pop-up as a player would, changes a row and then reads the effect from the
// machine screen, the audio or the stored settings.
class ComfortSettingsTest : public MachineTest {
protected:
    // The frame stepped after opening lets the new layer come up before anything on it is tapped.
    ComfortSettingsLayer& openSettings() {
        ComfortSettingsLayer* layer = ComfortSettingsLayer::open();
        step();
        return *layer;
    }
    void tap(const eng::Node* button) {
        harness.tapNode(button);
        step();
    }
    // Taps button `index` of `row` `times` times, then DONE.
    void setInPopup(Row row, int index, int times = 1) {
        // The layer is used up to the confirm tap and not after it, since that tap closes the
        // pop-up.
        ComfortSettingsLayer& layer = openSettings();
        for (int i = 0; i < times; ++i) {
            tap(layer.getButtons(row).at(index));
        }
        tap(layer.getConfirmButton());
        // Holds only when the settings were opened straight from the machine. A test that opens
        // them over another pop-up has to tap the button itself.
        EXPECT_FALSE(record().popupOpen);
    }
    // Whatever a test finds after this has come through the store. Nodes looked up earlier belong
    // to the old screen and must be looked up again.
    void restart() {
        killAndRelaunch();
        reopenMachine();
    }
    // Particles anywhere on the screen.
    int particles() {
        int count = 0;
        // Walks the whole running scene and not just the machine, so a fountain behind a pop-up
        // counts as well.
        eng::forEachShownNode(*eng::Director::getInstance()->getRunningScene(), [&](eng::Node& node) {
            if (auto* system = dynamic_cast<eng::ParticleSystem*>(&node)) {
                count += system->getParticleCount();
            }
            return true;
        });
        return count;
    }
    struct Effects {
        int coins = 0;     // the most coins in flight at once
        int particles = 0; // the most particles at once
        int bigWinShown = 0;
    };
    // Taps the spin and watches the screen for eight seconds, frame by frame.
    Effects spinAndWatch() {
        Effects seen;
        tapSpin();
        // 480 frames at 60 a second.
        for (int frame = 0; frame < 60 * 8; ++frame) {
            step();
            // Peaks are kept instead of sums, so a burst that has gone again by the end is still
            // seen, and zero means that no frame showed one.
            seen.coins = std::max(seen.coins, coinsInFlight());
            seen.particles = std::max(seen.particles, particles());
            seen.bigWinShown = std::max(seen.bigWinShown, popupCount<MegaWin>());
        }
        return seen;
    }
    float coinLabelScale() const { return levelBg().getTopUI()->getCoinLabel()->getScale(); }
    float spinButtonX() const {
        return levelBg().getChildByTag(GameMainLayer::kSpinButtonTag)->getPositionX();
    }
    eng::Node* betButton(int tag) const {
        eng::Node* menu = eng::findShownNode(*levelBg().getBottomUI(), "menuBottom");
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    ComfortSettingsTest() { preferGeneratedArt = true; } // the real bars, as the player sees them
    float screenWidth() const { return eng::Director::getInstance()->getWinSize().width; }
};

TEST_F(ComfortSettingsTest, VolumesAreSetApartAndKept) {
    openMachine();
    // Button 0 lowers the volume by a tenth a tap: three taps lead from 100% to 70%, and six taps
    // on the effects to 40%. Different numbers for the two rows would show up a mix-up between
    // them.
    setInPopup(ComfortSettingsLayer::kMusic, 0, 3);   // 70%
    setInPopup(ComfortSettingsLayer::kEffects, 0, 6); // 40%
    EXPECT_FLOAT_EQ(harness.audio().getBackgroundMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(harness.audio().getEffectsVolume(), 0.4f);
    EXPECT_EQ(openSettings().getVolumeText(ComfortSettingsLayer::kMusic), "70%");

    restart();
    ComfortSettings::load().applyVolumes(); // as the app does at launch
    EXPECT_FLOAT_EQ(AudioManager::getInstance()->getMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(harness.audio().getEffectsVolume(), 0.4f);
    EXPECT_EQ(openSettings().getVolumeText(ComfortSettingsLayer::kEffects), "40%");
}

TEST_F(ComfortSettingsTest, MusicBroughtUpFromSilenceStartsTheMachinesTrack) {
    // Saved before the machine opens, so the machine comes up silent from the start.
    ComfortSettings silent;
    silent.musicVolume = 0;
    silent.save();
    openMachine();
    // At volume zero the track is not even started, so turning the volume up has to start it as
    // well as make it louder.
    EXPECT_FALSE(AudioManager::getInstance()->isMusicStarted());
    setInPopup(ComfortSettingsLayer::kMusic, 1); // 10%
    EXPECT_TRUE(AudioManager::getInstance()->isMusicStarted());
    EXPECT_EQ(harness.audio().currentMusic(), "GoldenDragon_v2_freespin_bg.mp3");
    EXPECT_FLOAT_EQ(harness.audio().getBackgroundMusicVolume(), 0.1f);
}

TEST_F(ComfortSettingsTest, LargerAmountsGrowTheBarsAmountsAndStaySo) {
    openMachine();
    // The scales are taken before the change because the setting multiplies whatever scale the
    // bars gave their labels.
    const float coins = coinLabelScale();
    const float bet = levelBg().getBottomUI()->getBetLabel()->getScale();
    setInPopup(ComfortSettingsLayer::kLargerAmounts, 1);
    EXPECT_FLOAT_EQ(coinLabelScale(), coins * 1.3f);
    EXPECT_FLOAT_EQ(levelBg().getBottomUI()->getBetLabel()->getScale(), bet * 1.3f);
    // Compared with the bet label's scale, so the two labels must start out at the same size.
    EXPECT_FLOAT_EQ(levelBg().getBottomUI()->getLastWinLabel()->getScale(), bet * 1.3f);
    restart();
    // Still 1.3 times and not 1.69: the factor is applied once to the fresh bar, not on top of an
    // enlarged one.
    EXPECT_FLOAT_EQ(coinLabelScale(), coins * 1.3f);
    setInPopup(ComfortSettingsLayer::kLargerAmounts, 0);
    EXPECT_FLOAT_EQ(coinLabelScale(), coins) << "switched off, the amounts are as they were";
}

TEST_F(ComfortSettingsTest, LeftHandedLayoutMirrorsTheSpinAndBetControls) {
    openMachine();
    const float spinX = spinButtonX();
    const float betUpX = betButton(GameMainLayer::kBetUp)->getPositionX();
    // A button in the middle would be its own mirror image and the check below would prove
    // nothing, so it has to start on the right.
    ASSERT_GT(spinX, screenWidth() / 2);
    setInPopup(ComfortSettingsLayer::kLeftHanded, 1);
    // On a screen 1000 wide, a button at 900 would move to 100.
    EXPECT_NEAR(spinButtonX(), screenWidth() - spinX, 0.5f);
    // Bet down takes the mirror of bet up's place, so "-  bet  +" still reads from left to right.
    EXPECT_NEAR(betButton(GameMainLayer::kBetDown)->getPositionX(), LevelBgLayer::kDesignWidth - betUpX,
                0.5f);
    // Mirroring each button by itself would swap their order; this makes sure that down stays left
    // of up.
    EXPECT_LT(betButton(GameMainLayer::kBetDown)->getPositionX(),
              betButton(GameMainLayer::kBetUp)->getPositionX());
    const eng::Node* opener = eng::findShownNode(levelBg(), "auto_spin_settings");
    ASSERT_NE(opener, nullptr);
    // Uses the world rectangle, since the control's own position is relative to its parent.
    EXPECT_LT(eng::worldRectOf(*opener).center().x, screenWidth() / 2) << "the auto-spin control goes along";

    restart();
    EXPECT_NEAR(spinButtonX(), screenWidth() - spinX, 0.5f);
    // The mirrored buttons still work where they stand.
    const std::int64_t coins = record().getCoins();
    spinAndStop();
    EXPECT_LT(record().getCoins(), coins) << "the spin button spins on the left";
    // The bet step before the tap. Only a change is asked for below, not a direction.
    const int step = record().getBet();
    tap(betButton(GameMainLayer::kBetDown));
    EXPECT_NE(record().getBet(), step) << "the bet button answers on its mirrored side";
}

TEST_F(ComfortSettingsTest, ReducedMotionMakesNoCoinBurstNoParticlesAndFades) {
    openMachine(kSixBets);
    setInPopup(ComfortSettingsLayer::kReducedMotion, 1);
    const Effects seen = spinAndWatch();
    // Six bets of 30,000. Less motion must not alter what is paid.
    EXPECT_EQ(machine().getSpinWin(), 180000) << "the win itself is all there";
    EXPECT_EQ(seen.bigWinShown, 1) << "and its pop-up";
    EXPECT_EQ(seen.coins, 0) << "no coin burst";
    EXPECT_EQ(seen.particles, 0) << "no coin fountain behind the pop-up";

    restart();
    ASSERT_TRUE(ComfortSettings::load().reducedMotion);
    // Pop-ups fade in: the panel keeps its size while its opacity rises.
    ComfortSettingsLayer& panel = openSettings();
    // Read one frame after opening, while the fade is still under way.
    const float scale = panel.getPanel()->getScale();
    EXPECT_LT(panel.getPanel()->getOpacity(), 255);
    advance(0.1);
    EXPECT_FLOAT_EQ(panel.getPanel()->getScale(), scale);
    // By now 0.4 seconds have passed since that reading, enough for the fade to be complete.
    advance(0.3);
    EXPECT_EQ(panel.getPanel()->getOpacity(), 255);
}

// The counterpart of the test above with the same grid: it shows that the zeros there come from
// the setting and not from a win too small for coins.
TEST_F(ComfortSettingsTest, WithoutReducedMotionTheSameWinBurstsIntoCoins) {
    openMachine(kSixBets);
    const Effects seen = spinAndWatch();
    EXPECT_GT(seen.coins, 0);
    EXPECT_GT(seen.particles, 0);
    ComfortSettingsLayer& panel = openSettings();
    // Already opaque after the first frame, so without the setting the pop-up does not fade.
    EXPECT_EQ(panel.getPanel()->getOpacity(), 255);
    advance(0.1);
    EXPECT_NE(panel.getPanel()->getScale(), 1.0f) << "it bounces in";
}

TEST_F(ComfortSettingsTest, OpenedOverAnotherPopupItLeavesThatOneInCharge) {
    openMachine();
    record().popupOpen = true; // the options pop-up, say, from which the settings are opened
    ComfortSettingsLayer& layer = openSettings();
    tap(layer.getConfirmButton());
    EXPECT_TRUE(record().popupOpen) << "the machine stays locked under the options";
    const std::int64_t coins = record().getCoins();
    tapSpin();
    // A spin is paid from the coins, so an unchanged balance shows that the tap started none.
    EXPECT_EQ(record().getCoins(), coins);
}

TEST_F(ComfortSettingsTest, TheReminderIntervalIsKept) {
    openMachine();
    setInPopup(ComfortSettingsLayer::kReminder, 1); // 15 minutes
    restart();
    // Read from the store after the restart, so one tap in the pop-up was enough to keep the 15
    // minutes.
    EXPECT_EQ(ComfortSettings::load().reminderMinutes, 15);
}

} // namespace
} // namespace slot::test
