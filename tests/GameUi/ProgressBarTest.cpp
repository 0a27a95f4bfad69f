#include "Classes/Game/ProgressBar.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Slider.h"
#include "tests/GameUi/GameUiTest.h"

#include <cstdint>
#include <vector>

using slot::test::GameUiTest;

namespace {

// Level L begins at E(L): E(1) = 400,000, E(2) = 900,000, E(3) = 1,600,000.
class ProgressBarTest : public GameUiTest {
protected:
    ProgressBarTest() {
        eng::NotificationCenter::getInstance().addWatcher([this](const std::string& name, eng::Ref*) {
            if (name == "show_levelup_tip") {
                levelsAtTips.push_back(record().getLevel());
            }
        });
    }

    ProgressBar* makeBar(std::int64_t exp) {
        record().setExp(exp);
        ProgressBar* bar = ProgressBar::create();
        scene->addChild(bar);
        return bar;
    }
    // The player gains experience and the bar is told, as the machine layer does on a spin.
    void gain(ProgressBar* bar, std::int64_t exp) {
        record().setExp(exp);
        bar->updateProgress(exp);
    }
    // The slider's value after each of `ticks` ticks.
    std::vector<float> watchTicks(ProgressBar* bar, int ticks) {
        std::vector<float> values;
        for (int i = 0; i < ticks; ++i) {
            harness.advance(ProgressBar::kTickSeconds);
            values.push_back(bar->getSlider()->getValue());
        }
        return values;
    }

    std::vector<int> levelsAtTips; // the player's level at each "show_levelup_tip"
};

} // namespace

TEST_F(ProgressBarTest, SpansThePlayersCurrentLevel) {
    ProgressBar* bar = makeBar(500000);
    eng::Slider* slider = bar->getSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getMinimumValue(), 400000);
    EXPECT_EQ(slider->getMaximumValue(), 900000);
    EXPECT_EQ(slider->getValue(), 500000);
    EXPECT_EQ(slider->getAnchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(slider->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(bar->getContentSize(), eng::Size(0, 0));
}

TEST_F(ProgressBarTest, FillsInElevenTicksAndRaisesTheLevelAtEachBoundary) {
    ProgressBar* bar = makeBar(0);
    gain(bar, 1000000);
    // The first tick shows the start; levels 1 and 2 begin on the fifth and tenth.
    EXPECT_EQ(watchTicks(bar, 11), (std::vector<float>{0, 100000, 200000, 300000, 400000, 500000, 600000,
                                                       700000, 800000, 900000, 1000000}));
    EXPECT_EQ(levelsAtTips, (std::vector<int>{1, 2}));
    EXPECT_EQ(record().getLevel(), 2);
    EXPECT_EQ(bar->getSlider()->getMinimumValue(), 900000);
    EXPECT_EQ(bar->getSlider()->getMaximumValue(), 1600000);
    EXPECT_FALSE(bar->isFilling());
    EXPECT_EQ(bar->getShownExp(), 1000000);
    harness.advance(1.0);
    EXPECT_EQ(levelsAtTips.size(), 2u);
}

TEST_F(ProgressBarTest, ATickAcrossTwoBoundariesRaisesTwoLevelsWithOneTip) {
    ProgressBar* bar = makeBar(0);
    gain(bar, 10000000); // 1,000,000 a tick: the second tick passes 400,000 and 900,000 at once
    watchTicks(bar, 2);
    EXPECT_EQ(levelsAtTips, std::vector<int>{2});
    EXPECT_EQ(bar->getSlider()->getValue(), 1000000);
}

TEST_F(ProgressBarTest, ANewGainDuringAFillStartsOverAndTipsEachLevelOnce) {
    ProgressBar* bar = makeBar(0);
    gain(bar, 1000000);
    watchTicks(bar, 4);
    gain(bar, 2000000);
    const std::vector<float> values = watchTicks(bar, 11);
    EXPECT_EQ(values.back(), 2000000);
    EXPECT_EQ(levelsAtTips, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bar->getShownExp(), 2000000);
}

TEST_F(ProgressBarTest, TheEndOfAFillTakesTheRecordsExperience) {
    ProgressBar* bar = makeBar(100000);
    bar->updateProgress(200000);
    record().setExp(250000); // another gain reached the record meanwhile
    watchTicks(bar, 11);
    EXPECT_EQ(bar->getShownExp(), 250000);
    EXPECT_TRUE(levelsAtTips.empty());
}
