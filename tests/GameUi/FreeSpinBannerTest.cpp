// The free-spin banner in the bottom bar: hidden outside a series; once started it shows the spins
// left from the player record, follows every "show_free_spin_num", shows each total it is handed,
// and goes with the series' end.

#include "Classes/Game/FreeSpinBanner.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/LevelBgLayer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "tests/GameUi/BarLayouts.h"
#include "tests/GameUi/GameUiTest.h"

using slot::test::GameUiTest;

namespace {

class FreeSpinBannerTest : public GameUiTest {
protected:
    FreeSpinBannerTest() {
        writeLayout("GameMainUp", slot::test::topBarLayout());
        writeLayout("GameMainDown", slot::test::bottomBarLayout());
        layer = LevelBgLayer::create();
        scene->addChild(layer, 2);
        harness.step();
        banner = layer->getFreeSpinBanner();
    }

    static void post() { eng::NotificationCenter::getInstance().postNotification(notify::kShowFreeSpinNum); }

    LevelBgLayer* layer = nullptr;
    FreeSpinBanner* banner = nullptr;
};

TEST_F(FreeSpinBannerTest, FollowsASeriesFromItsStartToItsEnd) {
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getParent(), layer->getBottomUI()) << "it moves and scales with the bottom bar";
    EXPECT_FALSE(banner->isVisible());
    ASSERT_NE(banner->getSpinsLeftLabel(), nullptr);
    ASSERT_NE(banner->getTotalLabel(), nullptr);

    record().freeSpinCount = 10;
    banner->start();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getSpinsLeftLabel()->getString(), "10 LEFT");
    EXPECT_EQ(banner->getTotalLabel()->getString(), "0");

    record().freeSpinCount = 9;
    post();
    EXPECT_EQ(banner->getSpinsLeftLabel()->getString(), "9 LEFT");
    banner->setTotal(1234567);
    EXPECT_EQ(banner->getTotalLabel()->getString(), "1,234,567");

    banner->finish();
    EXPECT_FALSE(banner->isVisible());
    // A new series starts from a total of 0 again.
    record().freeSpinCount = 5;
    banner->start();
    EXPECT_EQ(banner->getTotalLabel()->getString(), "0");
    EXPECT_EQ(banner->getSpinsLeftLabel()->getString(), "5 LEFT");
}

TEST_F(FreeSpinBannerTest, StopsListeningWhenTheScreenGoes) {
    record().freeSpinCount = 3;
    banner->start();
    const eng::RefPtr<FreeSpinBanner> kept = banner;
    layer->removeFromParent();
    harness.step();
    record().freeSpinCount = 2;
    post();
    EXPECT_EQ(kept->getSpinsLeftLabel()->getString(), "3 LEFT");
}

} // namespace
