// The desktop driver on SDL's dummy video driver (a window in memory: no display needed): window size
// and title, mouse to touches in design points, keys to the key handler, resizes, minimise and restore,
// closing, sound.

#include "engine/backends/sdl2/Sdl2Backend.h"
#include "engine/backends/sdl2/MixerAudioPlayer.h"
#include "engine/backends/sdl2/SdlMessageBox.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingAudioPlayer.h"
#include "engine/platform/Services.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace eng;

namespace {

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
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

void push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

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
        ASSERT_TRUE(backend_.open({"Slot", {568, 320}}));
    }
    void TearDown() override { backend_.close(); }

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

    director.setWindowTitle("Slot - Lobby");
    EXPECT_TRUE(backend_.pumpEvents(app_));
    EXPECT_STREQ(SDL_GetWindowTitle(backend_.getWindow()), "Slot - Lobby");
}

TEST_F(Sdl2BackendTest, TheMouseBecomesTouchesInDesignPoints) {
    std::vector<Vec2> began;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&began](Touch* t) {
        began.push_back(t->getLocation());
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene_);
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 20); // window pixels, half the design size
    pushMouse(SDL_MOUSEBUTTONUP, 100, 20);
    ASSERT_TRUE(backend_.pumpEvents(app_));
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
    input.setKeyHandler(nullptr);
    EXPECT_EQ(seen, (std::vector<std::pair<Key, bool>>{
                        {Key::Space, true}, {Key::Space, false}, {Key::Escape, true}, {Key::Escape, false}}));
}

TEST_F(Sdl2BackendTest, AResizeReappliesTheFixedHeightPolicy) {
    SDL_SetWindowSize(backend_.getWindow(), 960, 720); // a 4:3 tablet
    ASSERT_TRUE(backend_.pumpEvents(app_));
    const Director& director = *Director::getInstance();
    EXPECT_EQ(director.getFrameSize(), Size(960, 720));
    EXPECT_FLOAT_EQ(director.getVisibleSize().height, 640);
    EXPECT_NEAR(director.getVisibleSize().width, 853.33, 0.01);
    backend_.present(director.getDrawList()); // draws at the new size without complaint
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
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    ASSERT_TRUE(backend_.pumpEvents(app_));
    Director::getInstance()->mainLoop(backend_.nextFrameDelta());

    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10); // nobody can click a minimised window
    ASSERT_TRUE(backend_.pumpEvents(app_));
    EXPECT_EQ(app_.backgrounds, 1);
    EXPECT_EQ(app_.foregrounds, 0);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Cancelled}));

    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN);
    ASSERT_TRUE(backend_.pumpEvents(app_));
    EXPECT_EQ(app_.backgrounds, 1);
    EXPECT_EQ(app_.foregrounds, 1);
}

TEST_F(Sdl2BackendTest, ClosingTheWindowEndsTheProgram) {
    push(SDL_QUIT);
    EXPECT_FALSE(backend_.pumpEvents(app_));
}

TEST_F(Sdl2BackendTest, SoundGoesToTheMixerAndTheRecordingPlayerComesBackOnClose) {
    EXPECT_NE(dynamic_cast<MixerAudioPlayer*>(&audio()), nullptr);
    EXPECT_NE(dynamic_cast<SdlMessageBox*>(&messageBox()), nullptr);
    backend_.close();
    EXPECT_NE(dynamic_cast<RecordingAudioPlayer*>(&audio()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingMessageBox*>(&messageBox()), nullptr);
}

TEST(Sdl2BackendSoundTest, WithoutASoundDeviceTheGameRunsSilently) {
    ScopedEnv video("SDL_VIDEODRIVER", "dummy");
    ScopedEnv audio("SDL_AUDIODRIVER", "no-such-driver");
    slot::test::EngineHarness harness;
    harness.log().silence("plays silently");
    Sdl2Backend backend;
    ASSERT_TRUE(backend.open({"Slot", {1136, 640}}));
    EXPECT_NE(dynamic_cast<RecordingAudioPlayer*>(&eng::audio()), nullptr);
    EXPECT_EQ(harness.log().count(LogLevel::Warning, "plays silently"), 1);
    backend.close();
}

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
    SdlMessageBox box(nullptr);
    box.show("Download Failed. Please try again.", "Warning");
    EXPECT_EQ(harness.log().count(LogLevel::Warning, "Warning: Download Failed. Please try again."), 1);
}

} // namespace
