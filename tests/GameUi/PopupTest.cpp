/*
 * Runs each celebration pop-up from creation to removal on simulated frames, and checks what the
 * player sees and hears and what state it leaves behind. The fixture writes a small layout for
 * each pop-up class and marks a pop-up as open. Tests then pass a new pop-up to show(), which puts
 * it in the scene, uses up one frame and returns a counted reference, so that it can still be
 * examined once the scene has dropped it. Times run from that moment, so exact frame counts allow
 * for the frame already spent. Table-driven tests treat the pop-ups alike through their shared
 * base, RotateBgLayer.
 */
#include "Classes/Celebration/BonusGame.h"
#include "Classes/Celebration/FiveOfKindLayer.h"
#include "Classes/Celebration/FreeSpinNum.h"
#include "Classes/Celebration/LevelUp.h"
#include "Classes/Celebration/MegaWin.h"
#include "Classes/Celebration/YouWon.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "tests/Data/Balances.h"
#include "tests/GameUi/GameUiTest.h"
#include "tests/support/NotificationSpy.h"

#include <functional>
#include <string>
#include <vector>

using slot::test::GameUiTest;
using slot::test::NotificationSpy;
using Names = std::vector<std::string>;

namespace {

// A pop-up layout: the root of class `name` (1370 x 768, as pop-up artwork is drawn), its two light
// bursts, then `children` and `timelines`.
std::string popupLayout(const std::string& name, const std::string& children = "",
                        const std::string& timelines = "") {
    // The pieces are joined as plain text. `children` follows the second burst inside the same
    // array, so it must begin with a comma unless it is empty; `timelines` opens its own array and
    // must not.
    return R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Layer", "class": ")" +
           name + R"(", "size": [1370, 768], "children": [
      {"type": "Sprite", "member": "spriteBurst1", "frame": "light_burst1.png", "position": [685, 384]},
      {"type": "Sprite", "member": "spriteBurst2", "frame": "light_burst2.png", "position": [685, 384]})" +
           children + R"(]},
  "timelines": [)" +
           timelines + "]}";
}

// Starts with a comma because it is appended after other children. The tests look these nodes up
// by "name", so "layout_coins" and "holder" must match the strings in the particle test.
const char* kParticleNodes = R"(,
      {"type": "ParticleSystem", "member": "particleCoins", "name": "layout_coins", "file": "coin_fall.plist"},
      {"type": "Node", "member": "nodeParticle", "name": "holder", "position": [685, 300]})";

// The text is left empty, so a "0" read from this label was put there by the pop-up and not by the
// layout.
const char* kWinLabel = R"(,
      {"type": "Label", "member": "lbl_win", "font": "font_bigwin.fnt", "text": "", "position": [685, 300]})";

class PopupTest : public GameUiTest {
protected:
    // Layouts are written before any pop-up is created, and a test may overwrite one by calling
    // writeLayout again before its own create().
    PopupTest() {
        writeLayout("BonusGame", popupLayout("BonusGame"));
        writeLayout("FiveOfKind", popupLayout("FiveOfKind", kWinLabel));
        // The "End" timeline fades the number from 255 to 0 in 0.7 s. That length is the second
        // term of the 1.7 + 0.7 s after which this pop-up is expected to close.
        writeLayout("FreeSpinNum", popupLayout("FreeSpinNum", R"(,
      {"type": "Label", "member": "lbl_freenum", "font": "font_bigwin.fnt", "text": "", "position": [685, 384],
       "tracks": {"End": {"opacity": [{"time": 0, "value": 255}, {"time": 0.7, "value": 0}]}}})",
                                               R"({"name": "End", "duration": 0.7})"));
        // The first literal is wrapped in std::string because two character pointers cannot be
        // added with +.
        writeLayout("LevelUp", popupLayout("LevelUp", std::string(R"(,
      {"type": "Label", "member": "lbl_level", "font": "font_bigwin.fnt", "text": "", "position": [685, 420]},
      {"type": "Label", "member": "lbl_bonus", "font": "font_small.fnt", "text": "", "position": [685, 340]},
      {"type": "Label", "member": "lbl_maxbet", "font": "font_small.fnt", "text": "", "position": [685, 300]})") +
                                                          kParticleNodes));
        writeLayout("MegaWin", popupLayout("MegaWin", std::string(kWinLabel) + kParticleNodes));
        // Only the bonus game look starts visible, so a free spins total looks right only if the
        // pop-up swaps the two.
        writeLayout("YouWon", popupLayout("YouWon", R"(,
      {"type": "Label", "member": "lbl_won", "font": "font_bigwin.fnt", "text": "", "position": [685, 384]},
      {"type": "Node", "member": "look_bonus_game"},
      {"type": "Node", "member": "look_free_spins", "visible": false})"));
        // A known balance lets a test tell whether showing a win has also paid it.
        slot::test::setCoins(record(), 1000000);
        record().popupOpen = true; // the machine sets it before it opens a pop-up
    }

