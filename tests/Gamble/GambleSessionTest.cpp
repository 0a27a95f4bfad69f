// A visit to the machine that plays both gambles, at four window sizes (16:9, full HD, a wide 19.5:9
// phone and 4:3), with screenshots a person can look at in <build>/artefacts/gamble/<size>/: a win on
// GoldenDragon_v2, the wheel opened, one spin won, collected; another win, the card gamble opened, two
// guesses won, collected.

#include "Classes/Data/DataCenter.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/core/Director.h"
#include "tests/Gamble/GambleTest.h"

#include <filesystem>

namespace slot::test {
namespace {

struct Window {
    const char* name;
    eng::Size pixels;
};

class GambleSessionTest : public GambleTest, public ::testing::WithParamInterface<Window> {
protected:
    GambleSessionTest() : GambleTest(GetParam().pixels, true) {
        pictures = std::string(SLOT_BUILD_DIR) + "/artefacts/gamble/" + GetParam().name + "/";
        std::filesystem::remove_all(pictures);
        std::filesystem::create_directories(pictures);
    }
    void screenshot(const std::string& name) {
        EXPECT_TRUE(eng::writeScreenshot(eng::Director::getInstance()->getDrawList(), pictures + name))
            << name;
    }
    std::string pictures;
};

TEST_P(GambleSessionTest, BothGamblesAtThisWindowSize) {
    spinAndStop();
    advance(0.5);
    screenshot("01-win-with-double-button.png");

    pressDouble();
    ASSERT_NE(wheel(), nullptr);
    advance(0.3);
    screenshot("02-wheel.png");
    pressWheel("dw_two_warm", 5); // stops on a gold star: the pot doubles
    advance(2.0);
    screenshot("03-wheel-turning.png");
    untilWheelStops();
    advance(1.0);
    screenshot("04-wheel-won.png");
    pressWheel("dw_collect");
    EXPECT_EQ(record().getCoins(), 1010000);
    advance(1.0);
    screenshot("05-collected.png");

    winAgain();
    pressDouble();
    ASSERT_NE(card(), nullptr);
    advance(0.3);
    screenshot("06-card.png");
    guessCard(0, 0); // black, a spade
    advance(0.8);
    screenshot("07-card-turning.png");
    advance(1.6);
    screenshot("08-card-won.png");
    guessCard(3, 2); // heart, a heart
    advance(2.6);
    screenshot("09-card-won-twice.png");
    harness.tapNode(card()->getCollectButton());
    advance(1.5);
    screenshot("10-collected.png");
    // 1,010,000 less the second bet of 30,000, plus its win of 20,000 doubled and then quadrupled.
    EXPECT_EQ(record().getCoins(), 1140000);
    EXPECT_EQ(storedCoins(), 1140000);
    for (const auto& picture : std::filesystem::directory_iterator(pictures)) {
        EXPECT_GT(std::filesystem::file_size(picture), 10000u) << picture.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, GambleSessionTest,
                         ::testing::Values(Window{"1136x640", {1136, 640}}, Window{"1920x1080", {1920, 1080}},
                                           Window{"2340x1080", {2340, 1080}},
                                           Window{"1024x768", {1024, 768}}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::string("W") + info.param.name;
                         });

} // namespace
} // namespace slot::test
