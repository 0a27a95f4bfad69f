// A whole scripted program headless: launch, script, exit status.

#include "engine/script/ScriptedSession.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/ui/Menu.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// A program whose one screen holds a "play" button; it counts the presses.
class OneButtonApp : public Application {
public:
    // Passing false makes the launch fail before any scene exists.
    explicit OneButtonApp(bool launches = true) : launches_(launches) {}
    bool applicationDidFinishLaunching() override {
        if (!launches_) {
            return false;
        }
        auto* scene = Scene::create();
        auto* item = MenuItemSprite::create(LayerColor::create({255, 255, 255, 255}, 200, 80), nullptr,
                                            [this](Ref*) { ++presses; });
        item->setName("play");
        // Taken as the lower left corner, this puts the centre of the 200 x 80 button at (568,
        // 320), the middle of the screen and the point that a script below taps.
        item->setPosition({468, 280});
        auto* menu = Menu::create({item});
        menu->setPosition({0, 0});
        scene->addChild(menu);
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    int presses = 0;

private:
    bool launches_;
};

// Returns the session's exit status, or -1 for a text that does not parse, so that a mistake in a
// test's script cannot pass for the status 1 of a failed command. The backend is new for each run.
int runScript(Application& app, const std::string& text) {
    HeadlessBackend backend;
    const auto script = Script::parse(text, "session.script");
    return script ? runScriptedSession(backend, app, {"Slot", {1136, 640}}, *script, {}, false) : -1;
}

TEST(ScriptedSessionTest, ExitsWithZeroWhenTheScriptRunsAndOneWhenACommandFails) {
    slot::test::EngineHarness harness;
    harness.log().silence("session.script:");
    OneButtonApp app;
    EXPECT_EQ(runScript(app, "wait 0.5\ntap-node play\ntap 568 320\n"), 0);
    // One press comes from finding the node and one from tapping its coordinates.
    EXPECT_EQ(app.presses, 2);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr) << "the engine is reset at the end";

    // Each run gets an app of its own, so its count starts at zero.
    OneButtonApp quitting;
    EXPECT_EQ(runScript(quitting, "quit\ntap-node play\n"), 0);
    EXPECT_EQ(quitting.presses, 0);

    OneButtonApp failing;
    // The first tap is counted, the second finds no node and ends the script, and the third is not
    // reached, which leaves one press.
    EXPECT_EQ(runScript(failing, "tap-node play\ntap-node settings\ntap-node play\n"), 1);
    EXPECT_EQ(failing.presses, 1);
    EXPECT_TRUE(harness.log().hasError("session.script:2: no visible node called 'settings'"));

    // A launch that fails gives the same status as a failed command.
    OneButtonApp broken(false);
    EXPECT_EQ(runScript(broken, "tap-node play\n"), 1);
}

} // namespace
