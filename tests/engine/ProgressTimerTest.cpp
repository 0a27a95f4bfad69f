/*
 * Checks the geometry that a ProgressTimer puts into the draw list, for the radial and the bar
 * type. The fixture writes a 100 x 100 picture into a temporary folder, makes that folder the
 * search path and adds the timer to a running scene, anchored at its bottom-left corner so that
 * expected positions can be written in picture pixels. The tests set the timer's properties, step
 * one frame and compare the vertices which that frame drew.
 */
#include "engine/nodes/ProgressTimer.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "tests/engine/fixtures/TestFiles.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class ProgressTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = harness_.makeTempDir();
        FileUtils::getInstance().setSearchPaths({folder});
        ASSERT_TRUE(slot::test::writePng(folder + "ring.png", 100, 100));
        Scene* scene = harness_.runScene();
        timer_ = ProgressTimer::create(Sprite::create("ring.png"));
        ASSERT_NE(timer_, nullptr);
        timer_->setAnchorPoint({0, 0});
        scene->addChild(timer_);
    }

    // Positions of the vertices drawn in the next frame, and the triangle count.
    std::vector<Vec2> drawnOutline() {
        // The draw list is filled by a frame, so without this step the caller would read the
        // vertices of the previous percentage.
        harness_.step();
        std::vector<Vec2> points;
        for (const Vertex& vertex : Director::getInstance()->getDrawList().vertices())
            points.push_back(vertex.position);
        return points;
    }

    slot::test::EngineHarness harness_;
    ProgressTimer* timer_ = nullptr;
};

TEST_F(ProgressTimerTest, ARadialTimerSweepsClockwiseFromTwelve) {
    EXPECT_EQ(timer_->getContentSize(), Size(100, 100));
    EXPECT_EQ(timer_->getType(), ProgressTimer::Type::Radial);
    struct Case {
        float percentage;
        std::vector<Vec2> outline;
    };
    // 25 percent is 90 degrees clockwise from twelve and ends at (100, 50); 62.5 percent is 225
    // degrees and ends exactly on the bottom-left corner. A partial outline is a fan: the centre,
    // the middle of the top edge, the corners passed, then the end point. At 0 nothing is drawn,
    // and at 100 the four corners come without a centre.
    const Case cases[] = {
        {0, {}},
        {25, {{50, 50}, {50, 100}, {100, 100}, {100, 50}}},
        {62.5f, {{50, 50}, {50, 100}, {100, 100}, {100, 0}, {0, 0}}},
        {100, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        timer_->setPercentage(c.percentage);
        std::vector<Vec2> outline = drawnOutline();
        // Must stop the test on a mismatch, since the loop below uses one size to index both
        // lists.
        ASSERT_EQ(outline.size(), c.outline.size());
        for (size_t i = 0; i < outline.size(); ++i) {
            EXPECT_NEAR(outline[i].x, c.outline[i].x, 1e-3);
            EXPECT_NEAR(outline[i].y, c.outline[i].y, 1e-3);
        }
    }
    // The wedge shows the picture's own pixels: its centre is the texture's centre.
    timer_->setPercentage(25);
    harness_.step();
    EXPECT_EQ(Director::getInstance()->getDrawList().vertices()[0].uv, Vec2(0.5f, 0.5f));
}

TEST_F(ProgressTimerTest, ABarGrowsFromItsMidpointAlongItsRate) {
    timer_->setType(ProgressTimer::Type::Bar);
    timer_->setMidpoint({0, 0.5f});
    timer_->setBarChangeRate({1, 0});
    timer_->setPercentage(50);
    // The midpoint at x = 0 pins the left edge and the rate lets only x vary, so 50 percent covers
    // x from 0 to 50 at full height.
    EXPECT_EQ(drawnOutline(), (std::vector<Vec2>{{0, 0}, {50, 0}, {50, 100}, {0, 100}}));
    EXPECT_EQ(Director::getInstance()->getDrawList().vertices()[2].uv, Vec2(0.5f, 0));

    timer_->setMidpoint({0.5f, 0.5f});
    timer_->setBarChangeRate({1, 1});
    // The percentage is still 50 and now acts on both axes: each keeps 100 * 0.5 = 50 pixels
    // around the centre, from 25 to 75.
    EXPECT_EQ(drawnOutline(), (std::vector<Vec2>{{25, 25}, {75, 25}, {75, 75}, {25, 75}}));

    timer_->setPercentage(150);
    EXPECT_EQ(timer_->getPercentage(), 100);
}

} // namespace
