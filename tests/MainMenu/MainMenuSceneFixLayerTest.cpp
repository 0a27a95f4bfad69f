/*
 * Checks the bar that lies over the lobby: its counters, the hourly bonus, the pop-ups shown on
 * entry and those its buttons open. Tests set up the player record first and then open the lobby,
 * since the bar reads the record as it opens; later changes reach it through taps, notifications
 * or passing time. Payments are checked in the record and in the stored values, because the
 * counter on the screen may lag behind both. The record's popupOpen flag is shared by the pop-ups
 * and the buttons: while it is set, the buttons tested here open nothing.
 */
#include "Classes/MainMenu/MainMenuSceneFixLayer.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Game/ProgressBar.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/Store/CoinStoreLayer.h"
#include "Classes/Store/OptionsLayer.h"
#include "Classes/Store/PiggyBank.h"
#include "Classes/Store/RewardVideoLayer.h"
#include "Classes/Store/SaleFirstPurchase.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/Data/Balances.h"
#include "tests/MainMenu/LobbyTest.h"

#include <gtest/gtest.h>

#include <string>

namespace slot::test {
namespace {

// Adds ways to find the bar's buttons and pop-ups. The window size is passed on so that a derived
// fixture can run the same helpers on another screen.
class MainMenuSceneFixLayerTest : public LobbyTest {
protected:
    explicit MainMenuSceneFixLayerTest(eng::Size windowPixels = {1136, 640}) : LobbyTest(windowPixels) {}
    eng::Vec2 hourlyButton() { return EngineHarness::centreOf(bar().getHourlyButton()); }
    // The bar's button with the tag, found in the layout's menus.
    eng::MenuItem* buttonWithTag(int tag) {
        eng::MenuItem* found = nullptr;
        // A std::function, because the lambda has to call itself for the children. Hidden nodes
        // are searched too, and the walk does not stop at a hit: if two items had the tag, the
        // last one visited would be returned.
        std::function<void(eng::Node*)> search = [&](eng::Node* node) {
            for (eng::Node* child : node->getChildren()) {
                if (auto* item = dynamic_cast<eng::MenuItem*>(child); item && item->getTag() == tag) {
                    found = item;
                }
                search(child);
            }
        };
        search(&bar());
        return found;
    }
    // Looks at the node's own flag only; a visible node under a hidden parent still counts as
    // shown here. Null counts as not shown.
    bool shows(eng::Node* node) { return node && node->isVisible(); }
    // The bar's pop-ups of one kind.
    template <class T> int popups() {
        // Only direct children of the bar are counted, as that is where its pop-ups are added.
        // Each comparison adds 1 or 0.
        int count = 0;
        for (eng::Node* child : bar().getChildren()) {
            count += dynamic_cast<T*>(child) != nullptr;
        }
        return count;
    }
    // Today's daily bonus taken, so entering the lobby opens no daily bonus.
    void dailyBonusTakenToday() { record().setDailyTime(kNow - 60); }
};

TEST_F(MainMenuSceneFixLayerTest, CountersShowTheRecordAndTheBarsFitTheScreenWidth) {
    slot::test::setCoins(record(), 1234567);
    slot::test::setGems(record(), 42);
    // The record counts levels from 0 and the label from 1, so 6 is shown as 7.
    record().setLevel(6);
    openLobby();
    EXPECT_EQ(bar().getCoinLabel()->getString(), "1,234,567");
    EXPECT_EQ(bar().getGemLabel()->getString(), "42");
    EXPECT_EQ(bar().getLevelLabel()->getString(), "7");
    EXPECT_FLOAT_EQ(bar().getUiRatio(), 1370.0f / 1136);
    ASSERT_NE(bar().getExperienceBar(), nullptr);
    EXPECT_EQ(bar().getExperienceBar()->getPosition(), eng::Vec2(-12, -22));
    EXPECT_FLOAT_EQ(bar().getExperienceBar()->getScaleX(), 0.75f);
    // The bar moves this global from -1 to 0 when the lobby opens and back to -1 when it leaves,
    // so -1 means that no lobby is there to show the reward offer.
    EXPECT_EQ(g_isRewardReady, 0);

    // The top group is scaled to the width, its top at the screen's top.
    const eng::Rect top = bar().getCoinLabel()->getParent()->getParent()->getBoundingBox();
    // The screen is 1136 by 640 points here, so the group must span the full width and end at the
    // upper edge, y = 640.
    EXPECT_NEAR(top.size.width, 1136, 0.5);
    EXPECT_NEAR(top.maxY(), 640, 0.01);

    leaveLobby();
    EXPECT_EQ(g_isRewardReady, -1);
}

// A 4:3 window, where the visible area is narrower than on the default one while its height stays
// at 640 points.
class MainMenuSceneFixLayerOnATabletTest : public MainMenuSceneFixLayerTest {
protected:
    MainMenuSceneFixLayerOnATabletTest() : MainMenuSceneFixLayerTest({2048, 1536}) {}
};

TEST_F(MainMenuSceneFixLayerOnATabletTest, TheTopBarStaysOnTheScreen) {
    openLobby();
    const eng::Rect top = bar().getCoinLabel()->getParent()->getParent()->getBoundingBox();
    // The width follows from the height: 640 * 4 / 3 is about 853.3 points.
    EXPECT_NEAR(top.size.width, 640.0f * 4 / 3, 0.5);
    EXPECT_NEAR(top.maxY(), 640, 0.01) << "the counters are not cut off at the top";
}

TEST_F(MainMenuSceneFixLayerTest, HourlyCountdownRunsToTheHourAndThenOffersTheBonus) {
    dailyBonusTakenToday();
    // 3599 seconds have gone by, which leaves one second on the countdown.
    record().setHourlyTime(kNow - 3599);
    openLobby();
    EXPECT_FALSE(bar().isHourlyReady());
    EXPECT_EQ(bar().getCountdownLabel()->getString(), "00:00:01");
    EXPECT_TRUE(shows(bar().getCountdownLabel()));
    EXPECT_TRUE(shows(bar().getNotReadyCaption()));
    EXPECT_FALSE(shows(bar().getReadyCaption()));
    EXPECT_FALSE(shows(bar().getCollectCaption()));

    // The running countdown turns only once more than an hour has passed.
    clock->advance(1);
    // The wall clock and the engine's time are separate, and both must move. The wall clock goes
    // first, so that the bar's update in the engine's second reads the new time. Now exactly 3600
    // seconds have passed, and the running countdown shows zero without being ready.
    harness.advance(1);
    EXPECT_FALSE(bar().isHourlyReady());
    EXPECT_EQ(bar().getCountdownLabel()->getString(), "00:00:00");
    // With 3601 seconds passed the limit is exceeded and the bonus becomes ready.
    clock->advance(1);
    harness.advance(1);
    EXPECT_TRUE(bar().isHourlyReady());
    EXPECT_TRUE(shows(bar().getReadyCaption()));
    EXPECT_TRUE(shows(bar().getCollectCaption()));
    EXPECT_FALSE(shows(bar().getCountdownLabel()));
    // The falling coins are looked for a little later than the captions, which change at once.
    harness.advance(0.3);
    EXPECT_NE(bar().getFallingCoinsHolder()->getChildByTag(MainMenuSceneFixLayer::kFallingCoinsTag), nullptr);

    // On entry, exactly an hour is enough.
    leaveLobby();
    // The clock stands at kNow + 2 after the two advances, so this sets the last collection
    // exactly 3600 seconds back. The same gap was not enough for the running countdown above.
    record().setHourlyTime(kNow + 2 - 3600);
    openLobby();
    EXPECT_TRUE(bar().isHourlyReady());
}

TEST_F(MainMenuSceneFixLayerTest, CollectingPaysWithItsTimeAtOnceAndShowsItWhenTheCoinsHaveFlown) {
    dailyBonusTakenToday();
    openLobby(); // a fresh install: the bonus is ready
    ASSERT_TRUE(bar().isHourlyReady());
    // Kept from before the tap, so that the checks below measure the payment and not the opening
    // balance.
    const std::int64_t coins = record().getCoins();

    harness.tap(hourlyButton());
    EXPECT_EQ(record().getHourlyTime(), kNow);
    // The stored values are compared as well as the record, since they are what a later start of
    // the game reads. They are kept as doubles, hence the casts.
    EXPECT_EQ(eng::UserDefault::shared().getDouble(storekey::kHourlyTime), static_cast<double>(kNow));
    EXPECT_EQ(record().getCoins(), coins + 30000) << "time and coins in one transaction";
    EXPECT_EQ(eng::UserDefault::shared().getDouble(storekey::kCoins), static_cast<double>(coins + 30000));
    // The record already holds 100,030,000 at this point; the label must not follow until the
    // flight ends.
    EXPECT_EQ(bar().getCoinLabel()->getString(), "100,000,000") << "the counter waits for the coins";
    EXPECT_TRUE(bar().isCollecting());
    EXPECT_TRUE(shows(bar().getCoinFlight()));
    EXPECT_EQ(bar().getCountdownLabel()->getString(), "01:00:00");
    EXPECT_EQ(harness.audio().playedEffects().back(), "music_windiamond.mp3");

    eng::TimelinePlayer* timelines = eng::TimelinePlayer::of(&bar());
    ASSERT_NE(timelines, nullptr);
    EXPECT_EQ(timelines->getRunningName(), "coin_move");
    // Steps frame by frame until the flight ends by itself, so the test does not depend on how
    // long the animation takes.
    while (bar().isCollecting()) {
        harness.step();
    }
    // The same sum as right after the tap: the end of the flight updates the label but must not
    // pay a second time.
    EXPECT_EQ(record().getCoins(), coins + 30000);
    EXPECT_EQ(eng::UserDefault::shared().getDouble(storekey::kCoins), static_cast<double>(coins + 30000));
    EXPECT_FALSE(shows(bar().getCoinFlight()));
    EXPECT_EQ(bar().getCoinLabel()->getString(), "100,030,000");
    EXPECT_NE(bar().getChildByTag(MainMenuSceneFixLayer::kCoinParticleTag), nullptr);

    // The countdown is on again: another tap is swallowed and pays nothing.
    const int effects = static_cast<int>(harness.audio().playedEffects().size());
    harness.tap(hourlyButton());
    // Two seconds give a wrongly started flight or scene change time to show itself.
    harness.advance(2);
    EXPECT_EQ(record().getCoins(), coins + 30000);
    EXPECT_EQ(static_cast<int>(harness.audio().playedEffects().size()), effects)
        << "the swallowed touch reached no tile either";
}

TEST_F(MainMenuSceneFixLayerTest, TheHourlyBonusNamesItsCoinsWhichFlyClearOfItsCaptions) {
    dailyBonusTakenToday();
    openLobby();
    EXPECT_EQ(bar().getReadyCaption()->getString(), "30,000 COINS");
    EXPECT_EQ(bar().getNotReadyCaption()->getString(), "30,000 COINS IN");
    harness.tap(hourlyButton());
    // Measured after the tap, when the waiting caption and the countdown have replaced the ready
    // captions. Both rectangles are taken once and used for the whole flight.
    const eng::Rect caption = eng::worldRectOf(*bar().getNotReadyCaption());
    const eng::Rect countdown = eng::worldRectOf(*bar().getCountdownLabel());
    int framesSeen = 0;
    while (bar().isCollecting()) {
        harness.step();
        for (eng::Node* coin : bar().getCoinFlight()->getChildren()) {
            if (coin->isVisible()) {
                // Counts visible coins over all frames, not frames: three coins seen in one frame
                // add 3.
                ++framesSeen;
                EXPECT_FALSE(eng::worldRectOf(*coin).intersectsRect(caption)) << "frame " << framesSeen;
                EXPECT_FALSE(eng::worldRectOf(*coin).intersectsRect(countdown)) << "frame " << framesSeen;
            }
        }
    }
    // Without this the test would pass with no coin ever shown, because the checks in the loop
    // would not run.
    EXPECT_GT(framesSeen, 0);
}

TEST_F(MainMenuSceneFixLayerTest, TheLevelBarSaysHowFarTheNextLevelIs) {
    dailyBonusTakenToday();
    openLobby();
    EXPECT_EQ(bar().getLevelLabel()->getString(), "1");
    EXPECT_EQ(bar().getExperienceLabel()->getString(), "0% TO LEVEL 2");
    // On the bar, inside the top of the screen.
    const eng::Rect caption = eng::worldRectOf(*bar().getExperienceLabel());
    // The caption must start to the right of the level number, so the two texts do not overlap.
    EXPECT_GT(caption.minX(), eng::worldRectOf(*bar().getLevelLabel()).maxX());
    EXPECT_LE(caption.maxY(), eng::Director::getInstance()->getVisibleSize().height);
}

TEST_F(MainMenuSceneFixLayerTest, LeavingTheLobbyWhileTheCoinsFlyStillPaysThem) {
    dailyBonusTakenToday();
    openLobby();
    const std::int64_t coins = record().getCoins();
    harness.tap(hourlyButton());
    // Five frames are enough to be under way but not to land; the assertion below makes sure the
    // lobby is really left in mid-flight.
    harness.step(5);
    ASSERT_TRUE(bar().isCollecting());
    leaveLobby();
    // Exactly one payment: leaving early must neither lose the coins nor add them again.
    EXPECT_EQ(record().getCoins(), coins + 30000);
    EXPECT_EQ(eng::UserDefault::shared().getDouble(storekey::kCoins), static_cast<double>(coins + 30000));
}

TEST_F(MainMenuSceneFixLayerTest, EnteringOpensTheDailyBonusOnceADayAndTheSaleOfferOtherwise) {
    const struct {
        const char* when;
        std::int64_t dailyTime; // 0: never collected
        int contDayBefore;
        bool daily;
        int contDayAfter;
    } cases[] = {
        {"fresh install", 0, 0, true, 0},
        {"collected yesterday", kNow - kDay, 3, true, 4},
        {"collected two days ago", kNow - 2 * kDay, 3, true, 0},
        {"collected today", kNow - 60, 3, false, 3},
    };
    // The cases share one record, so each sets its own last collection and day count before
    // entering. Both matter: collected yesterday with 3 days gives 4, two days ago the same 3
    // falls to 0, and today it stays 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        harness.log().clear();
        record().setDailyTime(c.dailyTime);
        // The 0 goes in before the case's own count, because the record still holds the day count
        // of the case before.
        record().addContinueDay(0);
        record().addContinueDay(c.contDayBefore);
        openLobby();
        // The entry pop-up does not have to be there in the first frame, so half a second passes
        // before looking.
        harness.advance(0.5);
        EXPECT_EQ(bar().getChildByTag(MainMenuSceneFixLayer::kDailyBonusTag) != nullptr, c.daily);
        // The two pop-ups exclude each other: a case with the daily bonus must have no sale offer,
        // and the other way round.
        EXPECT_EQ(popups<SaleFirstPurchase>(), c.daily ? 0 : 1);
        EXPECT_EQ(record().getContinueDay(), c.contDayAfter);
        // The choice is made on entry, so the lobby has to leave before the next case can enter it
        // anew.
        leaveLobby();
    }
}

TEST_F(MainMenuSceneFixLayerTest, ARewardedVideoOfferWaitsUntilAVideoIsCached) {
    dailyBonusTakenToday();
    openLobby();
    // Posted with 1 while the recording provider reports no video. The global keeps the offer as 1
    // until it can be shown.
    notify::post(notify::kShowRewardVideo, 1);
    EXPECT_EQ(g_isRewardReady, 1) << "no video yet: the offer stays pending";
    EXPECT_EQ(popups<RewardVideoLayer>(), 0);

    ads->setHasRewardedVideo(true);
    // The same notification without a value makes the bar look at the pending offer again. Now
    // that a video is there, the offer is used up and the global falls back to 0.
    notify::post(notify::kShowRewardVideo);
    EXPECT_EQ(g_isRewardReady, 0);
    ASSERT_EQ(popups<RewardVideoLayer>(), 1);
    EXPECT_NE(dynamic_cast<RewardVideoLayer*>(bar().getChildByTag(111)), nullptr);
    // Nothing is pending any more, so a repeated notification must not stack a second pop-up on
    // the first.
    notify::post(notify::kShowRewardVideo);
    EXPECT_EQ(popups<RewardVideoLayer>(), 1) << "once";

    const std::int64_t coins = record().getCoins();
    // The reward is paid on this notification and not when the offer opens, which is why the
    // balance is read just before it.
    notify::post(notify::kFinishRewardVideo);
    EXPECT_EQ(record().getCoins(), coins + 10000);
    EXPECT_EQ(eng::UserDefault::shared().getDouble(storekey::kCoins), static_cast<double>(coins + 10000));
}

TEST_F(MainMenuSceneFixLayerTest, ButtonsClickAndOpenTheirPopupsUnlessOneIsOpen) {
    dailyBonusTakenToday();
    openLobby();
    harness.advance(0.5);
    using Is = bool (*)(const eng::Node*);
    // Returns the pop-up itself rather than a yes or no, because the test has to remove it from
    // the bar afterwards.
    const auto opened = [this](Is is) -> eng::Node* {
        for (eng::Node* child : bar().getChildren()) {
            if (is(child)) {
                return child;
            }
        }
        return nullptr;
    };
    // Each row carries its own type check, since the type to cast to differs. The lambdas capture
    // nothing and therefore convert to the plain function pointer `Is`.
    const struct {
        int tag;
        const char* opens;
        Is is;
    } buttons[] = {
        {MainMenuSceneFixLayer::kStoreButton, "CoinStoreLayer",
         [](const eng::Node* n) { return dynamic_cast<const CoinStoreLayer*>(n) != nullptr; }},
        {MainMenuSceneFixLayer::kOptionsButton, "OptionsLayer",
         [](const eng::Node* n) { return dynamic_cast<const OptionsLayer*>(n) != nullptr; }},
        {MainMenuSceneFixLayer::kSaleButton, "SaleFirstPurchase",
         [](const eng::Node* n) { return dynamic_cast<const SaleFirstPurchase*>(n) != nullptr; }},
    };
    // Taken off directly, not with its close button, as closing it would open the piggy bank. The
    // flag then has to be cleared by hand, or the buttons would stay blocked.
    if (eng::Node* sale = opened(buttons[2].is)) { // the offer shown on entry
        bar().removeChild(sale);
        record().popupOpen = false;
    }
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.opens);
        eng::MenuItem* item = buttonWithTag(b.tag);
        ASSERT_NE(item, nullptr);
        // Emptied before each tap, so that the comparison covers this one tap alone.
        harness.audio().clear();
        harness.tapNode(item);
        EXPECT_EQ(harness.audio().playedEffects(), std::vector<std::string>{"sound_slots_click.mp3"});
        eng::Node* popup = opened(b.is);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), 6);
        EXPECT_TRUE(record().popupOpen);
        bar().removeChild(popup); // out of the way of the button, the flag still set

        harness.audio().clear();
        // The pop-up is gone but popupOpen is still true, which shows that the flag alone blocks
        // the button: no click is heard and nothing opens.
        harness.tapNode(item);
        EXPECT_TRUE(harness.audio().playedEffects().empty());
        EXPECT_EQ(opened(b.is), nullptr);
        // Cleared for the next button in the table, and after the last one for the Facebook
        // button.
        record().popupOpen = false;
    }

    eng::MenuItem* facebook = buttonWithTag(MainMenuSceneFixLayer::kFacebookButton);
    ASSERT_NE(facebook, nullptr);
    harness.tapNode(facebook);
    // The whole list is compared, so the tap must have sent exactly one request to the host.
    EXPECT_EQ(host->requests(),
              (std::vector<RecordingHost::Request>{{RecordingHost::Request::Kind::GetFacebook, 11, 0, ""}}));
}

