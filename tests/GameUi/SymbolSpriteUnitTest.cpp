/*
 * Checks which timeline a symbol cell starts on, how runAnimation switches it, and how win frames
 * come and go. Tests write small JSON layouts under the name built from theme and symbol, then
 * create a cell, which reads its layout at creation; the layout and the theme must therefore be in
 * place first. What a cell plays is read from the TimelinePlayer of its symbol node. Missing
 * layouts and names that match nothing are covered too, and must leave the cell usable.
 */
#include "Classes/Game/SymbolSpriteUnit.h"
#include "engine/core/Scene.h"
#include "engine/layout/TimelinePlayer.h"
#include "tests/GameUi/GameUiTest.h"

#include <string>
#include <vector>

using slot::test::GameUiTest;

namespace {

// A symbol drawing with the given timelines (each 5 s long, so the one started is still running
// when the test looks), each fading the picture differently.
std::string symbolLayout(const std::vector<std::string>& timelines) {
    std::string tracks;
    std::string list;
    for (size_t i = 0; i < timelines.size(); ++i) {
        const std::string& name = timelines[i];
        // The separator goes before each entry but the first, which keeps the JSON valid for a
        // list of any length. The opacity is 10 plus the index, so {"idleframe", "buling"} get 10
        // and 11.
        tracks +=
            (i ? "," : "") +
            ("\"" + name + "\": {\"opacity\": [{\"time\": 0, \"value\": " + std::to_string(10 + i) + "}]}");
        list += (i ? "," : "") + ("{\"name\": \"" + name + "\", \"duration\": 5}");
    }
    return R"({"format": "slot-layout", "version": 1,
      "root": {"type": "Node", "children": [
        {"type": "Sprite", "name": "art", "frame": "spin.png", "tracks": {)" +
           tracks + R"(}}]},
      "timelines": [)" +
           list + "]}";
}

// The timeline names itself as its own next, so the one-second fade from 0 to 255 repeats.
const char* kWinFrameLayout = R"({"format": "slot-layout", "version": 1,
  "root": {"type": "Node", "name": "frame", "children": [{"type": "Sprite", "frame": "stop.png",
    "tracks": {"Default Timeline": {"opacity": [{"time": 0, "value": 0}, {"time": 1, "value": 255}]}}}]},
  "timelines": [{"name": "Default Timeline", "duration": 1, "next": "Default Timeline"}]})";

class SymbolSpriteUnitTest : public GameUiTest {
protected:
    // Sets the theme before a test can create a cell; this is why the layouts below are named
    // "Socre_Meow_" plus the symbol.
    SymbolSpriteUnitTest() { record().setThemeName("Meow"); }

    SymbolSpriteUnit* cell(const char* symbol) {
        SymbolSpriteUnit* unit = SymbolSpriteUnit::create(symbol);
        scene->addChild(unit);
        return unit;
    }
    static std::string running(const SymbolSpriteUnit* unit) {
        const eng::TimelinePlayer* player = eng::TimelinePlayer::of(unit->getSymbolNode());
        return player ? player->getRunningName() : "<no player>";
    }
};

} // namespace

TEST_F(SymbolSpriteUnitTest, StartsOnTheTimelineItsSymbolCallsFor) {
    struct Case {
        const char* symbol;
        std::vector<std::string> timelines;
        const char* starts;
    };
    // Big_Wild prefers actionframe2, then actionframe; Scatter prefers buling, and an actionframe
    // does not replace it; Wild takes idleframe even when it is listed last. The choice follows
    // the symbol and the names present, not the order in the layout.
    const std::vector<Case> cases = {
        {"Big_Wild", {"idleframe", "actionframe", "actionframe2"}, "actionframe2"},
        {"Big_Wild", {"idleframe", "actionframe"}, "actionframe"},
        {"Scatter", {"idleframe", "buling"}, "buling"},
        {"Scatter", {"idleframe", "actionframe"}, "idleframe"},
        {"Wild", {"actionframe", "buling", "idleframe"}, "idleframe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol + std::string(" with ") + std::to_string(c.timelines.size()) + " timelines");
        // Big_Wild and Scatter come twice, so the second write replaces a layout that was already
        // read, and the new cell has to start from the new content.
        writeLayout(std::string("Socre_Meow_") + c.symbol, symbolLayout(c.timelines));
        SymbolSpriteUnit* unit = cell(c.symbol);
        ASSERT_NE(unit->getSymbolNode(), nullptr);
        EXPECT_EQ(unit->getSymbolNode()->getLocalZOrder(), 1);
        EXPECT_EQ(unit->getSymbolName(), c.symbol);
        EXPECT_EQ(running(unit), c.starts);
    }
}

TEST_F(SymbolSpriteUnitTest, ReadsTheLayoutOfTheThemeCurrentAtCreation) {
    writeLayout("Socre_Meow_Wild", symbolLayout({"idleframe"}));
    writeLayout("Socre_Circus_Wild", symbolLayout({"idleframe", "actionframe"}));
    SymbolSpriteUnit* meow = cell("Wild");
    // The first cell already exists and must keep its Meow layout; only the cell created after
    // this line reads the Circus one.
    record().setThemeName("Circus");
    SymbolSpriteUnit* circus = cell("Wild");

    meow->runAnimation(1);
    circus->runAnimation(1);
    EXPECT_EQ(running(meow), "idleframe"); // the Meow wild has no win animation
    EXPECT_EQ(running(circus), "actionframe");
}

TEST_F(SymbolSpriteUnitTest, RunAnimationPlaysTheTimelineOfEachCodeAndIgnoresTheRest) {
    // The position in this list is the code: 0 is idleframe, 3 is actionframe2, 6 is buling and 8
    // is actionframe3. Reordering the names breaks the test.
    const std::vector<std::string> byCode = {"idleframe",    "actionframe",  "actionframe1",
                                             "actionframe2", "idleframe1",   "idleframe2",
                                             "buling",       "actionframe0", "actionframe3"};
    writeLayout("Socre_Meow_5", symbolLayout(byCode));
    SymbolSpriteUnit* unit = cell("5");
    for (int code = 0; code < static_cast<int>(byCode.size()); ++code) {
        unit->runAnimation(code);
        EXPECT_EQ(running(unit), byCode[code]) << "code " << code;
    }
    unit->runAnimation("actionframe");
    EXPECT_EQ(running(unit), "actionframe");

    // Codes outside the table, null or empty names and timelines the layout lacks change nothing.
    writeLayout("Socre_Meow_7", symbolLayout({"idleframe", "actionframe"}));
    SymbolSpriteUnit* plain = cell("7");
    // Moves the cell off its starting idleframe, so that a wrong fall back to the start would be
    // noticed below.
    plain->runAnimation(1);
    // Code 6 is in the table, but this layout has no buling; 9 is the first code past the end of
    // the table.
    for (int code : {6, 9, -1, 1000}) {
        plain->runAnimation(code);
    }
    plain->runAnimation(static_cast<const char*>(nullptr));
    plain->runAnimation("");
    plain->runAnimation("no_such_timeline");
    EXPECT_EQ(running(plain), "actionframe");
}

TEST_F(SymbolSpriteUnitTest, WinFramesArePairedUnderTheirTag) {
    writeLayout("Socre_Meow_Wild", symbolLayout({"idleframe"}));
    writeLayout("WinFrameMeow", kWinFrameLayout);
    SymbolSpriteUnit* unit = cell("Wild");

    unit->removeWinFrame(); // harmless without a frame
    unit->addWinFrame();
    eng::Node* frame = unit->getChildByTag(SymbolSpriteUnit::kWinFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getName(), "frame");
    EXPECT_EQ(frame->getLocalZOrder(), 1);
    EXPECT_EQ(eng::TimelinePlayer::of(frame)->getRunningName(), "Default Timeline");
    // Drawn over the symbol: same z, added later.
    unit->sortAllChildren();
    EXPECT_EQ(unit->getChildren().back(), frame);

    // A second call adds another frame under the same tag instead of replacing the first: the
    // symbol and two frames make 3 children. Each removal then takes one frame away, so adds and
    // removes must be paired.
    unit->addWinFrame();
    EXPECT_EQ(unit->getChildrenCount(), 3u);
    unit->removeWinFrame();
    EXPECT_EQ(unit->getChildrenCount(), 2u);
    unit->removeWinFrame();
    EXPECT_EQ(unit->getChildByTag(SymbolSpriteUnit::kWinFrameTag), nullptr);
    EXPECT_NE(unit->getSymbolNode(), nullptr);
}

TEST_F(SymbolSpriteUnitTest, MissingArtworkLeavesAWorkingEmptyCell) {
    // Both layouts are absent on purpose, so log messages about them are silenced before the cell
    // is created.
    harness.log().silence("Socre_Meow_Bonus");
    harness.log().silence("WinFrameMeow");
    SymbolSpriteUnit* unit = cell("Bonus");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getSymbolNode(), nullptr);
    unit->runAnimation(1);
    unit->addWinFrame();
    unit->removeWinFrame();
    // Neither the symbol nor the frame was added, so the cell has no children at all.
    EXPECT_EQ(unit->getChildrenCount(), 0u);
    harness.step();
}

TEST_F(SymbolSpriteUnitTest, LayoutAnimationsLoaderReadsAnyLayoutByItsFullName) {
    writeLayout("LightCherryBorder", symbolLayout({"idleframe", "actionframe"}));
    // The name is used as given, with no "Socre_" prefix and no theme, unlike the name a cell
    // builds for its symbol.
    eng::Node* root = SymbolSpriteUnit::LayoutAnimationsLoader("LightCherryBorder");
    ASSERT_NE(root, nullptr);
    eng::TimelinePlayer* player = eng::TimelinePlayer::of(root);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->hasTimeline("actionframe"));
    EXPECT_EQ(SymbolSpriteUnit::LayoutAnimationsLoader(nullptr), nullptr);
}

