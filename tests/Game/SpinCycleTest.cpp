// One spin of the base machine from the tap to the result: what it costs and pays, how the reels run
// (quick stop, the slower reels after a second Scatter), and the spins that must not start.

#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Store/RewardVideoLayer.h"
#include "engine/actions/CompositeActions.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/storage/UserDefault.h"
#include "tests/Data/Balances.h"
#include "tests/Game/MachineTest.h"

#include <algorithm>

namespace slot::test {
namespace {

using GameMainLayerTest = MachineTest;

constexpr std::int64_t kBet = 30000; // bet step 0 of the three-row ladder

// The symbol the reel node of `reel` (0-based) shows in `row` (1 = top).
std::string shownSymbol(const GameMainLayer& machine, int reel, int row) {
    // Cells are tagged from 1, reel by reel: the middle row of the third reel is 2 x 3 + 2 = 8.
    const int index = reel * 3 + row;
    auto* cell = machine.getReelNode(reel)->getChildByTag<SymbolSpriteUnit>(index);
    return cell ? cell->getSymbolName() : "";
}

TEST_F(GameMainLayerTest, PaidSpinChargesTheBetAndPaysTheLine) {
    openMachine(grids::kThreeSevens);
    // Both values are read before the tap, because the spin is settled at once and not when the
    // reels land.
    const std::int64_t coins = record().getCoins();
    const std::int64_t piggy = record().piggyCoins;

    tapSpin();
    // Settled the moment it is drawn, in the record and the store; the bar only loses the bet for now.
    EXPECT_EQ(record().getCoins(), coins - kBet + 20000);
    EXPECT_EQ(eng::UserDefault::shared().getDouble("kCoins"), static_cast<double>(coins - kBet + 20000));
    // The shown balance runs behind the record until the result, so the bar does not give the win
    // away while the reels turn.
    EXPECT_EQ(record().getShownCoins(), coins - kBet);
    EXPECT_EQ(record().getExp(), kBet);
    // Three tenths of the bet go to the piggy bank, here 9,000, on top of the bet and not out of
    // the win.
    EXPECT_EQ(record().piggyCoins, piggy + kBet * 3 / 10);
    EXPECT_EQ(soundCount("spin"), 1);
    ASSERT_EQ(spy.count("stop_spin"), 1);
    EXPECT_EQ(spy.posts().back().integer(), 1) << "the button shows its stop face";
    EXPECT_FALSE(machine().isCanSpin());

    advance(kSpinSeconds);
    EXPECT_EQ(machine().getSpinWin(), 20000);
    EXPECT_EQ(record().getCoins(), coins - kBet + 20000);
    EXPECT_EQ(record().getShownCoins(), coins - kBet + 20000) << "the win is counted into the bar";
    EXPECT_EQ(record().lastSpinWin, 20000);
    EXPECT_EQ(soundCount("music_lightcherry_last_win_1"), 1);
    for (const char* stop : {"reel_stop_1", "reel_stop_2", "reel_stop_3", "reel_stop_4", "reel_stop_5"}) {
        EXPECT_EQ(soundCount(stop), 1) << stop << ": each reel lands with its own stop";
    }
    EXPECT_EQ(spy.count("stop_spin"), 2);
    // A post without a payload reads as 0, which is how the button learns to drop its stop face.
    EXPECT_FALSE(spy.posts().back().integer()) << "the result posts no payload";
    EXPECT_EQ(lastWinShown(), "20,000");

    // The reels stand where they started, showing the grid.
    for (int reel = 0; reel < GameMainLayer::kReels; ++reel) {
        EXPECT_FLOAT_EQ(machine().getReelNode(reel)->getPositionY(),
                        machine().getReelNode(0)->getPositionY());
        // The middle row of the grid is 7, 7, 7, 9, 3, so reels 1 to 3 carry the winning line.
        EXPECT_EQ(shownSymbol(machine(), reel, 2), reel < 3 ? "7" : reel == 3 ? "9" : "3");
    }
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsStopped);
    // After the result the machine stays closed for up to 0.4 s more; tests that spin again wait
    // for this.
    advance(0.4);
    EXPECT_TRUE(machine().isCanSpin());
}

TEST_F(GameMainLayerTest, TapWhileReelsMoveSpeedsThemUpOnce) {
    openMachine();
    tapSpin();
    advance(0.5);
    // Taken after the first tap, so the bet and any win of this spin are already in it and only a
    // second spin could change it.
    const std::int64_t coins = record().getCoins();
    tapSpin();
    EXPECT_TRUE(machine().isQuickStop());
    EXPECT_EQ(record().getCoins(), coins) << "no second spin";
    // Each reel is 0.3 faster than the one before it. The moving strip and the symbol node of a
    // reel must get the same factor, or they would no longer arrive together.
    const float speeds[] = {4.0f, 4.3f, 4.6f, 4.9f, 5.2f};
    for (int reel = 0; reel < GameMainLayer::kReels; ++reel) {
        auto* strip = dynamic_cast<eng::Speed*>(
            machine().getReelStrip(reel)->getActionByTag(GameMainLayer::kStripTag + reel));
        auto* node = dynamic_cast<eng::Speed*>(
            machine().getReelNode(reel)->getActionByTag(GameMainLayer::kReelActionTag + reel));
        ASSERT_NE(strip, nullptr);
        ASSERT_NE(node, nullptr);
        EXPECT_FLOAT_EQ(strip->getSpeed(), speeds[reel]);
        EXPECT_FLOAT_EQ(node->getSpeed(), speeds[reel]);
    }
    // Reel 5 had 2.0 of its 2.45 s left: at 5.2 times the speed it lands within 0.4 s.
    advance(0.6);
    EXPECT_EQ(spy.count("stop_spin"), 2) << "the result is in";
    EXPECT_EQ(soundCount("spin"), 1);
    // The quick stop belongs to one spin and is cleared with its result, so the next spin starts
    // at normal speed.
    EXPECT_FALSE(machine().isQuickStop());
}

TEST_F(GameMainLayerTest, QuickStopAskedBetweenSpinsDoesNotBlockTheNext) {
    openMachine();
    spinAndStop();
    tapSpin(); // within 0.4 s of the result: the machine may not spin yet
    advance(0.5);
    // This tap starts the second spin, and the one after it asks for the quick stop. The refused
    // tap before it must leave nothing behind that keeps reel 5 from reaching its factor of 5.2.
    tapSpin();
    advance(0.5);
    tapSpin();
    auto* reel5 =
        dynamic_cast<eng::Speed*>(machine().getReelStrip(4)->getActionByTag(GameMainLayer::kStripTag + 4));
    ASSERT_NE(reel5, nullptr);
    EXPECT_FLOAT_EQ(reel5->getSpeed(), 5.2f);
}

TEST_F(GameMainLayerTest, ReelsAfterTheSecondScatterSpinLongerUnderTheEffect) {
    // Scatters on reels 1 and 3: reel 3 holds the second.
    openMachine({"Scatter", "1", "2", "3", "4", "5", "Scatter", "6", "7", "8", "9", "1", "2", "3", "4"});
    tapSpin();
    // At 60 frames a second four steps are about 0.067 s, just past the start of the reels.
    step(4); // the reels start 0.05 s after the tap
    // Counted from 0, so 3 is reel 4: the first reel after the one that holds the second Scatter.
    EXPECT_EQ(machine().getAnticipationReel(), 3);
    const float h = machine().getReelHeight();
    // The distance jumps from 8 to 16 reel heights at reel 4, the first one held back, and grows
    // again for reel 5.
    const float distances[] = {4 * h, 6 * h, 8 * h, 16 * h, 22 * h};
    for (int reel = 0; reel < GameMainLayer::kReels; ++reel) {
        EXPECT_FLOAT_EQ(machine().getTravelDistance(reel), distances[reel]) << "reel " << reel + 1;
    }
    // The effects over reels 4 and 5 wait, hidden, until reel 3 lands.
    ASSERT_NE(machine().getChildByTag(GameMainLayer::kReelEffectTag + 3), nullptr);
    ASSERT_NE(machine().getChildByTag(GameMainLayer::kReelEffectTag + 4), nullptr);
    EXPECT_FALSE(machine().getChildByTag(GameMainLayer::kReelEffectTag + 3)->isVisible());
    EXPECT_EQ(machine().getChildByTag(GameMainLayer::kReelEffectTag + 2), nullptr);

    std::vector<double> times;
    const double start = eng::Director::getInstance()->getTotalTime();
    bool effectsShownAfterReel3 = false;
    // The limit of 4 s ends the loop if a reel never lands; the last landing is due at 3.25 s. The
    // size check below then reports the missing one.
    while (times.size() < 5 && eng::Director::getInstance()->getTotalTime() - start < 4) {
        // A landing is noticed by its stop sound: the count is compared before and after each
        // single step. Landings lie at least 0.25 s apart, so no step can hide two of them.
        const int landed = reelStopSounds();
        step();
        if (reelStopSounds() > landed) {
            times.push_back(eng::Director::getInstance()->getTotalTime() - start);
            // Looked at in the very step in which reel 3 lands, because the effects are taken away
            // again once the spin is over.
            if (times.size() == 3) {
                eng::Node* effect = machine().getChildByTag(GameMainLayer::kReelEffectTag + 4);
                effectsShownAfterReel3 = effect && effect->isVisible() && soundCount("bonus_two") == 1;
            }
        }
    }
    ASSERT_EQ(times.size(), 5u);
    EXPECT_TRUE(effectsShownAfterReel3);
    // Reels 1 to 3 land at 1.2, 1.45 and 1.75 s; reels 4 and 5 at 2.0 + 0.5 and 2.25 + 1.0 s.
    const double expected[] = {0, 0.25, 0.55, 1.3, 2.05};
    for (int reel = 1; reel < 5; ++reel) {
        // Landings are seen only at whole frames, so the difference between two of them may be
        // about a frame off; one and a half frames allow for that.
        EXPECT_NEAR(times[reel] - times[0], expected[reel], 1.5 / 60) << "reel " << reel + 1;
    }
    advance(0.4);
    for (int reel = 2; reel <= 4; ++reel) {
        EXPECT_EQ(machine().getChildByTag(GameMainLayer::kReelEffectTag + reel), nullptr) << reel;
    }
}

TEST_F(GameMainLayerTest, SpinWithoutCoinsForTheBetDoesNotStartAndTheBalanceFlashes) {
    openMachine();
    // One coin short of the bet, the highest balance that must still be refused.
    slot::test::setCoins(record(), kBet - 1);
    GameSceneTopUI* top = levelBg().getTopUI();
    ASSERT_NE(top, nullptr);
    eng::Label* balance = top->getCoinLabel();
    // The look at rest, read before the flash begins, to compare with afterwards.
    const eng::Color3B colour = balance->getColor();
    const float scale = balance->getScale();
    tapSpin();
    EXPECT_TRUE(top->isShowingCoinsTooFew());
    EXPECT_NE(balance->getColor(), colour);
    // A press in the middle of the flash must not take the flashing colour or scale for the normal
    // one, or the label would keep it when the flash ends.
    tapSpin(); // a second refused press while it flashes
    advance(0.5);
    EXPECT_FALSE(top->isShowingCoinsTooFew());
    EXPECT_EQ(balance->getColor(), colour);
    EXPECT_FLOAT_EQ(balance->getScale(), scale);
    EXPECT_EQ(record().getCoins(), kBet - 1);
    EXPECT_EQ(record().getExp(), 0);
    EXPECT_TRUE(machine().isCanSpin());
    EXPECT_EQ(record().reelMotionState, DataCenter::kReelsStopped);
    EXPECT_EQ(spy.count("stop_spin"), 0);
}

TEST_F(GameMainLayerTest, SpinUnderAPopupIsIgnored) {
    openMachine();
    record().popupOpen = true;
    tapSpin();
    // Goes straight to the machine, past the button, so the machine itself has to refuse a spin
    // under a pop-up.
    notify::post(notify::kTouchSpinBtn); // a request that does not come from the button
    advance(0.5);
    EXPECT_EQ(soundCount("spin"), 0);
    EXPECT_EQ(record().getExp(), 0);
    EXPECT_TRUE(machine().isCanSpin());
}

TEST_F(GameMainLayerTest, EveryThirtiethPaidSpinShowsAnInterstitial) {
    openMachine();
    const auto interstitials = [this] {
        const auto kinds = ads().kinds();
        return std::count(kinds.begin(), kinds.end(), RecordingAdProvider::Request::Kind::ShowInterstitial);
    };
    // The 0.4 s after each result let the next tap start a spin; without them a tap could be
    // refused and the count would fall short of 29.
    for (int spin = 1; spin <= 29; ++spin) {
        planSpin(grids::kNoWin);
        spinAndStop();
        advance(0.4);
    }
    EXPECT_EQ(interstitials(), 0);
    planSpin(grids::kNoWin);
    spinAndStop();
    EXPECT_EQ(interstitials(), 1);
    // The count starts again from 0 with the interstitial, so the next one is due after another 30
    // paid spins.
    EXPECT_EQ(machine().getPaidSpinCount(), 0);
    notify::post(notify::kShowInterstitial); // back from the background: not a second one in a row
    EXPECT_EQ(interstitials(), 1);
    advance(0.4);
    // A new spin lifts the block on a second interstitial in a row, so the same request that was
    // ignored above is now answered.
    tapSpin();
    notify::post(notify::kShowInterstitial);
    EXPECT_EQ(interstitials(), 2);
}

TEST_F(GameMainLayerTest, PiggyBankStopsGrowingAtItsCap) {
    openMachine();
    // Room for 1,000 coins while a spin adds 9,000: the first spin fills the bank exactly to the
    // cap and the second adds nothing.
    record().piggyCoins = GameMainLayer::kPiggyCap - 1000;
    spinAndStop();
    EXPECT_EQ(record().piggyCoins, GameMainLayer::kPiggyCap);
    advance(0.4);
    spinAndStop();
    EXPECT_EQ(record().piggyCoins, GameMainLayer::kPiggyCap);
}

TEST_F(GameMainLayerTest, BetButtonsWrapWithinTheStepsTheLevelOpens) {
    openMachine();
    // The table below relies on two open steps: going up from 1 wraps to 0, and going down from 0
    // wraps to 1.
    ASSERT_EQ(record().getMaxBetIndex(Bet::getBetSize() - 1), 1) << "level 0 opens steps 0 and 1";
    EXPECT_EQ(betShown(), "30,000");
    struct Press {
        int tag;
        int step;
        const char* shown;
        const char* sound;
    };
    // The presses build on each other, each one starting from the step the previous press left, so
    // their order matters. The last one leaves the bet at step 1.
    const Press presses[] = {
        {GameMainLayer::kBetUp, 1, "60,000", "increase_bet.mp3"},
        {GameMainLayer::kBetUp, 0, "30,000", "increase_bet.mp3"},
        {GameMainLayer::kBetDown, 1, "60,000", "decrease_bet.mp3"},
        {GameMainLayer::kBetDown, 0, "30,000", "decrease_bet.mp3"},
        {GameMainLayer::kMaxBet, 1, "60,000", "increase_bet.mp3"},
    };
    for (const Press& press : presses) {
        // Sounds and posts are cleared before each press, so the checks see only what this button
        // caused.
        harness.audio().clear();
        spy.clear();
        tapBarButton(press.tag);
        EXPECT_EQ(record().getBet(), press.step) << "button " << press.tag;
        EXPECT_EQ(betShown(), press.shown);
        EXPECT_EQ(sounds(), std::vector<std::string>{press.sound});
        EXPECT_EQ(spy.count("auto_spin_over"), 1);
    }
    // While the reels move the bet stays.
    tapSpin();
    advance(0.3);
    tapBarButton(GameMainLayer::kBetUp);
    // Still the step of the last press in the table; going up would have wrapped it to 0.
    EXPECT_EQ(record().getBet(), 1);
}

TEST_F(GameMainLayerTest, RewardedVideoIsOfferedOnlyWhenReadyAndPaysTenThousand) {
    openMachine();
    record().popupOpen = true;
    notify::post(notify::kShowRewardVideo, 1); // a pop-up closed; no video is ready
    // With no video to offer, the request just releases the flag that the closed pop-up had left
    // set, and the machine is usable again.
    EXPECT_FALSE(record().popupOpen);

    ads().setHasRewardedVideo(true);
    record().popupOpen = true;
    notify::post(notify::kShowRewardVideo, 1);
    // The offer is found by its fixed tag on the level background, where it must lie at order 6.
    auto* offer = dynamic_cast<RewardVideoLayer*>(levelBg().getChildByTag(111));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getLocalZOrder(), 6);
    EXPECT_TRUE(record().popupOpen) << "the offer covers the machine";
    notify::post(notify::kShowRewardVideo, 1);
    EXPECT_EQ(popupCount<RewardVideoLayer>(), 1) << "never two";