TEST_F(MainMenuSceneFixLayerTest, TheWheelButtonOpensTheWheelSceneThroughTheLoadingScreenForFree) {
    dailyBonusTakenToday();
    slot::test::setGems(record(), 9);
    openLobby();
    harness.advance(0.5);
    eng::MenuItem* wheel = buttonWithTag(MainMenuSceneFixLayer::kWheelButton);
    ASSERT_NE(wheel, nullptr);

    // Only the flag is set, with no pop-up over the button, so the tap does reach it and has to be
    // refused by the bar.
    record().popupOpen = true; // the sale offer, say: the bar stays put
    harness.tapNode(wheel);
    harness.step();
    EXPECT_EQ(shownScene()->getName(), "MainMenuScene");
    record().popupOpen = false;

    harness.audio().clear();
    harness.tapNode(wheel);
    EXPECT_EQ(harness.audio().playedEffects(), std::vector<std::string>{"sound_slots_click.mp3"});
    harness.step();
    // The loading screen may still be fading in here; shownScene looks through the transition, so
    // its name is seen at once.
    ASSERT_EQ(shownScene()->getName(), "LoadingLayer");
    auto* loading = dynamic_cast<LoadingLayer*>(shownScene()->getChildren().front());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingLayer::kWheel);
    // The loading screen fades in, stays and fades out. The extra 0.1 seconds put the check past
    // the end of the last fade.
    harness.advance(LoadingLayer::kFadeSeconds + LoadingLayer::kShowSeconds + LoadingLayer::kFadeSeconds +
                    0.1);
    EXPECT_EQ(shownScene()->getName(), "MultipRotaryLayer");
    EXPECT_EQ(record().getGems(), 9); // going there is free; each spin there costs 4
    // An empty scene takes the wheel's place before the fixture is taken down.
    harness.runScene();
}

