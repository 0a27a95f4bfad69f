/*
 * Checks how a Slider turns its value into the fill's percentage and the thumb's position, how
 * value and bounds keep each other in range, and that a missing picture yields no slider. The
 * fixture writes pictures of known size, because the expected positions follow from the widths of
 * track and fill. The sliders are neither added to a scene nor stepped, so the setters themselves
 * have to bring fill and thumb up to date.
 */
#include "engine/nodes/Slider.h"

#include "engine/files/FileUtils.h"
#include "tests/engine/fixtures/TestFiles.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = harness_.makeTempDir();
        FileUtils::getInstance().setSearchPaths({folder});
        ASSERT_TRUE(slot::test::writePng(folder + "experience_bg.png", 300, 30));
        ASSERT_TRUE(slot::test::writePng(folder + "experience.png", 280, 20));
        ASSERT_TRUE(slot::test::writePng(folder + "experience_touming.png", 4, 4));
    }

    slot::test::EngineHarness harness_;
};

TEST_F(SliderTest, TheFillAndThumbFollowTheValueWithinItsBounds) {
    Slider* slider = Slider::create("experience_bg.png", "experience.png", "experience_touming.png");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getContentSize(), Size(300, 30));
    slider->setMinimumValue(1000);
    slider->setMaximumValue(3000);
    struct Case {
        float value;
        float shown;
        float percentage;
    };
    // Between 1000 and 3000, a value of 1500 gives 500 / 2000 = 25 percent and puts the thumb at x
    // = 10 + 280 * 0.25 = 80. Values outside the bounds, 9000 and -5, are clamped to the nearer
    // one, and getValue returns the clamped number.
    for (const Case& c :
         {Case{1500, 1500, 25}, Case{3000, 3000, 100}, Case{9000, 3000, 100}, Case{-5, 1000, 0}}) {
        SCOPED_TRACE(c.value);
        slider->setValue(c.value);
        EXPECT_EQ(slider->getValue(), c.shown);
        EXPECT_EQ(slider->getFill()->getPercentage(), c.percentage);
        // The fill is centred on the 300-wide track: its left end at 10, 280 long.
        EXPECT_EQ(slider->getThumb()->getPosition(), Vec2(10 + 280 * c.percentage / 100, 15));
    }
}

TEST_F(SliderTest, MovingOneBoundPastTheOtherMovesBoth) {
    Slider* slider = Slider::create("experience_bg.png", "experience.png", "experience_touming.png");
    ASSERT_NE(slider, nullptr);
    slider->setMaximumValue(10);
    slider->setValue(8);
    slider->setMinimumValue(20); // a level boundary above the old maximum
    // The minimum of 20 pushes the maximum up from 10, and the value of 8 is then pulled into a
    // range that holds only 20.
    EXPECT_EQ(slider->getMaximumValue(), 20);
    EXPECT_EQ(slider->getValue(), 20);
    EXPECT_EQ(slider->getFill()->getPercentage(), 0); // an empty range shows an empty bar
    // The mirror case: a maximum below the minimum of 20 drags the minimum down with it.
    slider->setMaximumValue(5);
    EXPECT_EQ(slider->getMinimumValue(), 5);
}

TEST_F(SliderTest, AMissingImageGivesNoSlider) {
    harness_.log().silence("");
    EXPECT_EQ(Slider::create("experience_bg.png", "absent.png", "experience_touming.png"), nullptr);
    EXPECT_TRUE(harness_.log().hasError("absent.png"));
}

} // namespace
