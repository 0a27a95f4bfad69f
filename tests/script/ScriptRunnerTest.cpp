// The runner driving a real screen headless: touches land where the script says, in frames of their
// own; keys reach the program's key handler as the window's keys do; waits are exact game time; tap-node
// finds what a player sees; state and screenshots are written; a command that cannot be done stops the script
// with its line.

#include "engine/script/ScriptRunner.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "tests/support/EngineHarness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace eng;
using Outcome = ScriptRunner::Outcome;

namespace {

// A node that records every touch phase it gets, with the frame it came in.
struct Recorded {
    // The phase is stored by the listener that received it, so a touch's history reads in dispatch
    // order.
    TouchPhase phase;
    // The point comes from getLocation, not from the pad's own space, so it can be compared
    // directly with the coordinates written in a script.
    Vec2 location;
    // This is the director's frame count read while the touch is being delivered. Differences
    // between two records are therefore game frames, whatever the real time was.
    std::uint64_t frame;
};

// A pad records a touch only when it begins inside the pad. A refused beginning returns false
// before anything is stored, so `seen` stays empty for a press elsewhere.
class TouchPad : public Node {
public:
    // The pad comes back autoreleased, so a caller adds it to a scene at once. The listener's
    // lambdas hold the bare pointer, and the listener is registered against the pad as its scene
    // node.
    static TouchPad* create(const Rect& rect) {
        TouchPad* pad = createAutoreleased<TouchPad>();
        pad->setPosition(rect.origin);
        pad->setContentSize(rect.size);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [pad](Touch* t) {
            // The touch is converted to the pad's space first, so the rectangle starts at zero
            // wherever the pad sits. For a pad at (10, 20) of size 30 x 40, a touch at (15, 25)
            // becomes (5, 5) and is taken.
            if (!Rect({0, 0}, pad->getContentSize()).containsPoint(pad->convertTouchToNodeSpace(t))) {
                return false;
            }
            pad->record(TouchPhase::Began, t);
            return true;
        };
        listener->onTouchMoved = [pad](Touch* t) { pad->record(TouchPhase::Moved, t); };
        listener->onTouchEnded = [pad](Touch* t) { pad->record(TouchPhase::Ended, t); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, pad);
        return pad;
    }
    void record(TouchPhase phase, Touch* t) {
        seen.push_back({phase, t->getLocation(), Director::getInstance()->getTotalFrames()});
    }
    std::vector<Recorded> seen;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override { scene_ = harness_.runScene(); }

    // Parses the text under the name "test.script", which the expected error messages begin with,
    // then runs it to its end. A text that does not parse fails the test and returns before the
    // empty result is dereferenced.
    Outcome run(const std::string& text, ScriptHooks hooks = {}) {
        const auto script = Script::parse(text, "test.script");
        EXPECT_TRUE(script);
        if (!script) {
            return Outcome::Failed;
        }
        // The runner does not advance the engine itself here: it calls this function for a frame
        // and learns how much game time passed. As the function always returns a value, a script
        // run through this helper never sees the program close.
        ScriptRunner runner(
            *script,
            [this]() -> std::optional<double> {
                harness_.step();
                return Director::getInstance()->getAnimationInterval();
            },
            std::move(hooks));
        return runner.run();
    }

    // A menu item of the given size at a point, counting its activations.
    MenuItem* addButton(Node* parent, const std::string& name, int tag, Vec2 position, int* taps) {
        // The 100 x 50 layer gives the item its size. The callback keeps the bare `taps` pointer,
        // so the counter must live as long as the button can be pressed.
        auto* item = MenuItemSprite::create(LayerColor::create({200, 40, 40, 255}, 100, 50), nullptr,
                                            [taps](Ref*) { ++*taps; });
        item->setName(name);
        item->setTag(tag);
        // With the anchor in the middle, `position` is the button's centre: at (500, 300) it
        // covers 450 to 550 across and 275 to 325 up.
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(position);
        auto* menu = Menu::create({item});
        // The menu sits at its parent's origin so that the item's position can be read as a
        // position in the parent.
        menu->setPosition({0, 0});
        parent->addChild(menu);
        return item;
    }

