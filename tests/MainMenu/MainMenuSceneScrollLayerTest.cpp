/*
 * Checks the row of machine tiles in the lobby: where they sit and how they scale, how a finger
 * drags and flicks them, and what a tap on a tile does in each of its states. Each tile hangs in a
 * slot; the slots move, wrap round at the edges and are scaled by their place, and the tap
 * rectangles must follow them. Anything lying over the carousel would take the touches, so the
 * fixture marks the daily bonus as taken and closes the offers shown on entry. The scroll position
 * lives in a global, which is how it survives from one lobby to the next.
 */
#include "Classes/MainMenu/MainMenuSceneScrollLayer.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/MainMenu/NormalLevelLayer.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/script/SceneQuery.h"
#include "tests/MainMenu/LobbyTest.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace slot::test {
namespace {

// Themes are counted from 0 and slots from 1, so a theme starts in slot theme + 1: kCircus, 3, is
// in slot 4.
constexpr int kGoldenDragon = 0;
constexpr int kCircus = 3;
constexpr int kMeow = 4;

class MainMenuSceneScrollLayerTest : public LobbyTest {
protected:
    // Today's daily bonus taken: the one a fresh record opens would cover the carousel.
    MainMenuSceneScrollLayerTest() { record().setDailyTime(kNow - 60); }
    // The lobby with the sale offer shown on entry closed: it would cover the carousel too.
    MainMenuScene* openLobby() {
        // The qualified name is needed because this method hides the one in LobbyTest; a plain
        // openLobby() would call itself without end.
        MainMenuScene* lobby = LobbyTest::openLobby();
        closeEntryOffers();
        return lobby;
    }
    std::array<float, MainMenuSceneScrollLayer::kSlotCount> slotXs() {
        std::array<float, MainMenuSceneScrollLayer::kSlotCount> xs{};
        for (int k = 1; k <= MainMenuSceneScrollLayer::kSlotCount; ++k) {
            xs[static_cast<size_t>(k - 1)] = carousel().getSlot(k)->getPositionX();
        }
        return xs;
    }
    float slot1X() { return carousel().getSlot(1)->getPositionX(); }
    // Where slot k sits on the screen (the carousel is at the origin).
    eng::Vec2 slotPoint(int k) { return carousel().getSlot(k)->getPosition(); }
    // Counts the click sound alone, so other effects played by the lobby do not disturb the sum.
    int clicks() {
        const std::vector<std::string> played = harness.audio().playedEffects();
        return static_cast<int>(std::count(played.begin(), played.end(), "sound_slots_click.mp3"));
    }
    // The finger goes down at `from`, moves by each step in turn (one frame each) and lifts.
    void swipe(eng::Vec2 from, const std::vector<float>& steps) {
        harness.press(from);
        // The steps are relative and add up. With {6, 6, -8} the finger is at +6, +12 and +4 from
        // its start, and it lifts at +4.
        for (float dx : steps) {
            from.x += dx;
            harness.move(from);
        }
        harness.release(from);
    }
};

TEST_F(MainMenuSceneScrollLayerTest, TilesSitInTheirSlotsAndShrinkTowardsTheEdges) {
    openLobby();
    const float spacing = carousel().getSpacing();
    EXPECT_GT(spacing, 0);
    for (int theme = 0; theme < 8; ++theme) {
        NormalLevelLayer* tile = carousel().getTile(theme);
        ASSERT_NE(tile, nullptr) << theme;
        EXPECT_EQ(tile->getParent(), carousel().getSlot(theme + 1));
        EXPECT_EQ(tile->getTag(), MainMenuSceneScrollLayer::kTileTag);
        EXPECT_EQ(tile->getAnchorPoint(), eng::Vec2(0.5f, 0.2f));
        // The tile's own scale is fixed; the slot's scale comes on top of it. In the middle of the
        // screen, where the slot has 0.8, the tile is drawn at 0.8 * 0.8 = 0.64.
        EXPECT_FLOAT_EQ(tile->getScale(), 0.8f);
    }
    const struct {
        float x;
        float scale;
    } scales[] = {{0, 0.6f}, {284, 0.7f}, {568, 0.8f}, {852, 0.7f}, {1136, 0.6f}};
    // The scale falls evenly from 0.8 in the middle, x = 568, to 0.6 at either edge. At 852 the
    // distance is 284, half of the way, which takes off 0.1 and gives 0.7.
    for (const auto& s : scales) {
        EXPECT_NEAR(carousel().getScaleOfMachine(s.x), s.scale, 1e-6) << s.x;
    }
    // One frame runs first, so that the slots have been scaled for the places they are in now.
    harness.step();
    for (int k = 1; k <= 8; ++k) {
        eng::Node* slot = carousel().getSlot(k);
        EXPECT_FLOAT_EQ(slot->getScale(), carousel().getScaleOfMachine(slot->getPositionX())) << k;
    }
}

TEST_F(MainMenuSceneScrollLayerTest, AReleasedCarouselSlowsByOneAFrameAndStopsBelowTwo) {
    openLobby();
    const eng::Vec2 start = slotPoint(2);
    const float before = slot1X();
    harness.press(start);
    // 11 is the smallest whole step beyond the limit of 10, and it also becomes the speed the
    // carousel is released with.
    harness.move(start + eng::Vec2(11, 0));
    EXPECT_TRUE(carousel().isDragging());
    EXPECT_FLOAT_EQ(slot1X() - before, 11) << "a move of more than 10 points drags the carousel by it";
    harness.release(start + eng::Vec2(11, 0));
    // The first entry is the glide that happens within release() itself: the 11 points of the drag
    // are taken off, which leaves 10. The loop adds eleven more frames, so the list has twelve
    // entries.
    std::vector<float> glide{slot1X() - before - 11};
    for (int frame = 0; frame < 11; ++frame) {
        const float x = slot1X();
        harness.step();
        glide.push_back(slot1X() - x);
    }
    EXPECT_EQ(glide, (std::vector<float>{10, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0, 0}))
        << "velocity 5 goes 4, 3, 2, then stops: 2 stays 2, and 2 - 1 = 1 becomes 0";
    EXPECT_EQ(carousel().getVelocity(), 0);
}

TEST_F(MainMenuSceneScrollLayerTest, AFastFlickIsCappedAtASixthOfTheSpacingAFrame) {
    openLobby();
    // Both the drag and the speed kept from it are held to this limit. If the spacing were 300,
    // the limit would be 50, and a flick of -200 would move the slots by -50 and then glide by
    // -49.
    const float limit = carousel().getSpacing() / 6;
    const float before = slot1X();
    swipe(slotPoint(3), {-200});
    EXPECT_FLOAT_EQ(carousel().getVelocity(), -(limit - 1)) << "one frame of glide after the lift";
    EXPECT_FLOAT_EQ(slot1X() - before, -limit - (limit - 1));
}

TEST_F(MainMenuSceneScrollLayerTest, ATapOpensAMachineButADragNeverDoes) {
    // Starts from another machine's name, so that the name read after the tap can only have come
    // from the tap.
    record().setThemeName("Richbaby");
    openLobby();
    harness.step();
    const eng::Vec2 goldenDragon = slotPoint(kGoldenDragon + 1);

    swipe(goldenDragon, {15});
    // A full second lets the glide run out before the tile's place is read again, and gives a
    // wrongly opened loading screen time to appear.
    harness.advance(1);
    EXPECT_EQ(clicks(), 0) << "a swipe of more than 10 points in one move is a drag";
    EXPECT_EQ(shownScene()->getName(), "MainMenuScene");

    // Slow fingers: every move stays within 10 points, so the carousel stays put and the lift is a tap.
    const eng::Vec2 tile = slotPoint(kGoldenDragon + 1);
    const float x = slot1X();
    // The limit applies to each move and not to the way covered: after two moves the finger is 12
    // points from its start, yet no single move exceeded 10.
    swipe(tile, {6, 6, -8});
    EXPECT_FLOAT_EQ(slot1X(), x);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(record().selectedThemeIndex, kGoldenDragon);
    EXPECT_EQ(record().getThemeName(), "GoldenDragon_v2");
    harness.step();
    eng::Scene* next = shownScene();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getName(), "LoadingLayer");
    auto* loading = dynamic_cast<LoadingLayer*>(next->getChildren().front());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingLayer::kMachine);
}