    // Adds the pop-up as the machine does and keeps it for the test to look at after it has gone.
    template <class T> eng::RefPtr<T> show(T* popup) {
        // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_NE(popup, nullptr);
        scene->addChild(popup, 1010);
        // The pop-up enters the scene and lives its first frame here; callers that count frames
        // subtract it.
        harness.step();
        return popup;
    }
};

// What one pop-up should do from opening to closing. `closesAfter` is in seconds from the call to
// show(), and `sounds` and `posts` are compared in order.
struct PopupCase {
    const char* name;
    std::function<RotateBgLayer*()> make;
    Names sounds;
    double closesAfter;
    bool flagAfter; // the pop-up open flag once it has closed (it was set when it opened)
    Names posts;
};

// YouWon is listed twice because its kind decides the outcome: after a bonus game it clears the
// flag and posts nothing, while after free spins it leaves the flag set and posts
// "show_reward_video".
std::vector<PopupCase> popupCases() {
    return {
        {"BonusGame", [] { return BonusGame::create(nullptr); }, {"bonus.mp3"}, 2.0, true, {}},
        {"FiveOfKindLayer",
         [] { return FiveOfKindLayer::create(nullptr); },
         {"five_of_kind.mp3"},
         2.0,
         false,
         {}},
        {"FreeSpinNum", [] { return FreeSpinNum::create(nullptr, 8); }, {}, 1.7 + 0.7, false, {}},
        {"LevelUp",
         [] { return LevelUp::create(nullptr, 1500000, 50000, 9); },
         {"sound_slots_levelup.mp3"},
         3.9,
         true,
         {"show_reward_video"}},
        {"MegaWin",
         [] { return MegaWin::create(nullptr); },
         {"sound_bigwin.mp3"},
         2.5,
         false,
         {"show_reward_video"}},
        {"YouWon after a bonus game",
         [] { return YouWon::create(nullptr, 300000, YouWon::kBonusGame); },
         {"sound_bonus_game_win_voice.mp3", "sound_coin_add.mp3"},
         3.0,
         false,
         {}},
        {"YouWon after free spins",
         [] { return YouWon::create(nullptr, 300000, YouWon::kFreeSpins); },
         {"sound_bonus_game_win_voice.mp3", "sound_coin_add.mp3"},
         3.0,
         true,
         {"show_reward_video"}},
    };
}

} // namespace

TEST_F(PopupTest, EachPopupSoundsShowsForItsTimeAndHandsTheScreenBack) {
    for (const PopupCase& c : popupCases()) {
        SCOPED_TRACE(c.name);
        // The case before may have cleared the flag and left sounds in the log, so both are reset
        // for each pop-up.
        record().popupOpen = true;
        harness.audio().clear();
        eng::RefPtr<RotateBgLayer> popup = show(c.make());
        EXPECT_EQ(sounds(), c.sounds);

        NotificationSpy spy;
        // Adding 0.5 rounds to the nearest frame; a plain cast would lose a whole frame if the
        // product fell just under an integer.
        const int frames = static_cast<int>(c.closesAfter * 60 + 0.5);
        // For 2.0 s there are 120 frames: one in show() and 118 here make 119, with the pop-up
        // still up. The single step below is the 120th, on which it must close.
        harness.step(frames - 2); // one frame went by in show()
        EXPECT_EQ(popup->getParent(), scene);
        EXPECT_TRUE(record().popupOpen);
        EXPECT_TRUE(spy.names().empty());
        harness.step();
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(record().popupOpen, c.flagAfter);
        EXPECT_EQ(spy.names(), c.posts);
        for (const auto& post : spy.posts()) {
            EXPECT_EQ(post.integer(), 1);
        }
        // A further second shows that closing posts its notifications once and that no timer is
        // still running to post them again.
        harness.advance(1.0);
        EXPECT_EQ(spy.names(), c.posts);
    }
}