    slot::test::EngineHarness harness_;
    // A bare pointer to the scene that the harness runs; the fixture does not delete it.
    Scene* scene_ = nullptr;
};

TEST_F(ScriptRunnerTest, TouchCommandsArriveInFramesOfTheirOwnAtTheirPoints) {
    auto* pad = TouchPad::create(Rect(0, 0, 1136, 640));
    scene_->addChild(pad);
    const std::uint64_t start = Director::getInstance()->getTotalFrames();
    // Four commands make five touch events, because a tap is a beginning and an end at the same
    // point.
    ASSERT_EQ(run("press 10 20\nmove 30 40\nrelease 50 60\ntap 70 80\n"), Outcome::Finished);
    ASSERT_EQ(pad->seen.size(), 5u);
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Began,
                                 TouchPhase::Ended};
    const Vec2 points[] = {{10, 20}, {30, 40}, {50, 60}, {70, 80}, {70, 80}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(pad->seen[i].phase, phases[i]) << i;
        EXPECT_EQ(pad->seen[i].location, points[i]) << i;
        // Event i must land in frame start + i + 1. The tap's beginning is thus in start + 4 and
        // its end in start + 5, never both in one frame.
        EXPECT_EQ(pad->seen[i].frame, start + i + 1) << i;
    }
}

TEST_F(ScriptRunnerTest, WaitHoldAndDragTakeTheirGameTime) {
    auto* pad = TouchPad::create(Rect(0, 0, 1136, 640));
    scene_->addChild(pad);
    Director& director = *Director::getInstance();

    double before = director.getTotalTime();
    ASSERT_EQ(run("wait 1.5\n"), Outcome::Finished);
    // At sixty frames a second this is 90 steps. The tolerance covers only the rounding of the
    // added intervals; one frame too many would be about 0.017 off.
    EXPECT_NEAR(director.getTotalTime() - before, 1.5, 1e-9);

    ASSERT_EQ(run("hold 100 100 2\n"), Outcome::Finished);
    ASSERT_EQ(pad->seen.size(), 2u);
    EXPECT_EQ(pad->seen[1].phase, TouchPhase::Ended);
    EXPECT_EQ(pad->seen[1].frame - pad->seen[0].frame, 121u); // two seconds of frames, then the release

    // The hold left two records on the same pad, which would shift the indexes used for the drag.
    pad->seen.clear();
    ASSERT_EQ(run("drag 0 100 600 400 0.5\n"), Outcome::Finished);
    ASSERT_GE(pad->seen.size(), 32u); // began, a move each of 30 frames, the last move, ended
    EXPECT_EQ(pad->seen.front().phase, TouchPhase::Began);
    EXPECT_EQ(pad->seen.front().location, Vec2(0, 100));
    EXPECT_EQ(pad->seen.back().phase, TouchPhase::Ended);
    EXPECT_EQ(pad->seen.back().location, Vec2(600, 400));
    // Index 0 is the beginning, so index 15 is the fifteenth of 30 moves, half the way: x is 600 /
    // 2 = 300, and y is 100 + 300 / 2 = 250.
    const Recorded& halfway = pad->seen[15];
    EXPECT_EQ(halfway.phase, TouchPhase::Moved);
    EXPECT_NEAR(halfway.location.x, 300, 1);
    EXPECT_NEAR(halfway.location.y, 250, 0.5);
    // Equal neighbours are allowed, since the finger may be released at the point of its last
    // move.
    for (size_t i = 1; i < pad->seen.size(); ++i) {
        EXPECT_GE(pad->seen[i].location.x, pad->seen[i - 1].location.x) << "the finger only moves on";
    }
}

TEST_F(ScriptRunnerTest, KeysReachTheKeyHandlerEachBeforeAFrameOfItsOwnAndHoldKeyTakesItsTime) {
    struct Pressed {
        Key key;
        bool down;
        std::uint64_t frame;
    };
    std::vector<Pressed> seen;
    EventDispatcher& input = *Director::getInstance()->getEventDispatcher();
    // The handler writes to a local vector by reference. It is taken off again after the run
    // because the director's dispatcher outlives this test's locals.
    input.setKeyHandler([&seen](Key key, bool down) {
        seen.push_back({key, down, Director::getInstance()->getTotalFrames()});
    });
    const std::uint64_t start = Director::getInstance()->getTotalFrames();
    ASSERT_EQ(run("key space\nkey-down escape\nkey-up escape\nhold-key space 1\n"), Outcome::Finished);
    input.setKeyHandler(nullptr);

    // Keys are delivered before their frame is stepped, so the first is seen at `start`, where a
    // touch would be seen at start + 1. The held key goes down at start + 4, takes one frame for
    // that and 60 for its second, and comes up at start + 65.
    const Pressed wanted[] = {
        {Key::Space, true, start},       {Key::Space, false, start + 1}, {Key::Escape, true, start + 2},
        {Key::Escape, false, start + 3}, {Key::Space, true, start + 4},  {Key::Space, false, start + 4 + 61},
    };
    ASSERT_EQ(seen.size(), std::size(wanted));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].key, wanted[i].key) << i;
        EXPECT_EQ(seen[i].down, wanted[i].down) << i;
        EXPECT_EQ(seen[i].frame, wanted[i].frame) << i << ": the down frame and a second of frames";
    }
    // Four single key events take four frames. The hold adds one for the press, 60 for the time
    // and one for the release, which makes 66.
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), start + 4 + 62) << "the release has its frame too";
}