    const std::int64_t coins = record().getCoins();
    // The coins come with the finished video, not with the offer, and go to the store at once.
    notify::post(notify::kFinishRewardVideo);
    EXPECT_EQ(record().getCoins(), coins + 10000);
    EXPECT_EQ(eng::UserDefault::shared().getDouble("kCoins"), static_cast<double>(coins + 10000)) << "saved";
}

TEST_F(GameMainLayerTest, AVideoCachedWhileTheReelsTurnIsOfferedOnceTheyStandStill) {
    openMachine();
    tapSpin();
    advance(0.3);
    // This request cannot be met yet but is remembered. The later post carries no payload and only
    // tells that a video has become ready.
    notify::post(notify::kShowRewardVideo, 1); // a pop-up closed mid-spin; no video is ready yet
    ads().setHasRewardedVideo(true);
    notify::post(notify::kShowRewardVideo); // the video is cached
    EXPECT_EQ(popupCount<RewardVideoLayer>(), 0) << "no offer over turning reels";
    // Long enough for the reels to land and the result to be shown, after which the waiting offer
    // opens without a further request.
    advance(8.0);
    EXPECT_EQ(popupCount<RewardVideoLayer>(), 1) << "offered once the result has been shown";
}

TEST_F(GameMainLayerTest, APopupButtonClicksAndEndsAutoSpinButNotUnderAnotherPopup) {
    openMachine();
    // The options button, as the full top bar relays it (the stand-in bar has none).
    eng::RefPtr<eng::Node> options = eng::Node::create();
    options->setTag(GameMainLayer::kOptions);
    // The handler is called directly with a bare node that carries only the button's tag.
    levelBg().onButtonClicked(options.get());
    EXPECT_EQ(sounds(), std::vector<std::string>{"sound_slots_click.mp3"});
    EXPECT_EQ(spy.count("auto_spin_over"), 1);
    EXPECT_EQ(harness.log().count(eng::LogLevel::Info, "not available yet"), 0);
    record().popupOpen = true;
    levelBg().onButtonClicked(options.get());
    // The count stays at 1: the second press stops at the pop-up flag before it can end auto spin
    // again.
    EXPECT_EQ(spy.count("auto_spin_over"), 1) << "no button works under a pop-up";
}

TEST_F(GameMainLayerTest, HomeButtonLeavesForTheLobbyThroughTheLoadingScreen) {
    harness.log().silence("Loading.layout.json"); // the loading screen's art is not on this test's paths
    openMachine();
    tapBarButton(GameMainLayer::kLobby);
    EXPECT_TRUE(record().leavingMachine);
    EXPECT_EQ(spy.count("auto_spin_over"), 1);
    // Posted after the leaving flag is set but before the scene changes, the short time in which a
    // spin could otherwise still be charged.
    notify::post(notify::kTouchSpinBtn);
    EXPECT_EQ(soundCount("spin"), 0) << "no spin starts on the way out";
    advance(0.5);
    ASSERT_NE(eng::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getName(), "LoadingLayer");
    // The machine has gone with its scene, so the global access to it must give null and not a
    // dead layer.
    EXPECT_EQ(GameMainLayer::Instance(), nullptr);
}

} // namespace
} // namespace slot::test
