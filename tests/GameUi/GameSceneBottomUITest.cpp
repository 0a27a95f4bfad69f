#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/Scene.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "tests/GameUi/BarLayouts.h"
#include "tests/GameUi/GameUiTest.h"

#include <string>
#include <vector>

using slot::test::bottomBarLayout;
using slot::test::GameUiTest;

namespace {

class GameSceneBottomUITest : public GameUiTest {
protected:
    // The layout and the bet have to be in place before createLayer, since the first test expects
    // the loaded bar to show them already.
    GameSceneBottomUITest() {
        writeLayout("GameMainDown", bottomBarLayout());
        record().setBet(4);
        bar = GameSceneBottomUI::createLayer();
        scene->addChild(bar);
    }

    bool offersDouble() const { return bar->getDoubleMenu()->isVisible(); }
    // An empty name means that no timeline is running.
    std::string timeline() const { return eng::TimelinePlayer::of(bar)->getRunningName(); }

    GameSceneBottomUI* bar = nullptr;
};

} // namespace

TEST_F(GameSceneBottomUITest, ShowsTheBetAndNoWinWhenLoaded) {
    EXPECT_EQ(bar->getBetLabel()->getString(), cfg::formatTo3digitsValue(Bet::getBetValue(4)));
    EXPECT_EQ(bar->getLastWinLabel()->getString(), "0");
    EXPECT_FALSE(offersDouble());

    bar->setBetValue(10);
    EXPECT_EQ(bar->getBetLabel()->getString(), cfg::formatTo3digitsValue(Bet::getBetValue(10)));
}

TEST_F(GameSceneBottomUITest, OffersTheDoubleAfterAWinUnlessToldNot) {
    struct Case {
        std::int64_t win;
        bool noDouble;
        const char* shown;
        bool offers;
    };
    const std::vector<Case> cases = {
        {0, false, "0", false},
        {1, false, "1", true},
        {2500000, false, "2,500,000", true},
        {2500000, true, "2,500,000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown + std::string(c.noDouble ? " during free spins" : ""));
        // The cases share one bar, so the offer of the case before is cleared first. Otherwise the
        // menu and timeline started by the 2,500,000 win could still be there for the same win
        // with noDouble set.
        bar->hideButton();
        eng::TimelinePlayer::of(bar)->stop();
        bar->setLastWinValue(c.win, c.noDouble);
        EXPECT_EQ(bar->getLastWinLabel()->getString(), c.shown);
        EXPECT_EQ(offersDouble(), c.offers);
        EXPECT_EQ(timeline(), c.offers ? "double" : "");
    }
}

TEST_F(GameSceneBottomUITest, TheDoubleButtonCanBeShownAndHiddenByItself) {
    bar->showDoubleBonus(true);
    EXPECT_TRUE(offersDouble());
    EXPECT_EQ(timeline(), "double");
    bar->showDoubleBonus(false);
    EXPECT_FALSE(offersDouble());
    bar->showDoubleBonus(true);
    bar->hideButton();
    EXPECT_FALSE(offersDouble());

    // A plain win figure changes nothing else.
    bar->setLastWinValue0(98765);
    EXPECT_EQ(bar->getLastWinLabel()->getString(), "98,765");
    EXPECT_FALSE(offersDouble());
}