TEST_F(ScriptRunnerTest, TapNodeFindsTheFirstShownNodeByNameOrClassAndTag) {
    int hiddenTaps = 0, spinTaps = 0, betTaps = 0;
    auto* hidden = Node::create();
    // The button below this node stays visible itself, so the search must take a hidden parent
    // into account.
    hidden->setVisible(false);
    scene_->addChild(hidden);
    // This one has the same name as the shown button and enters the scene first. A search that
    // ignored visibility would meet it before the right one.
    addButton(hidden, "spin", 1, {100, 100}, &hiddenTaps);
    addButton(scene_, "spin", 1, {500, 300}, &spinTaps);
    auto* bar = Node::create();
    bar->setName("bottom_bar");
    scene_->addChild(bar);
    // The button has no name of its own, so it is reached through its parent's name together with
    // its tag.
    addButton(bar, "", 7, {900, 60}, &betTaps);
    auto* layoutBar = Node::create();
    // This node has no plain name set; the two layout names are what the second script looks it up
    // by.
    layoutBar->setLayoutNames("game_bottom_ui", "menu_double");
    scene_->addChild(layoutBar);
    addButton(layoutBar, "", 8, {700, 60}, &betTaps);

    EXPECT_EQ(run("tap-node spin\ntap-node bottom_bar 7\ntap-node MenuItemSprite\n"), Outcome::Finished);
    EXPECT_EQ(hiddenTaps, 0);
    EXPECT_EQ(spinTaps, 2); // by name, then by class (the first shown item)
    EXPECT_EQ(betTaps, 1);
    // Nodes a layout made are found by the member name they were bound under and by their layout class.
    EXPECT_EQ(run("tap-node menu_double 8\ntap-node game_bottom_ui 8\n"), Outcome::Finished);
    // Both layout names lead to the button with tag 8, which shares the counter with tag 7: one
    // earlier tap and two new ones.
    EXPECT_EQ(betTaps, 3);
}

TEST_F(ScriptRunnerTest, TapNodeOnAButtonsHolderTapsTheButtonInside) {
    int taps = 0;
    auto* holder = Node::create(); // sized by nothing it holds: its centre is its corner
    holder->setName("spin_holder");
    holder->setPosition(800, 100);
    scene_->addChild(holder);
    // The button's centre is at (860, 130) in the scene, so it spans 810 to 910 and 105 to 155. A
    // tap at the holder's own position, (800, 100), would miss it.
    addButton(holder, "", 1, {60, 30}, &taps);
    EXPECT_EQ(run("tap-node spin_holder\n"), Outcome::Finished);
    EXPECT_EQ(taps, 1);
}

TEST_F(ScriptRunnerTest, ACommandThatCannotBeDoneStopsTheScriptAtItsLine) {
    harness_.log().silence("test.script:");
    int taps = 0;
    addButton(scene_, "spin", 1, {500, 300}, &taps);
    // The last line names a button that exists, so it would count a tap if the script went on
    // after the failure. The zero checked below shows that it stops.
    EXPECT_EQ(run("wait 0.1\ntap-node lobby\ntap-node spin\n"), Outcome::Failed);
    EXPECT_EQ(run("tap-node spin 99\n"), Outcome::Failed);
    EXPECT_EQ(run("screenshot x.png\n"), Outcome::Failed); // this program gives no screenshot hook
    EXPECT_EQ(taps, 0);
    // Each run parses its own text, so numbering starts again at one: the first failure is on the
    // second line of its script, the other two on the first of theirs.
    EXPECT_TRUE(harness_.log().hasError("test.script:2: no visible node called 'lobby'"));
    EXPECT_TRUE(harness_.log().hasError("test.script:1: 'spin' has no visible node with the tag 99"));
    EXPECT_TRUE(harness_.log().hasError("test.script:1: this program cannot take screenshots"));
}

