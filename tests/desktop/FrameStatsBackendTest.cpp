// The frame-time probe around a stand-in driver: what it counts per screen, which frame it lists as long
// and that the file appears when the driver closes.

#include "apps/desktop/FrameStatsBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// A driver that needs no window: opening and event pumping succeed, present does nothing and close
// counts its calls, so the test can see whether the probe passes the close on.
class StandInDriver : public eng::Backend {
public:
    bool open(const eng::BackendConfig&) override { return true; }
    bool pumpEvents(eng::Application&) override { return true; }
    double nextFrameDelta() override { return 1.0 / 60; }
    void present(const eng::DrawList&) override {}
    void close() override { ++closes; }
    int closes = 0;
};

eng::Scene* namedScene(const char* name) {
    eng::Scene* scene = eng::Scene::create();
    scene->setName(name);
    return scene;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FrameStatsBackendTest, CountsEachScreensFramesAndListsTheLongOneWhenTheDriverCloses) {
    slot::test::EngineHarness harness;
    const std::filesystem::path file = harness.makeTempDir() + "frames.txt";
    auto driver = std::make_unique<StandInDriver>();
    // Taken before the move below, which leaves driver null. The object itself stays where it is,
    // owned by the probe, so this reference holds as long as the probe does.
    StandInDriver& stand = *driver;
    FrameStatsBackend probe(std::move(driver), file.string());
    ASSERT_TRUE(probe.open({"Slot", {1136, 640}}));
    eng::Director& director = *eng::Director::getInstance();

    // One turn of the loop. The sleep falls between nextFrameDelta and present, the two calls the
    // probe sees, so its length counts towards that frame.
    const auto frame = [&](std::chrono::milliseconds work = std::chrono::milliseconds(0)) {
        director.mainLoop(probe.nextFrameDelta());
        std::this_thread::sleep_for(work); // the game's update taking its time
        probe.present(director.getDrawList());
    };
    harness.runScene(namedScene("Lobby"));
    for (int i = 0; i < 3; ++i) {
        frame();
    }
    harness.runScene(namedScene("Machine"));
    // 60 ms is far over the 16.7 ms of a 1/60 s frame, so this is the one to be listed as long.
    // With the short frame after it Machine has 2, and 3 + 2 makes the session's 5.
    frame(std::chrono::milliseconds(60));
    frame();
    // Nothing may be on disk while the session still runs.
    EXPECT_FALSE(std::filesystem::exists(file));

    probe.close();
    EXPECT_EQ(stand.closes, 1);
    const std::string stats = contentsOf(file);
    EXPECT_NE(stats.find("session: frames 5,"), std::string::npos) << stats;
    EXPECT_NE(stats.find("screen Lobby: frames 3,"), std::string::npos) << stats;
    EXPECT_NE(stats.find("screen Machine: frames 2,"), std::string::npos) << stats;
    EXPECT_NE(stats.find("on Machine:"), std::string::npos) << stats; // the long frame, listed
}

} // namespace