TEST_F(PopupTest, TheLevelUpPopupLeavesThePopupFlagAlone) {
    // The table above starts with the flag set, which cannot tell leaving it alone from setting
    // it. Starting from false settles that.
    record().popupOpen = false;
    eng::RefPtr<LevelUp> popup = show(LevelUp::create(nullptr, 1500000, 50000, 9));
    harness.advance(4.0);
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_FALSE(record().popupOpen);
}

TEST_F(PopupTest, BurstsTurnOppositeWaysForThePopupsWholeLife) {
    eng::RefPtr<YouWon> popup = show(YouWon::create(nullptr, 10, YouWon::kBonusGame));
    // With the frame from show() this makes exactly 1.5 s, so the turns are -360 * 1.5 / 15 = -36
    // and 360 * 1.5 / 16 = 33.75 degrees.
    harness.advance(1.5 - 1.0 / 60);
    EXPECT_NEAR(popup->getBurst1()->getRotation(), -36, 0.01);   // -360 degrees in 15 s
    EXPECT_NEAR(popup->getBurst2()->getRotation(), 33.75, 0.01); // +360 degrees in 16 s
}

TEST_F(PopupTest, PopupsShowTheirFigures) {
    eng::RefPtr<LevelUp> levelUp = show(LevelUp::create(nullptr, 1500000, 50000, 9));
    // The level passed in is 9 and the label shows the one after it.
    EXPECT_EQ(levelUp->getLevelLabel()->getString(), "10");
    EXPECT_EQ(levelUp->getMaxBetLabel()->getString(), "MAX BET: 1,500,000");

    eng::RefPtr<MegaWin> bigWin = show(MegaWin::create(nullptr));
    EXPECT_FLOAT_EQ(bigWin->getScale(), 0.8f);
    // Shrunk about its centre, which stays where it was.
    EXPECT_EQ(bigWin->convertToWorldSpace({685, 384}), eng::Vec2(685, 384));
}

// Each amount rolls up from nothing while the pop-up shows, and stands at its exact figure well before
// the pop-up closes. The big win and five of a kind announce the spin's win, which the machine has
// put in the player record.
TEST_F(PopupTest, AmountsCountUpToTheFigureTheyAnnounce) {
    // Must be set before the pop-ups are made: MegaWin and FiveOfKindLayer are given no amount to
    // show.
    record().lastSpinWin = 1250000;
    struct Case {
        const char* name;
        std::function<RotateBgLayer*()> make;
        std::function<eng::Label*(RotateBgLayer*)> label;
        const char* first;
        const char* last;
        double countSeconds;
        double closesAfter;
    };
    const std::vector<Case> cases = {
        {"FreeSpinNum", [] { return FreeSpinNum::create(nullptr, 8); },
         [](RotateBgLayer* p) { return static_cast<FreeSpinNum*>(p)->getCountLabel(); }, "0", "8", 0.8, 2.4},
        {"LevelUp", [] { return LevelUp::create(nullptr, 1500000, 50000, 9); },
         [](RotateBgLayer* p) { return static_cast<LevelUp*>(p)->getBonusLabel(); }, "BONUS: 0",
         "BONUS: 50,000", 1.5, 3.9},
        {"YouWon", [] { return YouWon::create(nullptr, 300000, YouWon::kFreeSpins); },
         [](RotateBgLayer* p) { return static_cast<YouWon*>(p)->getAmountLabel(); }, "0", "300,000", 1.6,
         3.0},
        {"MegaWin", [] { return MegaWin::create(nullptr); },
         [](RotateBgLayer* p) { return static_cast<MegaWin*>(p)->getWinLabel(); }, "0", "1,250,000", 1.5,
         2.5},
        {"FiveOfKindLayer", [] { return FiveOfKindLayer::create(nullptr); },
         [](RotateBgLayer* p) { return static_cast<FiveOfKindLayer*>(p)->getWinLabel(); }, "0", "1,250,000",
         1.2, 2.0},
    };
    // The label is read before show(), so the starting text has to be in place from creation. The
    // raw label pointer stays usable because `popup` keeps its owner alive.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RotateBgLayer* made = c.make();
        eng::Label* label = c.label(made);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.first);
        eng::RefPtr<RotateBgLayer> popup = show(made);
        harness.advance(c.countSeconds / 2);
        // Halfway the text must differ from both ends, which rules out a figure that jumps
        // straight to its total or has not begun to move.
        const std::string midway = label->getString();
        EXPECT_NE(midway, c.first);
        EXPECT_NE(midway, c.last);
        harness.advance(c.countSeconds / 2);
        EXPECT_EQ(label->getString(), c.last);
        // Stops about 0.1 s short of closing. For YouWon that is 0.8 + 0.8 + 1.3 = 2.9 s of its
        // 3.0, and the last 0.2 s clears the screen for the next case.
        harness.advance(c.closesAfter - c.countSeconds - 0.1);
        EXPECT_EQ(label->getString(), c.last);
        EXPECT_NE(popup->getParent(), nullptr) << "the figure stood before the pop-up closed";
        harness.advance(0.2);
    }
}