TEST_F(ScriptRunnerTest, QuitStopsAtOnceAndAClosedProgramEndsTheScript) {
    auto* pad = TouchPad::create(Rect(0, 0, 1136, 640));
    scene_->addChild(pad);
    // The tap after `quit` would land on the pad, which covers the whole screen, so an empty
    // record shows that it was not carried out.
    EXPECT_EQ(run("quit\ntap 1 1\n"), Outcome::Quit);
    EXPECT_TRUE(pad->seen.empty());

    const auto script = Script::parse("wait 10\ntap 1 1\n", "closing.script");
    int frames = 0;
    ScriptRunner closing(*script,
                         [&frames]() -> std::optional<double> {
                             // Four calls report a frame of a sixtieth of a second and the fifth
                             // reports that the program has closed. The wait needs 600 frames, so
                             // the close comes in the middle of it, and a count of exactly 5 shows
                             // that no frame is asked for afterwards.
                             return ++frames < 5 ? std::optional(1.0 / 60) : std::nullopt;
                         },
                         {});
    EXPECT_EQ(closing.run(), Outcome::Ended);
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(pad->seen.empty());
}

TEST_F(ScriptRunnerTest, StateListsTheShownTouchablesAndWhatTheProgramAdds) {
    int taps = 0;
    MenuItem* spin = addButton(scene_, "spin", 3, {500, 300}, &taps);
    MenuItem* off = addButton(scene_, "bet", 4, {100, 60}, &taps);
    // A disabled button must still be listed, with "enabled" false, whereas one below a hidden
    // node is left out.
    off->setEnabled(false);
    auto* hidden = Node::create();
    hidden->setVisible(false);
    scene_->addChild(hidden);
    addButton(hidden, "hidden", 5, {100, 100}, &taps);
    // The pad is no menu item; it is listed because it has a touch listener. It has no name or tag
    // set, which the state shows as an empty name and -1.
    scene_->addChild(TouchPad::create(Rect(10, 20, 30, 40)));
    (void)spin;

    const std::string path = harness_.makeTempDir() + "state.json";
    ScriptHooks hooks;
    // The hook writes into the same object that the runner saves, so its "player" entry stands
    // beside the engine's own.
    hooks.extendState = [](nlohmann::json& state) { state["player"] = {{"coins", 12345}}; };
    ASSERT_EQ(run("wait 0.5\nstate " + path + "\n", hooks), Outcome::Finished);

    const nlohmann::json state = nlohmann::json::parse(std::ifstream(path));
    EXPECT_EQ(state["scene"]["class"], "Scene");
    EXPECT_EQ(state["inTransition"], false);
    EXPECT_EQ(state["visibleSize"], nlohmann::json({1136, 640}));
    EXPECT_EQ(state["player"]["coins"], 12345);
    // A rectangle is the lower left corner and then the size, in scene points: the spin button
    // centred at (500, 300) starts at 500 - 50 = 450 and 300 - 25 = 275. Array order counts in the
    // comparison, so the nodes must come in the order they were added.
    const nlohmann::json expected = nlohmann::json::parse(R"([
        {"class": "MenuItemSprite", "name": "spin", "tag": 3, "enabled": true, "rect": [450, 275, 100, 50]},
        {"class": "MenuItemSprite", "name": "bet", "tag": 4, "enabled": false, "rect": [50, 35, 100, 50]},
        {"class": "TouchPad", "name": "", "tag": -1, "enabled": true, "rect": [10, 20, 30, 40]}
    ])");
    EXPECT_EQ(state["touchables"], expected);
}

TEST_F(ScriptRunnerTest, ScreenshotWritesTheFrameShown) {
    scene_->addChild(LayerColor::create({0, 200, 0, 255}, 568, 640)); // the left half green
    harness_.step();                                                  // shown from the next frame on
    const std::string path = harness_.makeTempDir() + "shot.png";
    ScriptHooks hooks;
    // The picture is made from the director's current draw list, so it shows the last frame that
    // was stepped. The result tells the runner whether the file was written.
    hooks.screenshot = [](const std::string& file) {
        return writeScreenshot(Director::getInstance()->getDrawList(), file);
    };
    ASSERT_EQ(run("screenshot " + path + "\n", hooks), Outcome::Finished);

    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr);
    // A loaded PNG may have another pixel layout. After the conversion the bytes of a pixel are
    // red, green, blue and alpha in that order, which the reader below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot);
    EXPECT_EQ(rgba->w, 1136);
    EXPECT_EQ(rgba->h, 640);
    const auto pixel = [rgba](int x, int y) {
        // Rows are stepped by the pitch, since a surface's rows may be padded beyond four bytes a
        // pixel.
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    // The layer is 568 points wide, so column 100 is inside it and column 1000 is background. It
    // has the full height, so the direction of the rows does not matter here.
    EXPECT_EQ(pixel(100, 320), Color4B(0, 200, 0, 255));
    EXPECT_EQ(pixel(1000, 320), Color4B(0, 0, 0, 255));
    SDL_FreeSurface(rgba);
}

} // namespace