TEST_F(MainMenuSceneFixLayerTest, TheFacebookButtonInvitesOnceLoggedIn) {
    dailyBonusTakenToday();
    openLobby();
    eng::MenuItemImage* facebook = bar().getFacebookButton();
    ASSERT_NE(facebook, nullptr);
    // Reads the button's image anew at each call. The texture tells the login picture from the
    // other one without naming a file.
    const auto shownImage = [facebook] {
        return dynamic_cast<eng::Sprite*>(facebook->getNormalImage())->getTexture();
    };
    eng::Texture2D* login = shownImage();
    // Storing the value changes nothing on the screen; the button takes its new picture when the
    // notification follows.
    eng::UserDefault::shared().setInteger(storekey::kFbLogin, 2);
    notify::post(notify::kUpdateFb);
    EXPECT_NE(shownImage(), login);
    harness.tapNode(facebook);
    // The host gets no request now, whereas the same tap before logging in sends GetFacebook.
    EXPECT_TRUE(host->requests().empty()) << "already logged in";
}

TEST_F(MainMenuSceneFixLayerTest, ThePiggyButtonHidesOnceThePiggyBankIsBought) {
    dailyBonusTakenToday();
    openLobby();
    ASSERT_NE(bar().getPiggyButton(), nullptr);
    EXPECT_TRUE(bar().getPiggyButton()->isVisible());
    EXPECT_EQ(bar().getPiggyButton()->getPosition(), eng::Vec2(50, 540));
    // The pop-up stays open for the rest of the test, and the button under it must still hide when
    // the purchase is announced.
    harness.tapNode(bar().getPiggyButton());
    EXPECT_EQ(popups<PiggyBank>(), 1);

    // The flag has to be stored before the notification is posted, as the bar decides on the
    // button's visibility when it hears it.
    eng::UserDefault::shared().setBool(storekey::kPiggyBank, true);
    notify::post(notify::kUpdateCoinDiamondEffect);
    EXPECT_FALSE(bar().getPiggyButton()->isVisible());
}

} // namespace
} // namespace slot::test
