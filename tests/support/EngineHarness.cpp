/*
 * Drives the engine one frame at a time so a test can run scenes, move time and send touches. All
 * frames go through step(), which feeds the backend's delta to the director and then presents the
 * draw list; runScene, advance and the touch calls all end there. The engine's state is global, so
 * it is reset before the backend opens and again before it closes, and a second harness alive at
 * the same time would wipe the first one's engine.
 */
#include "tests/support/EngineHarness.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/core/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/platform/Services.h"
#include "engine/storage/UserDefault.h"
#include "engine/touch/EventDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace slot::test {

void resetEngine() {
    eng::Director::getInstance()->reset();
    eng::NotificationCenter::getInstance().reset();
    eng::SpriteFrameCache::getInstance().removeAllSpriteFrames();
    eng::TextureCache::getInstance().removeAllTextures();
    eng::FileUtils::getInstance().reset();
    eng::LayoutReader::purgeCache();
    eng::BitmapFont::purgeCache();
    eng::UserDefault::closeShared();
    eng::installAudio(nullptr);
    eng::installMessageBox(nullptr);
    // Drained last, so that anything autoreleased during the steps above is let go as well.
    eng::AutoreleasePool::current().drain();
}

EngineHarness::EngineHarness(eng::Size windowPixels) {
    resetEngine();
    backend_.open({"Slot", windowPixels});
    eng::Director::getInstance()->setDesignResolutionSize(1136, 640, eng::ResolutionPolicy::FixedHeight);
}

EngineHarness::~EngineHarness() {
    // The members outlive this body, so log_ still records what the teardown logs.
    resetEngine();
    backend_.close();
    for (const std::string& folder : tempDirs_) {
        // The error_code overload reports failure instead of throwing, which in a destructor would
        // end the test program.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
}

eng::Scene* EngineHarness::runScene(eng::Scene* scene) {
    if (!scene) {
        scene = eng::Scene::create();
    }
    eng::Director::getInstance()->runWithScene(scene);
    step();
    return scene;
}

void EngineHarness::step(int frames) {
    eng::Director& director = *eng::Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        director.mainLoop(backend_.nextFrameDelta());
        backend_.present(director.getDrawList());
    }
}

void EngineHarness::advance(double seconds) {
    const double interval = eng::Director::getInstance()->getAnimationInterval();
    // Rounds rather than truncates, so a quotient of 5.9999 still gives 6 frames. At 1/60 s,
    // advance(0.5) runs 30 frames and advance(0.005) runs none.
    step(static_cast<int>(std::lround(seconds / interval)));
}

void EngineHarness::touch(int phase, eng::Vec2 point) {
    lastTouch_ = point;
    // The touch id is 0 for each phase, so successive calls describe one finger.
    eng::Director::getInstance()->getEventDispatcher()->queueTouch(static_cast<eng::TouchPhase>(phase), 0,
                                                                   point);
    step();
}

void EngineHarness::press(eng::Vec2 point) {
    touch(static_cast<int>(eng::TouchPhase::Began), point);
}
void EngineHarness::move(eng::Vec2 point) {
    touch(static_cast<int>(eng::TouchPhase::Moved), point);
}
void EngineHarness::release(eng::Vec2 point) {
    touch(static_cast<int>(eng::TouchPhase::Ended), point);
}
void EngineHarness::cancel() {
    // Cancels where the latest touch was; touch() keeps that point.
    touch(static_cast<int>(eng::TouchPhase::Cancelled), lastTouch_);
}

void EngineHarness::tap(eng::Vec2 point) {
    press(point);
    release(point);
}

eng::Vec2 EngineHarness::centreOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

eng::RecordingAudioPlayer& EngineHarness::audio() {
    // Throws std::bad_cast when the installed player is of another type.
    return dynamic_cast<eng::RecordingAudioPlayer&>(eng::audio());
}

eng::RecordingMessageBox& EngineHarness::messageBox() {
    return dynamic_cast<eng::RecordingMessageBox&>(eng::messageBox());
}

std::string EngineHarness::assetDir() {
    const char* dir = std::getenv("SLOT_ASSET_DIR");
    return dir ? std::string(dir) : std::string();
}

std::string EngineHarness::makeTempDir() {
    static std::atomic<int> counter{0};
    // Null when no test is running, hence the fallback name.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "harness";
    for (char& c : name) {
        // Parameterised tests have slashes in their names, which would nest folders:
        // "Sizes/ReelTest.Spins/0" becomes "Sizes_ReelTest.Spins_0".
        if (c == '/') {
            c = '_';
        }
    }
    // The process id keeps parallel test runs apart, the counter repeated calls within one run.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("slot-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
    std::filesystem::create_directories(folder);
    tempDirs_.push_back(folder.string());
    return folder.string() + "/";
}

} // namespace slot::test
