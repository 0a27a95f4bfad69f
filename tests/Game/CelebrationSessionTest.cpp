// The celebrations on the machine: the free-spin banner through a whole series, and a scripted visit
// at four window sizes (16:9, a wide 19.5:9 phone, full HD and 4:3) with screenshots a person can look
// at in <build>/artefacts/celebrations/<size>/: a line win with the coins flying, a level-up, a big
// win, five of a kind, free spins with their banner, their total, a bonus game's total and the house
// ad.
//
// The session's grids assume the first spin lands on the grid the reels open with.

#include "Classes/Celebration/YouWon.h"
#include "Classes/Game/FreeSpinBanner.h"
#include "Classes/Platform/AdOverlayLayer.h"
#include "Classes/Rules/Exp.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/script/Script.h"
#include "tests/Game/MachineTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace slot::test {
namespace {

// Every line pays four "9" (award 60): 30 x 60 x 30,000 / 30 = 1,800,000, a big win.
const Cells kFourNinesOnEveryLine{"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "1", "2", "3"};
// Five "9" along the middle row.
const Cells kFiveNines{"1", "9", "2", "3", "9", "4", "5", "9", "6", "7", "9", "8", "2", "9", "1"};

class CelebrationTest : public MachineTest {
protected:
    // Runs until the next free spin has started and shown its result.
    void nextFreeSpin() {
        const int left = machine().getFreeSpinsLeft();
        ASSERT_TRUE(advanceUntil([&] { return machine().getFreeSpinsLeft() < left; }, 10)) << "no free spin";
        finishSpin();
    }
    FreeSpinBanner& banner() const { return *levelBg().getFreeSpinBanner(); }
    std::string spinsLeftShown() const { return banner().getSpinsLeftLabel()->getString(); }
    std::string totalShown() const { return banner().getTotalLabel()->getString(); }
};

TEST_F(CelebrationTest, TheFreeSpinBannerShowsTheSeriesWhileItRuns) {
    preferGeneratedArt = true;
    openMachine(grids::kThreeScatters);
    ASSERT_NE(levelBg().getFreeSpinBanner(), nullptr);
    EXPECT_FALSE(banner().isVisible());
    spinAndStop();
    EXPECT_TRUE(banner().isVisible());
    EXPECT_EQ(spinsLeftShown(), "5 LEFT");
    EXPECT_EQ(totalShown(), "0");

    // The first free spin wins three "7" (20 x 30,000 / 30); the others win nothing.
    planSpin(grids::kThreeSevens, wildReelDraw(5));
    for (int i = 0; i < 4; ++i) {
        planSpin(grids::kNoWin, wildReelDraw(5));
    }
    nextFreeSpin();
    EXPECT_EQ(spinsLeftShown(), "4 LEFT");
    advance(2.6);
    EXPECT_EQ(totalShown(), "20,000");
    for (int spin = 2; spin <= 5; ++spin) {
        nextFreeSpin();
        EXPECT_TRUE(banner().isVisible()) << "spin " << spin;
    }
    EXPECT_EQ(spinsLeftShown(), "0 LEFT");
    advance(1.5);
    ASSERT_EQ(popupCount<YouWon>(), 1);
    EXPECT_FALSE(banner().isVisible()) << "the total pop-up takes over";
    advance(3.1);
    EXPECT_FALSE(banner().isVisible());
}

struct Window {
    const char* name;
    eng::Size pixels;
};

class CelebrationSessionTest : public CelebrationTest, public ::testing::WithParamInterface<Window> {
protected:
    // The session's script with each "tap-spin" a tap on the middle of the spin button, which stands
    // somewhere else at each size.
    std::optional<eng::Script> spinScript() const {
        const std::string path = std::string(SLOT_SOURCE_DIR) + "/tests/Game/scripts/celebrations.script";
        std::ifstream file(path);
        const eng::Vec2 spin = EngineHarness::centreOf(spinButton());
        const std::string tap = "tap " + std::to_string(spin.x) + " " + std::to_string(spin.y);
        std::ostringstream text;
        for (std::string line; std::getline(file, line);) {
            text << (line == "tap-spin" ? tap : line) << "\n";
        }
        return eng::Script::parse(text.str(), path);
    }
};

TEST_P(CelebrationSessionTest, EveryCelebrationAtThisWindowSize) {
    harness.backend().resize(GetParam().pixels);
    preferGeneratedArt = true;
    // Short of level 2 by a bet and a half, so the second spin raises the level.
    record().setExp(Exp::getPassExperence(1) - 45000);
    openMachine(grids::kThreeSevens);
    planSpin(grids::kNoWin);
    planSpin(kFourNinesOnEveryLine);
    planSpin(kFiveNines);
    planSpin(grids::kThreeScatters);
    planSpin(grids::kThreeSevens, wildReelDraw(5));
    for (int wildReel : {3, 2, 1, 4}) {
        planSpin(grids::kNoWin, wildReelDraw(wildReel));
    }

    const std::optional<eng::Script> script = spinScript();
    ASSERT_TRUE(script);
    const std::string pictures =
        std::string(SLOT_BUILD_DIR) + "/artefacts/celebrations/" + GetParam().name + "/";
    std::filesystem::create_directories(pictures);
    EXPECT_EQ(playSpinSession(*script, pictures), 5) << "every tap started a spin";
    const auto screenshot = [&pictures](const std::string& path) {
        return eng::writeScreenshot(eng::Director::getInstance()->getDrawList(), pictures + path);
    };
    EXPECT_EQ(record().getLevel(), 1) << "the second spin raised the level";

    // A bonus game's total, as a bonus game hands it to the machine when it ends.
    record().lastFeatureWin = 250000;
    machine().showBonusGameOver();
    advance(2.0);
    EXPECT_TRUE(screenshot("13-bonus-game-total.png"));
    advance(1.5);

    // The desktop ad SDK's house ad, over the machine.
    eng::Director::getInstance()->getRunningScene()->addChild(
        AdOverlayLayer::create("Advertisement", "Closes in", 5, [](bool) {}), 1 << 20);
    advance(1.0);
    EXPECT_TRUE(screenshot("14-house-ad.png"));
    for (const auto& picture : std::filesystem::directory_iterator(pictures)) {
        EXPECT_GT(std::filesystem::file_size(picture), 10000u) << picture.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CelebrationSessionTest,
                         ::testing::Values(Window{"1136x640", {1136, 640}}, Window{"1920x1080", {1920, 1080}},
                                           Window{"2340x1080", {2340, 1080}},
                                           Window{"1024x768", {1024, 768}}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::string("W") + info.param.name;
                         });

} // namespace
} // namespace slot::test
