// Real scenes run by the director and drawn on the software canvas: colour and opacity cascading down
// the tree, and the fade transition's black. The pictures stay in <build>/artefacts/.

#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "tests/sdl2/Artefacts.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class SceneScreenshotTest : public ::testing::Test {
protected:
    // The frame the director built last, on a canvas of the window's size; kept as an artefact.
    Color4B pixelAt(int x, int y) { return canvas_->pixelAt(x, y); }
    void shoot(const std::string& name) {
        canvas_->draw(Director::getInstance()->getDrawList(), Director::getInstance()->getViewport());
        canvas_->savePng(artefactPath(name));
    }

    slot::test::EngineHarness harness_{{1136, 640}};
    std::unique_ptr<SoftwareCanvas> canvas_ = SoftwareCanvas::create(1136, 640);
};

TEST_F(SceneScreenshotTest, ColourAndOpacityCascadeToChildren) {
    Scene* scene = harness_.runScene();
    auto* dimmed = Node::create();
    dimmed->setOpacity(128);
    dimmed->setColor({255, 0, 255}); // takes the green out of everything below it
    scene->addChild(dimmed);
    auto* white = LayerColor::create({255, 255, 255, 255}, 400, 640);
    dimmed->addChild(white);
    scene->addChild(LayerColor::create({255, 255, 255, 255}, 300, 640)); // untouched, on top at the left
    harness_.step();
    shoot("cascade.png");
    EXPECT_EQ(pixelAt(150, 320), Color4B(255, 255, 255, 255));
    const Color4B cascaded = pixelAt(350, 320);
    EXPECT_NEAR(cascaded.r, 128, 2);
    EXPECT_EQ(cascaded.g, 0);
    EXPECT_NEAR(cascaded.b, 128, 2);
    EXPECT_EQ(pixelAt(800, 320), Color4B(0, 0, 0, 255));
}

TEST_F(SceneScreenshotTest, TheFadeTransitionGoesThroughBlack) {
    Scene* first = harness_.runScene();
    first->addChild(LayerColor::create({255, 255, 255, 255}));
    harness_.step();
    Scene* second = Scene::create();
    second->addChild(LayerColor::create({0, 0, 255, 255}));
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, second));

    harness_.advance(0.25); // a quarter through: the first scene, half dark
    shoot("fade-quarter.png");
    const Color4B quarter = pixelAt(568, 320);
    EXPECT_NEAR(quarter.r, 128, 16); // the transition starts a frame after it is asked for
    EXPECT_NEAR(quarter.b, 128, 16);

    harness_.advance(0.25); // the midpoint: black
    shoot("fade-half.png");
    EXPECT_LE(pixelAt(568, 320).b, 8);

    harness_.advance(0.25); // three quarters: the second scene, half dark
    shoot("fade-three-quarters.png");
    const Color4B threeQuarters = pixelAt(568, 320);
    EXPECT_LE(threeQuarters.r, 4);
    EXPECT_NEAR(threeQuarters.b, 128, 16);

    harness_.advance(0.3);
    shoot("fade-done.png");
    EXPECT_EQ(pixelAt(568, 320), Color4B(0, 0, 255, 255));
    EXPECT_FALSE(Director::getInstance()->isInTransition());
}

} // namespace
