// The pay-table pages as a player sees them over the machine, kept in <build>/artefacts/paytable/:
// every page of a base machine, of Richbaby and of LightCherry, and each machine's information page, at
// 1136 x 640, and a few at 1920 x 1080 and 1024 x 768, for a person to look at.

#include "Classes/PayTable/PayTableLayer.h"
#include "Classes/Rules/Cfg.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/core/Director.h"
#include "tests/Game/MachineTest.h"

#include <algorithm>
#include <filesystem>

namespace slot::test {
namespace {

std::string artefactsDir() {
    const std::string folder = std::string(SLOT_BUILD_DIR) + "/artefacts/paytable/";
    std::filesystem::create_directories(folder);
    return folder;
}

class PayTableScreenshotTest : public MachineTest {
protected:
    explicit PayTableScreenshotTest(eng::Size window = {1136, 640}) : MachineTest(window) {
        preferGeneratedArt = true;
    }

    // Opens `theme`'s pay table over its machine and writes the pages `pages` (0-based) as
    // <theme>-<page>-<suffix>.png.
    void shoot(const std::string& theme, const std::vector<int>& pages, const std::string& suffix) {
        openMachine(grids::kNoWin, theme);
        tapBarButton(GameMainLayer::kPayTable);
        step();
        PayTableLayer* table = nullptr;
        for (eng::Node* child : levelBg().getChildren()) {
            table = table ? table : dynamic_cast<PayTableLayer*>(child);
        }
        ASSERT_NE(table, nullptr) << theme;
        for (int page : pages) {
            for (int i = 0; i < table->getPageCount(); ++i) {
                table->getPage(i)->setVisible(i == page);
            }
            step();
            const std::string file =
                artefactsDir() + theme + "-" + std::to_string(page + 1) + "-" + suffix + ".png";
            ASSERT_TRUE(eng::writeScreenshot(eng::Director::getInstance()->getDrawList(), file)) << file;
        }
        harness.runScene(); // the machine leaves before the next one opens
    }
};

TEST_F(PayTableScreenshotTest, EveryPageOfThreeMachinesAndEveryInformationPage) {
    const std::vector<std::string> whole = {"GoldenDragon_v2", "Richbaby", "LightCherry"};
    for (int i = 0; i < cfg::getThemeCount(); ++i) {
        const std::string theme = cfg::getThemeName(i);
        const bool everyPage = std::find(whole.begin(), whole.end(), theme) != whole.end();
        shoot(theme, everyPage ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{4}, "1136x640");
    }
}

class PayTableWideScreenshotTest : public PayTableScreenshotTest {
protected:
    PayTableWideScreenshotTest() : PayTableScreenshotTest({1920, 1080}) {}
};

TEST_F(PayTableWideScreenshotTest, PaysAndInformationOfThreeMachines) {
    shoot("Circus", {0, 4}, "1920x1080");
    shoot("Richbaby", {0, 2, 4}, "1920x1080");
    shoot("LightCherry", {2, 4}, "1920x1080");
}

// A 4:3 tablet shows the narrowest width, 853 points.
class PayTableTabletScreenshotTest : public PayTableScreenshotTest {
protected:
    PayTableTabletScreenshotTest() : PayTableScreenshotTest({1024, 768}) {}
};

TEST_F(PayTableTabletScreenshotTest, PaysAndInformationOfOneMachine) {
    shoot("Pharaoh", {0, 4}, "1024x768");
}

} // namespace
} // namespace slot::test