// Whatever state a tile is in, what it shows (the plate's label, the lock with its level, the ring)
// never overlaps.
TEST_F(MainMenuSceneScrollLayerTest, RingLockAndLabelNeverSitOnTopOfEachOther) {
    constexpr int kPharaoh = 5;                                  // locked, not on the device
    record().setLevelDownload(kCircus, DataCenter::kDownloaded); // locked, on the device
    record().setLevelDownload(kMeow, DataCenter::kDownloading);  // locked, coming
    openLobby();
    // The tiles take on their states at the carousel's refresh, so one refresh must pass before
    // they are measured.
    harness.advance(MainMenuSceneScrollLayer::kRefreshSeconds);
    for (int theme : {kCircus, kMeow, kPharaoh}) {
        SCOPED_TRACE(theme);
        NormalLevelLayer& tile = *carousel().getTile(theme);
        std::vector<eng::Rect> shown;
        // An empty label can be visible and still draw nothing, so it is left out.
        if (eng::isShown(*tile.getLevelLabel()) && !tile.getLevelLabel()->getString().empty()) {
            shown.push_back(eng::worldRectOf(*tile.getLevelLabel()));
        }
        if (eng::isShown(*tile.getLock())) {
            const eng::Rect lock = eng::worldRectOf(*tile.getLock());
            const eng::Rect level = eng::worldRectOf(*tile.getLockLabel());
            // The lock and its level text belong together and may touch, so they are joined into
            // one rectangle around both. Only overlaps with the other parts count.
            const float minX = std::min(lock.minX(), level.minX()),
                        minY = std::min(lock.minY(), level.minY());
            shown.push_back({minX, minY, std::max(lock.maxX(), level.maxX()) - minX,
                             std::max(lock.maxY(), level.maxY()) - minY});
        }
        if (eng::isShown(*tile.getProgressRing())) {
            shown.push_back(eng::worldRectOf(*tile.getProgressRing()));
        }
        // With nothing collected the loops below would compare nothing and the test would pass for
        // no reason.
        EXPECT_FALSE(shown.empty());
        for (size_t a = 0; a < shown.size(); ++a) {
            // Starting at a + 1 compares each pair once and no part with itself.
            for (size_t b = a + 1; b < shown.size(); ++b) {
                EXPECT_FALSE(shown[a].intersectsRect(shown[b])) << "parts " << a << " and " << b;
            }
        }
    }
}

