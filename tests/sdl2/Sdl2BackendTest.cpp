// The desktop driver on SDL's dummy video driver (a window in memory: no display needed): window size
// and title, mouse to touches in design points, keys to the key handler, resizes (the shown scene scaled
// whole, as the game's screenshot shows), minimise and restore, closing, sound.

#include "engine/backends/sdl2/Sdl2Backend.h"
#include "engine/backends/sdl2/MixerAudioPlayer.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/backends/sdl2/SdlMessageBox.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingAudioPlayer.h"
#include "engine/platform/Services.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/support/EngineHarness.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

using namespace eng;

namespace {

// Counts the calls to the application's background and foreground hooks, so a test can tell one
// call from a repeated one.
class CountingApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    int backgrounds = 0;
    int foregrounds = 0;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because the pointer from getenv may stop being valid once the
        // variable is changed.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        // A null value removes the variable for the life of the object, which is how the message
        // box test hides the displays.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // The optional keeps "was not set" apart from "was set to an empty string", and each is
    // restored as it was.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// SDL copies the event into its queue, so a local is enough. Nothing reacts until the next
// pumpEvents call. `windowEvent` matters only for SDL_WINDOWEVENT and stays 0 for SDL_QUIT.
void push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

// Coordinates are window pixels from the top-left corner, as SDL reports them, not design points.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Only the key code and the repeat flag are filled in; the scancode stays zero, so these tests
// rely on the backend going by the key code.
void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&event);
}

class Sdl2BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = harness_.runScene();
        // The window is half the 1136 x 640 design size on each side, so one window pixel is two
        // design points in the tests that do not resize it.
        ASSERT_TRUE(backend_.open({"Slot", {568, 320}}));
    }
    void TearDown() override { backend_.close(); }

    // Members are built in this order and destroyed in reverse: the drivers are chosen before the
    // harness and backend exist, and the old values come back only after both are gone.
    ScopedEnv video_{"SDL_VIDEODRIVER", "dummy"};
    ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
    slot::test::EngineHarness harness_;
    Sdl2Backend backend_;
    CountingApp app_;
    Scene* scene_ = nullptr;
};

TEST_F(Sdl2BackendTest, OpensAWindowOfTheSizeAskedAndFollowsTheGamesTitle) {
    Director& director = *Director::getInstance();
    EXPECT_EQ(director.getFrameSize(), Size(568, 320));
    EXPECT_EQ(director.getVisibleSize(), Size(1136, 640));
    EXPECT_STREQ(SDL_GetWindowTitle(backend_.getWindow()), "Slot");
    EXPECT_NE(SDL_GetWindowFlags(backend_.getWindow()) & SDL_WINDOW_RESIZABLE, 0u);

    // The title is set on the director, and the window takes it over at the next pumpEvents, not
    // at once.
    director.setWindowTitle("Slot - Lobby");
    EXPECT_TRUE(backend_.pumpEvents(app_));
    EXPECT_STREQ(SDL_GetWindowTitle(backend_.getWindow()), "Slot - Lobby");
}

TEST_F(Sdl2BackendTest, TheMouseBecomesTouchesInDesignPoints) {
    std::vector<Vec2> began;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&began](Touch* t) {
        began.push_back(t->getLocation());
        // Returning true claims the touch, so its later phases go to this listener too.
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene_);
    // Pixel (100, 20) doubles to x = 200, and y is counted from the bottom: (320 - 20) * 2 = 600.
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 20); // window pixels, half the design size
    pushMouse(SDL_MOUSEBUTTONUP, 100, 20);
    ASSERT_TRUE(backend_.pumpEvents(app_));
    // Touches are checked after a main loop step, while the key test below needs only pumpEvents.
    Director::getInstance()->mainLoop(backend_.nextFrameDelta());
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0], Vec2(200, 600));
}

TEST_F(Sdl2BackendTest, SpaceAndEscapeReachTheKeyHandlerOnceEachWayWithoutTheSystemsRepeats) {
    std::vector<std::pair<Key, bool>> seen;
    EventDispatcher& input = *Director::getInstance()->getEventDispatcher();
    input.setKeyHandler([&seen](Key key, bool down) { seen.emplace_back(key, down); });
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    pushKey(SDL_KEYDOWN, SDLK_SPACE, true); // held: the system repeats it
    pushKey(SDL_KEYDOWN, SDLK_SPACE, true);
    pushKey(SDL_KEYDOWN, SDLK_a); // a key the game does not use
    pushKey(SDL_KEYUP, SDLK_a);
    pushKey(SDL_KEYUP, SDLK_SPACE);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    ASSERT_TRUE(backend_.pumpEvents(app_));
    // The handler holds a reference to the local `seen`, so it is removed before that vector goes
    // out of scope.
    input.setKeyHandler(nullptr);
    EXPECT_EQ(seen, (std::vector<std::pair<Key, bool>>{
                        {Key::Space, true}, {Key::Space, false}, {Key::Escape, true}, {Key::Escape, false}}));
}