// The game's own layout centres the pop-up on the screen (anchor in the middle, placed at half the
// visible size); shrinking it must leave it there.
TEST_F(PopupTest, MegaWinCentredByItsLayoutStaysInTheMiddleOfTheScreen) {
    std::string centred = popupLayout("MegaWin", kParticleNodes);
    const std::string root = R"("size": [1370, 768],)";
    // Only the root carries this size text, so the anchor and position land there. If popupLayout
    // spelled it differently, find() would return npos and replace() would throw.
    centred.replace(centred.find(root), root.size(),
                    root + R"( "anchor": [0.5, 0.5], "positionType": "percent", "position": [0.5, 0.5],)");
    writeLayout("MegaWin", centred);
    eng::RefPtr<MegaWin> bigWin = show(MegaWin::create(nullptr));
    EXPECT_FLOAT_EQ(bigWin->getScale(), 0.8f);
    // (685, 384) is half of 1370 x 768 and (568, 320) is half of a 1136 x 640 screen.
    EXPECT_EQ(bigWin->convertToWorldSpace({685, 384}), eng::Vec2(568, 320)); // the artwork's middle
}

TEST_F(PopupTest, FreeSpinNumPlaysItsEndBeforeItCloses) {
    eng::RefPtr<FreeSpinNum> popup = show(FreeSpinNum::create(nullptr, 5));
    eng::TimelinePlayer* player = eng::TimelinePlayer::of(popup.get());
    // 1.7 s is 102 frames. One passed in show() and 100 pass here, so "End" must not run at frame
    // 101 and must start on the next.
    harness.step(static_cast<int>(1.7 * 60) - 2);
    EXPECT_EQ(player->getRunningName(), "");
    harness.step();
    EXPECT_EQ(player->getRunningName(), "End");
    harness.advance(0.35);
    EXPECT_LT(popup->getCountLabel()->getOpacity(), 255);
    harness.advance(0.35);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(PopupTest, YouWonShowsTheAmountAndEndsTheMiniGame) {
    for (int kind : {YouWon::kBonusGame, YouWon::kFreeSpins}) {
        SCOPED_TRACE(kind);
        // Both kinds run in one fixture, so the balance and the recorded calls start afresh for
        // each.
        slot::test::setCoins(record(), 1000000);
        coinLabelUpdates.clear();
        miniGameCloses = 0;
        show(YouWon::create(nullptr, 300000, kind));
        // At 2.9 s nothing has reached the coin bar yet; the amount and the end of the mini game
        // both arrive with the closing at 3.0 s.
        harness.advance(2.9);
        EXPECT_TRUE(coinLabelUpdates.empty());
        harness.advance(0.1);
        EXPECT_EQ(coinLabelUpdates, std::vector<std::int64_t>{300000}) << "counted into the bar";
        EXPECT_EQ(record().getCoins(), 1000000) << "paid by the wallet when it was won, not again";
        EXPECT_EQ(miniGameCloses, 1);
    }
}

TEST_F(PopupTest, YouWonLooksLikeTheKindOfTotalItShows) {
    for (int kind : {YouWon::kBonusGame, YouWon::kFreeSpins}) {
        SCOPED_TRACE(kind);
        eng::RefPtr<YouWon> won = show(YouWon::create(nullptr, 300000, kind));
        ASSERT_NE(won->getBonusGameLook(), nullptr);
        ASSERT_NE(won->getFreeSpinsLook(), nullptr);
        EXPECT_EQ(won->getBonusGameLook()->isVisible(), kind == YouWon::kBonusGame);
        EXPECT_EQ(won->getFreeSpinsLook()->isVisible(), kind == YouWon::kFreeSpins);
        // Lets this pop-up close before the other kind is shown.
        harness.advance(3.0);
    }
}

TEST_F(PopupTest, LevelUpAndMegaWinBurstTheirOwnParticles) {
    struct Case {
        const char* name;
        std::function<RotateBgLayer*()> make;
        std::function<eng::ParticleSystem*(RotateBgLayer*)> effect;
        const char* file;
        float emitSeconds;
        // LevelUp's burst ends when its own 1.5 s are up. MegaWin's would last 2.2 s from its
        // start at 0.2 s, but it is expected to be stopped after 2.0 s.
        double stopAt; // from entering the screen
    };
    const std::vector<Case> cases = {
        {"LevelUp", [] { return LevelUp::create(nullptr, 1, 1, 1); },
         [](RotateBgLayer* p) { return static_cast<LevelUp*>(p)->getStarBurst(); }, "levelupParticle.plist",
         1.5f, 0.2 + 1.5},
        {"MegaWin", [] { return MegaWin::create(nullptr); },
         [](RotateBgLayer* p) { return static_cast<MegaWin*>(p)->getCoinFountain(); },
         "megawinParticle.plist", 2.2f, 0.2 + 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::RefPtr<RotateBgLayer> popup = show(c.make());
        auto* layoutEffect = static_cast<eng::ParticleSystem*>(popup->getChildByName("layout_coins"));
        eng::Node* holder = popup->getChildByName("holder");
        // The effect placed by the layout stays idle; the one that plays is a separate system
        // attached to the holder node.
        EXPECT_FALSE(layoutEffect->isActive());
        eng::RefPtr<eng::ParticleSystem> effect = c.effect(popup.get());
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getParent(), holder);
        EXPECT_EQ(effect->getDuration(), c.emitSeconds);
        EXPECT_FALSE(effect->isActive());
        EXPECT_EQ(effect->getParticleCount(), 0);

        harness.advance(0.2);
        EXPECT_TRUE(effect->isActive());
        harness.advance(0.3);
        EXPECT_GT(effect->getParticleCount(), 0);
        // 0.5 s have been used by the two steps above, so this lands on `stopAt`, with the frame
        // from show() as margin.
        harness.advance(c.stopAt - 0.5);
        EXPECT_FALSE(effect->isActive());
        // It leaves the screen once its last particle has died, or with the pop-up.
        harness.advance(6.0);
        EXPECT_FALSE(effect->isRunning());
    }
}

TEST_F(PopupTest, APopupWithoutItsLayoutStillShowsItsPayAndHandsTheScreenBack) {
    for (const char* layout : {"YouWon", "FiveOfKind", "LevelUp"}) {
        // Text that cannot be parsed as a layout, so the pop-ups come up without labels or
        // particle nodes and must still keep to their schedule.
        writeLayout(layout, "not a layout");
        harness.log().silence(layout);
    }
    eng::RefPtr<YouWon> won = show(YouWon::create(nullptr, 300000, YouWon::kBonusGame));
    EXPECT_EQ(won->getAmountLabel(), nullptr);
    eng::RefPtr<LevelUp> levelUp = show(LevelUp::create(nullptr, 1, 1, 1));
    EXPECT_EQ(levelUp->getStarBurst(), nullptr);
    // YouWon's full 3.0 s. The amount, the end of the mini game and the cleared flag do not depend
    // on its having a label to count in.
    harness.advance(3.0);
    EXPECT_EQ(coinLabelUpdates, std::vector<std::int64_t>{300000});
    EXPECT_EQ(miniGameCloses, 1);
    EXPECT_FALSE(record().popupOpen);

    // YouWon has just cleared the flag, so it is set again to show that FiveOfKindLayer clears it
    // too.
    record().popupOpen = true;
    eng::RefPtr<FiveOfKindLayer> five = show(FiveOfKindLayer::create(nullptr));
    // Only the last sound is compared, because the earlier pop-ups in this test share the same
    // log.
    EXPECT_EQ(sounds().back(), "five_of_kind.mp3");
    harness.advance(2.0);
    EXPECT_EQ(five->getParent(), nullptr);
    EXPECT_FALSE(record().popupOpen);
}