TEST_F(MainMenuSceneScrollLayerTest, TheWholePosterAsShownTakesTheTap) {
    openLobby();
    harness.step();
    // Theme 1, the neighbour of Golden Dragon. Its rectangle is taken in screen coordinates, with
    // the scales of slot and tile included.
    const eng::Rect poster = eng::worldRectOf(*carousel().getTile(kGoldenDragon + 1));
    // The y axis points up, so minY is the poster's lower edge and 20 less is below it. This tap
    // comes first, as a hit would leave the lobby.
    harness.tap({poster.midX(), poster.minY() - 20});
    EXPECT_EQ(clicks(), 0) << "below the poster is no tile";
    // Just inside the top, where the machine's name is.
    harness.tap({poster.midX(), poster.maxY() - 4});
    EXPECT_EQ(record().selectedThemeIndex, kGoldenDragon + 1);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(MainMenuSceneScrollLayerTest, TouchesAreIgnoredWhileAPopupIsOpen) {
    openLobby();
    // The flag is set with no pop-up on the screen, so nothing else is in the way of the touches:
    // the carousel itself has to ignore them.
    record().popupOpen = true;
    const float x = slot1X();
    swipe(slotPoint(2), {40});
    harness.tap(slotPoint(1));
    // If the swipe had left any speed behind, the carousel would move in this half second.
    harness.advance(0.5);
    EXPECT_FLOAT_EQ(slot1X(), x);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(MainMenuSceneScrollLayerTest, SlotsWrapAroundAndTheScrollSurvivesLeavingTheLobby) {
    openLobby();
    // The length of the whole ring of slots. A slot that leaves on one side comes back on the
    // other, so all positions stay between 0 and this value.
    const float total = carousel().getSpacing() * MainMenuSceneScrollLayer::kSlotCount;
    // Drag left until slot 1 has passed the left edge and wrapped to the far end.
    const float startX = slot1X();
    eng::Vec2 finger(900, 300);
    harness.press(finger);
    // Dragging left only lowers slot 1's position until it wraps, so a value above startX means
    // that it has come round. The bound of 20 moves ends the loop if that does not happen.
    for (int i = 0; i < 20 && slot1X() <= startX; ++i) {
        finger.x -= 30;
        harness.move(finger);
    }
    harness.release(finger);
    // The glide has to end before the positions are noted, or they would no longer match the saved
    // offset.
    harness.advance(1);
    EXPECT_GT(slot1X(), total / 2) << "slot 1 went off the left edge and came round to the right";
    const std::array<float, 8> before = slotXs();
    for (float x : before) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, total);
    }
    // The offset is kept in a global, so it outlasts the carousel that is about to go.
    const float savedOffset = g_rSaveOffX;

    leaveLobby();
    openLobby();
    EXPECT_FLOAT_EQ(g_rSaveOffX, savedOffset);
    const std::array<float, 8> after = slotXs();
    for (size_t i = 0; i < after.size(); ++i) {
        // The new carousel must be built from the saved offset, wrapped slot included, and not
        // from the starting places.
        EXPECT_NEAR(after[i], before[i], 0.01) << "slot " << i + 1;
    }
    // And the tap rectangles follow the slots.
    harness.step();
    // The tile's rectangle on the screen is the reference; one edge in each direction is compared
    // with the rectangle used for taps.
    const eng::Rect shown = eng::worldRectOf(*carousel().getTile(0));
    EXPECT_NEAR(carousel().getTapRect(0).minX(), shown.minX(), 0.01);
    EXPECT_NEAR(carousel().getTapRect(0).maxY(), shown.maxY(), 0.01);
}