TEST_F(Sdl2BackendTest, AResizeReappliesTheFixedHeightPolicy) {
    // The design height stays 640 and the width follows the window's shape: 960 * 640 / 720 =
    // 853.33.
    SDL_SetWindowSize(backend_.getWindow(), 960, 720); // a 4:3 tablet
    ASSERT_TRUE(backend_.pumpEvents(app_));
    const Director& director = *Director::getInstance();
    EXPECT_EQ(director.getFrameSize(), Size(960, 720));
    EXPECT_FLOAT_EQ(director.getVisibleSize().height, 640);
    EXPECT_NEAR(director.getVisibleSize().width, 853.33, 0.01);
    backend_.present(director.getDrawList()); // draws at the new size without complaint
}

// The pixels of a PNG the game's screenshot command wrote, as RGBA rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Color4B> pixels;
    // Rows are stored one after another without padding, so (2, 95) in a picture 960 wide is entry
    // 95 * 960 + 2 = 91202. There is no bounds check, and after a failed load the list is empty.
    Color4B at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// Saves the director's current draw list and reads the file back, so a main loop step must have
// built the wanted frame first. The checks thus cover the PNG as written, not only the pixels in
// memory.
Picture screenshot(const char* name) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    EXPECT_TRUE(writeScreenshot(Director::getInstance()->getDrawList(), path));
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        ADD_FAILURE() << path << ": " << IMG_GetError();
        return picture;
    }
    // Whatever pixel format the PNG loads in, this one puts the bytes in the order R, G, B, A, so
    // a row can be read as Color4B.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    picture.width = rgba->w;
    picture.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is a row's length in bytes and may include padding, so each row's start is
        // worked out from it and only `w` pixels are copied.
        const auto* row = static_cast<const Color4B*>(rgba->pixels) + y * rgba->pitch / 4;
        picture.pixels.insert(picture.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

TEST_F(Sdl2BackendTest, AResizeScalesTheWholeShownSceneUntilTheNextIsBuiltForTheNewWindow) {
    // The scene shown was built for 1136 x 640 points; the window becomes a 4:3 tablet's.
    scene_->addChild(LayerColor::create({255, 0, 0, 255}));
    SDL_SetWindowSize(backend_.getWindow(), 960, 720);
    ASSERT_TRUE(backend_.pumpEvents(app_));
    Director& director = *Director::getInstance();
    director.mainLoop(backend_.nextFrameDelta());
    // 1136 points over 960 pixels: 540 pixels high, bars of 90 pixels above and below.
    const Picture tablet = screenshot("slot-resized-tablet.png");
    ASSERT_EQ(tablet.width, 960);
    ASSERT_EQ(tablet.height, 720);
    const Color4B red{255, 0, 0, 255}, black{0, 0, 0, 255};
    // Exactly, 640 * 960 / 1136 = 540.8 pixels of scene leave bars of about 89.6. Rows 5 or so
    // pixels either side of each edge avoid its rounding, and the three columns show that the
    // scene spans the full width.
    for (int x : {2, 480, 957}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(tablet.at(x, 85), black);
        EXPECT_EQ(tablet.at(x, 95), red);
        EXPECT_EQ(tablet.at(x, 625), red);
        EXPECT_EQ(tablet.at(x, 635), black);
    }
    // The mouse speaks the points of the scene it is over.
    std::vector<Vec2> began;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&began](Touch* t) {
        began.push_back(t->getLocation());
        return true;
    };
    director.getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene_);
    // The window's centre must map to the centre of the old scene, (568, 320). Measured by the new
    // visible width of 853.33 points, x would come out near 427 instead.
    pushMouse(SDL_MOUSEBUTTONDOWN, 480, 360);
    pushMouse(SDL_MOUSEBUTTONUP, 480, 360);
    ASSERT_TRUE(backend_.pumpEvents(app_));
    director.mainLoop(backend_.nextFrameDelta());
    ASSERT_EQ(began.size(), 1u);
    EXPECT_NEAR(began[0].x, 568, 0.01);
    EXPECT_NEAR(began[0].y, 320, 0.01);

    // The next scene is built for the tablet and fills it.
    Scene* next = harness_.runScene();
    next->addChild(LayerColor::create({0, 0, 255, 255}));
    // The new scene reaches the draw list only when the main loop runs; without this step the
    // screenshot would show the old frame.
    director.mainLoop(backend_.nextFrameDelta());
    const Picture filled = screenshot("slot-resized-tablet-next.png");
    // Two opposite corners and the centre: with bars still in place, the corner pixels would be
    // black.
    for (auto [x, y] : {std::pair{2, 2}, {957, 717}, {480, 360}}) {
        EXPECT_EQ(filled.at(x, y), Color4B(0, 0, 255, 255)) << x << ", " << y;
    }
}

