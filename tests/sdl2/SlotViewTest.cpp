// slot-view: its command line, and the viewer showing layouts headless (placing and fitting them,
// playing timelines, refusing what it cannot show).

#include "apps/slot-view/LayoutListing.h"
#include "apps/slot-view/ViewerApp.h"
#include "apps/slot-view/ViewerOptions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Checks the viewer from its command line to what it shows. The option tests compare parsed values
// and exact error texts; the ViewerAppTest cases build a command line, launch the app inside an
// engine harness, run one frame and then inspect the root node, the director or the captured log.
// The last test needs no app: it parses a layout from a string and compares its listing as text.
// This helper parses for the first two groups and hands back the message only when asked for it.
std::optional<ViewerOptions> parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string message;
    auto options = ViewerOptions::parse(args, message);
    if (error) {
        *error = message;
    }
    return options;
}

TEST(ViewerOptionsTest, ReadsEveryOption) {
    const auto options = parse({"--assets", "/a", "--window", "960x720", "--play", "actionframe",
                                "--screenshot", "out.png", "--wait", "0.5", "Socre_Circus_Wild"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->layout, "Socre_Circus_Wild");
    EXPECT_EQ(options->assetDir, "/a");
    EXPECT_EQ(options->window, eng::Size(960, 720));
    EXPECT_EQ(options->timeline, "actionframe");
    EXPECT_EQ(options->screenshot, "out.png");
    EXPECT_EQ(options->wait, 0.5);
    // Without --assets the folder must still be filled in, so a bare layout name is a complete
    // command line.
    EXPECT_FALSE(parse({"SymbolSheetCircus"})->assetDir.empty()) << "the build's assets by default";
}

TEST(ViewerOptionsTest, RefusesWhatItCannotDo) {
    // Each row pairs a command line with its full error text, so rewording a message in the parser
    // means changing it here too. The '--play' row puts the option last, where no argument is left
    // to be its value.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{}, "which layout?"},
        {{"A", "B"}, "one layout at a time (got 'A' and 'B')"},
        {{"--window", "big", "A"}, "--window wants WIDTHxHEIGHT in pixels, got 'big'"},
        {{"--window", "0x0", "A"}, "--window wants WIDTHxHEIGHT in pixels, got '0x0'"},
        {{"--wait", "-1", "A"}, "--wait wants seconds, got '-1'"},
        {{"A", "--play"}, "--play needs a value"},
        {{"--zoom", "A"}, "unknown option '--zoom'"},
        {{"--headless", "A"}, "--headless shows nothing: give it --script or --screenshot"},
        {{"--script", "s.txt", "--screenshot", "x.png", "A"},
         "--screenshot and --script do not go together (a script takes its own screenshots)"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, &error));
        EXPECT_EQ(error, c.error);
    }
}

class ViewerAppTest : public ::testing::Test {
protected:
    // The layout cache is reached through a static call and so outlives the fixture; purging it
    // keeps one test's layouts from reaching the next.
    void TearDown() override { eng::LayoutReader::purgeCache(); }

    // Launches the viewer on a layout and runs a frame.
    bool launch(const std::string& layout, const std::string& timeline = "", const std::string& assets = "") {
        std::vector<std::string> args{layout};
        if (!timeline.empty()) {
            // Options go in front of the layout, so a full command line reads --assets, folder,
            // --play, timeline, layout.
            args.insert(args.begin(), {"--play", timeline});
        }
        if (!assets.empty()) {
            args.insert(args.begin(), {"--assets", assets});
        }
        // The parsed options are dereferenced unchecked, so the arguments must be valid ones.
        // emplace destroys an earlier app before building the new one, which lets a test launch
        // twice.
        app_.emplace(*parse(args));
        // A refused launch returns before any frame is run.
        if (!app_->applicationDidFinishLaunching()) {
            return false;
        }
        harness_.step();
        return true;
    }

    // Declared before app_ so that the app is destroyed while the harness still exists.
    slot::test::EngineHarness harness_;
    std::optional<ViewerApp> app_;
};