TEST_F(MainMenuSceneScrollLayerTest, TileStatesOfPlayableLockedAndDownloadingMachines) {
    record().setLevelDownload(kCircus, DataCenter::kDownloaded); // needs level 10; the player is on 1
    record().setLevelDownload(kMeow, DataCenter::kDownloading);
    openLobby();

    NormalLevelLayer& playable = *carousel().getTile(kGoldenDragon);
    EXPECT_FALSE(playable.getLock()->isVisible());
    EXPECT_EQ(playable.getLevelLabel()->getString(), "");
    EXPECT_FALSE(playable.getShade()->isVisible());

    NormalLevelLayer& locked = *carousel().getTile(kCircus);
    NormalLevelLayer& downloading = *carousel().getTile(kMeow);
    // At every refresh the locked tile says which level opens it; the downloading one (locked too)
    // shows its ring in the lock's place.
    for (int refresh = 0; refresh < 3; ++refresh) {
        // Looked at after each of three refreshes, so that a tile changing back and forth between
        // states would be caught too.
        harness.advance(MainMenuSceneScrollLayer::kRefreshSeconds);
        EXPECT_TRUE(eng::isShown(*locked.getLock()));
        EXPECT_TRUE(eng::isShown(*locked.getLockLabel()));
        EXPECT_EQ(locked.getLockLabel()->getString(), "LEVEL 10");
        EXPECT_EQ(locked.getLevelLabel()->getString(), "");
        EXPECT_FALSE(locked.getShade()->isVisible());
        EXPECT_FALSE(locked.getProgressRing()->isVisible());

        EXPECT_TRUE(downloading.getShade()->isVisible());
        EXPECT_EQ(downloading.getLevelLabel()->getString(), "Download");
        EXPECT_TRUE(downloading.getProgressRing()->isVisible());
        EXPECT_TRUE(downloading.getPercentLabel()->isVisible());
        // The machine is locked as well, but the ring takes the lock's place, so the lock must
        // stay hidden while the download runs.
        EXPECT_FALSE(downloading.getLock()->isVisible());
    }

    // Reaching the machine's level opens it at the next refresh.
    record().setLevel(9);
    // The record counts from 0, so 9 is the player's level 10, just what this machine asks for.
    // The tile learns of it at the refresh, not when the record changes.
    harness.advance(MainMenuSceneScrollLayer::kRefreshSeconds);
    EXPECT_FALSE(locked.getLock()->isVisible());
    EXPECT_EQ(locked.getLevelLabel()->getString(), "");

    // The dark backdrop is the poster's picture in black: it follows the rounded frame, leaving the
    // corners round it clear.
    const auto* dark = dynamic_cast<const eng::Sprite*>(downloading.getShade()->getChildren().front());
    ASSERT_NE(dark, nullptr);
    // Sharing the poster's texture gives the backdrop the same outline, and the equal rectangles
    // below make the two cover each other exactly.
    EXPECT_EQ(dark->getTexture(), downloading.getTexture());
    EXPECT_EQ(dark->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(dark->getOpacity(), NormalLevelLayer::kShadeOpacity);
    EXPECT_EQ(eng::worldRectOf(*dark), eng::worldRectOf(downloading));

    downloading.updateDownloadingStatus(42.7f);
    // The label drops the fraction, while the ring keeps the full 42.7.
    EXPECT_EQ(downloading.getPercentLabel()->getString(), "42:");
    EXPECT_FLOAT_EQ(downloading.getProgressRing()->getPercentage(), 42.7f);
}

TEST_F(MainMenuSceneScrollLayerTest, ATapActsByTheMachinesState) {
    record().setLevelDownload(kCircus, DataCenter::kDownloaded);
    record().setLevelDownload(kMeow, DataCenter::kDownloading);
    openLobby();
    // Made after the lobby has opened, so that it hears only what the clicks below post.
    NotificationSpy spy;

    // Called directly rather than by touch, so the tile need not be in reach on the screen.
    carousel().themeClick(kCircus);
    EXPECT_EQ(spy.names(), std::vector<std::string>{notify::kUnlockNewLevel})
        << "downloaded, but level 10 needed";
    // The machine is selected even though it is refused, so the selected index alone does not mean
    // that a machine was opened.
    EXPECT_EQ(record().selectedThemeIndex, kCircus);

    spy.clear();
    carousel().themeClick(kMeow);
    EXPECT_TRUE(spy.names().empty()) << "a download in progress is left alone";
    EXPECT_EQ(record().getLevelDownload(kMeow), DataCenter::kDownloading);

    // The player's level is unchanged; the unlock by itself must be enough to get past the level
    // check that stopped the first click.
    record().setLevelUnlock(kCircus);
    carousel().themeClick(kCircus);
    EXPECT_EQ(record().getThemeName(), "Circus") << "bought with gems: playable below its level";
    // Each of the three calls clicks, the refused one and the one during the download included.
    EXPECT_EQ(clicks(), 3);
}

TEST_F(MainMenuSceneScrollLayerTest, EveryMachineOfAFreshInstallOpensWithDrawnSymbolsOnItsReels) {
    // The first three machines are already downloaded in a new record, which the assertion
    // confirms before each is opened.
    for (int theme = 0; theme < 3; ++theme) {
        SCOPED_TRACE(theme);
        ASSERT_EQ(record().getLevelDownload(theme), DataCenter::kDownloaded);
        // Every turn starts from a new lobby, which takes the place of the machine opened in the
        // turn before.
        openLobby();
        carousel().themeClick(theme);
        // Waits through the loading screen's two fades and the time between them, plus a tenth of
        // a second, so that the machine is on the screen.
        harness.advance(LoadingLayer::kFadeSeconds + LoadingLayer::kShowSeconds + LoadingLayer::kFadeSeconds +
                        0.1);
        GameMainLayer* machine = GameMainLayer::Instance();
        ASSERT_NE(machine, nullptr) << "the tap opened no machine";
        for (int reel = 0; reel < 5; ++reel) {
            const auto& cells = machine->getReelStrip(reel)->getChildren();
            // A reel without any cells would skip the loop below and pass, so it is ruled out
            // first.
            ASSERT_FALSE(cells.empty());
            for (eng::Node* node : cells) {
                auto* cell = dynamic_cast<SymbolSpriteUnit*>(node);
                ASSERT_NE(cell, nullptr);
                EXPECT_NE(cell->getSymbolNode(), nullptr) << "an empty cell on reel " << reel;
            }
        }
    }
}

} // namespace
} // namespace slot::test