TEST_F(Sdl2BackendTest, MinimisingAndRestoringCallTheApplicationOnceEach) {
    std::vector<TouchPhase> phases;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&phases](Touch*) {
        phases.push_back(TouchPhase::Began);
        return true;
    };
    listener->onTouchCancelled = [&phases](Touch*) { phases.push_back(TouchPhase::Cancelled); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene_);
    // The button is not released, so a touch is still in progress when the window is minimised.
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    ASSERT_TRUE(backend_.pumpEvents(app_));
    Director::getInstance()->mainLoop(backend_.nextFrameDelta());

    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    // A second minimise event must not send the application to the background again.
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10); // nobody can click a minimised window
    ASSERT_TRUE(backend_.pumpEvents(app_));
    EXPECT_EQ(app_.backgrounds, 1);
    EXPECT_EQ(app_.foregrounds, 0);
    // The cancel arrives within pumpEvents itself, with no main loop step in between, so a held
    // touch has ended by the time the application is in the background.
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Cancelled}));

    // Both events announce the window's return; the first brings the application back and the
    // second must change nothing.
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN);
    ASSERT_TRUE(backend_.pumpEvents(app_));
    EXPECT_EQ(app_.backgrounds, 1);
    EXPECT_EQ(app_.foregrounds, 1);
}

TEST_F(Sdl2BackendTest, ClosingTheWindowEndsTheProgram) {
    push(SDL_QUIT);
    // A false result is how pumpEvents tells the caller to leave its loop.
    EXPECT_FALSE(backend_.pumpEvents(app_));
}

TEST_F(Sdl2BackendTest, SoundGoesToTheMixerAndTheRecordingPlayerComesBackOnClose) {
    // A pointer cast gives null on the wrong type, so these lines check which implementation the
    // service accessors currently return.
    EXPECT_NE(dynamic_cast<MixerAudioPlayer*>(&audio()), nullptr);
    EXPECT_NE(dynamic_cast<SdlMessageBox*>(&messageBox()), nullptr);
    // TearDown closes the backend again, so a second close has to be harmless.
    backend_.close();
    EXPECT_NE(dynamic_cast<RecordingAudioPlayer*>(&audio()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingMessageBox*>(&messageBox()), nullptr);
}

// Written without the fixture, whose dummy sound driver would open successfully. Losing sound is
// not fatal: open still succeeds, one warning is logged and the recording player stays in use.
TEST(Sdl2BackendSoundTest, WithoutASoundDeviceTheGameRunsSilently) {
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "no-such-driver");
    slot::test::EngineHarness harness;
    harness.log().silence("plays silently");
    Sdl2Backend backend;
    ASSERT_TRUE(backend.open({"Slot", {1136, 640}}));
    // The qualifier is needed because the local variable `audio` hides the function of the same
    // name.
    EXPECT_NE(dynamic_cast<RecordingAudioPlayer*>(&eng::audio()), nullptr);
    EXPECT_EQ(harness.log().count(LogLevel::Warning, "plays silently"), 1);
    backend.close();
}

// Unlike a missing sound device, a missing display makes open return false, with the reason in the
// log.
TEST(Sdl2BackendDisplayTest, WithoutADisplayOpenFailsWithAReason) {
    ScopedEnv video("SDL_VIDEODRIVER", "no-such-driver");
    slot::test::EngineHarness harness;
    harness.log().silence("cannot start the display");
    Sdl2Backend backend;
    EXPECT_FALSE(backend.open({"Slot", {1136, 640}}));
    EXPECT_TRUE(harness.log().hasError("cannot start the display"));
    backend.close(); // harmless after a failed open
}

TEST(SdlMessageBoxTest, WithNoBoxToShowTheNoticeGoesToTheLog) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    slot::test::EngineHarness harness;
    harness.log().silence("Download Failed");
    // The null argument means there is no window for the box to belong to.
    SdlMessageBox box(nullptr);
    box.show("Download Failed. Please try again.", "Warning");
    // The arguments are text first and title second, but the logged line puts the title in front:
    // "Warning: " and then the text.
    EXPECT_EQ(harness.log().count(LogLevel::Warning, "Warning: Download Failed. Please try again."), 1);
}

} // namespace