TEST_F(SymbolSpriteUnitTest, PlaysTheGeneratedSymbolsOfAPackagedMachine) {
    // No layout is written in this test; the cells read the ones packaged for this theme.
    record().setThemeName("GoldenDragon_v2");
    struct Case {
        const char* symbol;
        const char* starts;
    };
    for (const Case& c :
         {Case{"1", "idleframe"}, Case{"9", "idleframe"}, Case{"Wild", "idleframe"},
          Case{"Bonus", "idleframe"}, Case{"Scatter", "buling"}, Case{"Big_Wild", "actionframe2"}}) {
        SCOPED_TRACE(c.symbol);
        SymbolSpriteUnit* unit = cell(c.symbol);
        ASSERT_NE(unit->getSymbolNode(), nullptr);
        EXPECT_EQ(running(unit), c.starts);
        // Whatever timeline a symbol starts on, code 1 must find an actionframe in its layout.
        unit->runAnimation(1);
        EXPECT_EQ(running(unit), "actionframe");
        unit->addWinFrame();
        EXPECT_NE(unit->getChildByTag(SymbolSpriteUnit::kWinFrameTag), nullptr);
    }
    // Runs all six symbols and their looping win frames together, past the end of the one-second
    // loops the frames are expected to have.
    harness.advance(2.0);
}