TEST_F(ViewerAppTest, CentresALayoutBuiltAroundItsOriginAndPlaysTheTimelineAsked) {
    ASSERT_TRUE(launch("Socre_Circus_Wild", "actionframe", slot::test::EngineHarness::assetDir()));
    eng::Node* root = app_->getRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getParent(), eng::Director::getInstance()->getRunningScene());
    // The middle of a 1136 x 640 point screen: the layout's origin goes there.
    EXPECT_EQ(root->getPosition(), eng::Vec2(568, 320));
    EXPECT_EQ(eng::TimelinePlayer::of(root)->getRunningName(), "actionframe");
    EXPECT_EQ(eng::Director::getInstance()->getWindowTitle(), "slot-view: Socre_Circus_Wild");
}

TEST_F(ViewerAppTest, ScalesALayoutLargerThanTheScreenDownToFit) {
    // A pop-up of 1370 x 768 points, given as a file of its own.
    const std::string folder = harness_.makeTempDir();
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the launch reads it. The name is appended directly, so the folder must end in a
    // separator.
    std::ofstream(folder + "Popup.layout.json") << R"({"format": "slot-layout", "version": 1,
        "root": {"type": "Layer", "size": [1370, 768], "children": [
            {"type": "LayerColor", "color": [200, 0, 0], "size": [1370, 768]}]}})";
    ASSERT_TRUE(launch(folder + "Popup.layout.json", "", folder));
    const eng::Node* root = app_->getRoot();
    // Across, 1136 / 1370 is about 0.829; down, 640 / 768 is about 0.833. The smaller factor wins,
    // leaving the pop-up about 637 points high.
    EXPECT_NEAR(root->getScaleX(), 1136.0f / 1370, 1e-4); // the width is the tighter fit
    const eng::Rect box = root->getBoundingBox();
    EXPECT_NEAR(box.size.width, 1136, 0.01);
    EXPECT_NEAR(box.midX(), 568, 0.01);
    EXPECT_NEAR(box.midY(), 320, 0.01);
}

TEST_F(ViewerAppTest, RefusesAMissingLayoutOrTimeline) {
    // Both messages are expected, so they are silenced before the launches that log them; hasError
    // still finds them afterwards.
    harness_.log().silence("no such layout");
    harness_.log().silence("has no timeline");
    EXPECT_FALSE(launch("NoSuchLayout", "", slot::test::EngineHarness::assetDir()));
    EXPECT_TRUE(harness_.log().hasError("NoSuchLayout: no such layout under"));
    // The layout itself loads in the first test, so here it is the unknown timeline alone that
    // makes the launch fail.
    EXPECT_FALSE(launch("Socre_Circus_Wild", "spin", slot::test::EngineHarness::assetDir()));
    EXPECT_TRUE(harness_.log().hasError("Socre_Circus_Wild has no timeline 'spin'"));
}

TEST(LayoutListingTest, NamesClassesMembersHandlersAndTimelines) {
    slot::test::LogCapture log;
    // The text is passed in directly, so no file of this name has to exist.
    const auto document =
        eng::parseLayoutDocument("Popup.layout.json", R"({"format": "slot-layout", "version": 1,
        "root": {"type": "Layer", "class": "popup", "children": [
            {"type": "Sprite", "name": "coin", "member": "m_coin", "frame": "coin.png"},
            {"type": "Menu", "children": [
                {"type": "MenuItemImage", "tag": 2, "normal": "ok.png", "handler": "button", "handlerTarget": "owner"}]}]},
        "timelines": [{"name": "show", "duration": 0.5, "autoplay": true, "next": "idle",
                       "callbacks": [{"time": 0.25, "handler": "onBling"}]},
                      {"name": "idle", "duration": 1}]})");
    ASSERT_TRUE(document);
    // The listing falls back where the layout leaves something out: the menu item has no name and
    // is shown by its tag, and the member and the callback name no target and are listed under
    // [root], while the button's handlerTarget gives [owner]. The 'idle' timeline, with neither
    // autoplay nor next, shows just its duration.
    EXPECT_EQ(listLayout("Popup", *document), "Popup\n"
                                              "classes:\n  popup: Layer (class popup)\n"
                                              "members:\n  m_coin -> Sprite 'coin' [root]\n"
                                              "handlers:\n  button <- MenuItemImage (tag 2) [owner]\n"
                                              "timelines:\n  show: 0.5 s, plays at once, then idle\n"
                                              "    at 0.25 s: onBling [root]\n"
                                              "  idle: 1 s\n");
}

} // namespace
