/*
 * Checks clipping through the draw commands of a frame, without looking at pixels. Each test
 * builds a small scene, steps the harness once and reads the director's list, where a clipping
 * node's children stand between a PushClip and a PopClip.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Hands out a reference, not a copy, so finish reading one frame's commands before stepping the
// next.
const std::vector<DrawCommand>& frameCommands(slot::test::EngineHarness& harness) {
    harness.step();
    return Director::getInstance()->getDrawList().commands();
}

TEST(ClippingNodeTest, ClipsItsChildrenToItsRectangleOnScreen) {
    slot::test::EngineHarness harness;
    Scene* scene = harness.runScene();
    ClippingNode* window = ClippingNode::create();
    window->setContentSize({200, 100});
    window->setPosition(50, 60);
    window->setScale(2);
    window->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 400, 400));
    scene->addChild(window);
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 10, 10)); // after the window: not clipped

    const std::vector<DrawCommand>& commands = frameCommands(harness);
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].type, DrawCommand::Type::PushClip);
    // The clip is in screen units: the 200 x 100 content size times the scale of 2 gives 400 x 200
    // at the node's position.
    EXPECT_EQ(commands[0].clip, Rect(50, 60, 400, 200)); // scaled about its bottom-left anchor
    EXPECT_EQ(commands[1].type, DrawCommand::Type::Triangles);
    EXPECT_EQ(commands[2].type, DrawCommand::Type::PopClip);
    EXPECT_FALSE(commands[2].clipActive);
    EXPECT_EQ(commands[3].type, DrawCommand::Type::Triangles);

    window->setVisible(false);
    EXPECT_EQ(frameCommands(harness).size(), 1u); // nothing of the window, not even its clip
}

TEST(ClippingNodeTest, AnInnerClipStaysWithinTheOuterOne) {
    slot::test::EngineHarness harness;
    Scene* scene = harness.runScene();
    ClippingNode* outer = ClippingNode::create(Rect(0, 0, 100, 100));
    ClippingNode* inner = ClippingNode::create(Rect(50, 50, 100, 100));
    inner->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 300, 300));
    outer->addChild(inner);
    scene->addChild(outer);

    const std::vector<DrawCommand>& commands = frameCommands(harness);
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[1].type, DrawCommand::Type::PushClip);
    // The inner rectangle spans 50 to 150 on both axes and the outer ends at 100, so 50 x 50 is
    // left. A PopClip carries the clip to go back to.
    EXPECT_EQ(commands[1].clip, Rect(50, 50, 50, 50));
    EXPECT_EQ(commands[3].type, DrawCommand::Type::PopClip);
    EXPECT_EQ(commands[3].clip, Rect(0, 0, 100, 100)); // back to the outer clip
}

} // namespace
