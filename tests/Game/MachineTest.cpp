/*
 * Drives the real machine screen without a player: it scripts the random draws, steps frames by
 * hand, taps the buttons and reads back what the labels, the sounds and the record show. Each test
 * gets its own temporary store and fresh shared objects, which the constructor sets up and the
 * destructor takes down. Grids wait in the planned random source, so they must be queued in the
 * order the machine will draw them. A usual test opens the machine, plans further spins, taps, and
 * lets finishSpin() or advance() move time on. Nothing moves between those calls, which keeps the
 * timing checks repeatable.
 */
#include "tests/Game/MachineTest.h"

#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/GameScene.h"
#include "Classes/Game/GameSceneBottomUI.h"
#include "Classes/Game/GameSceneTopUI.h"
#include "Classes/Game/SpinBtnNode.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Platform/ChartboostX.h"
#include "Classes/Rules/SymbolList.h"
#include "engine/backends/sdl2/Screenshot.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/BitmapFont.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/script/ScriptRunner.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/MenuItem.h"
#include "tests/Game/StandInAssets.h"
#include "tests/Rules/GridScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace slot::test {

// Gives the first draw of the range that belongs to the wanted reel: reel 3 reads kDraws[2], which
// is 0, and reel 5 reads kDraws[4], which is 13. The reel must be 1 to 5, as the index is not
// checked.
std::uint32_t wildReelDraw(int reel) {
    // arc4random() mod 15: 0-4 reel 3, 5-7 reel 2, 8-10 reel 1, 11-12 reel 4, 13-14 reel 5.
    static constexpr std::uint32_t kDraws[] = {8, 5, 0, 11, 13};
    return kDraws[reel - 1];
}

// The shared store is pointed at this test's folder before the old record is purged, so the record
// made next reads from the new store.
MachineTest::MachineTest(eng::Size window) : harness(window) {
    folder = harness.makeTempDir();
    eng::UserDefault::openShared(folder + std::string(eng::UserDefault::kFileName));
    DataCenter::purgeShared();
    AudioManager::getInstance()->reset();
    ChartboostX::purgeChartboostX();
    // The installed provider owns the object; ads_ only borrows it and is good until the
    // destructor installs null.
    ads_ = static_cast<RecordingAdProvider*>(installAdProvider(std::make_unique<RecordingAdProvider>()));
    eng::LayoutReader::purgeCache();
    eng::BitmapFont::purgeCache();
    // The source is a member of this fixture, so the previous one is kept and put back before the
    // fixture goes.
    previousSource_ = rnd::setSource(&random);
    // The pop-ups are shown bare until their artwork exists.
    for (const char* popup : {"BonusGame", "FiveOfKind", "FreeSpinNum", "LevelUp", "MegaWin", "YouWon"}) {
        harness.log().silence(std::string(popup) + ".layout.json: no such file");
    }
    g_fShowAds = false;
}

MachineTest::~MachineTest() {
    harness.runScene(); // the machine screen leaves before the record and the store go
    rnd::setSource(previousSource_);
    installAdProvider(nullptr);
    ChartboostX::purgeChartboostX();
    eng::LayoutReader::purgeCache();
    eng::BitmapFont::purgeCache();
    DataCenter::purgeShared();
    eng::UserDefault::closeShared();
}

// Queues two grids, in this order: the arrival grid is drawn while the screen is built, and
// firstSpin by the first spin. Spins planned after this call come third and later.
void MachineTest::openMachine(const Cells& firstSpin, const std::string& theme) {
    planSpin(grids::kNoWin); // what the reels show on arrival: never paid
    planSpin(firstSpin);
    showMachine(theme);
}

// Plans the arrival grid alone, so the caller must plan every spin that follows, including free
// spins that resume by themselves. LightCherry draws its grid in a batch of another size, and the
// plan has to match it.
void MachineTest::reopenMachine(const std::string& theme) {
    planSpin(grids::kNoWin, std::nullopt, theme == "LightCherry" ? kCherryGridBatch : kGridBatch);
    showMachine(theme);
}

void MachineTest::showMachine(const std::string& theme) {
    // The downloadable themes' art is in their packs, as the player's download would unpack it.
    const std::string assets = EngineHarness::assetDir() + "/";
    const std::string packaged = assets + "hd/Level_" + theme;
    const std::string themeFolder =
        std::filesystem::is_directory(packaged) ? packaged : assets + "packs/Level_" + theme;
    eng::FileUtils::getInstance().setSearchPaths(
        {folder, assets + "hd/base", assets + "hd/effect", themeFolder});
    writeStandInAssets(folder, theme, preferGeneratedArt);
    record().setThemeName(theme);

    scene_ = harness.runScene(GameScene::createScene());
    ASSERT_NE(GameMainLayer::Instance(), nullptr) << "the machine layout could not be read";
}

// Plays a script to its end and returns how many "stop_spin" notices carried the value 1. The
// pictures prefix is joined to each file name as it is, so it must end in a slash.
int MachineTest::playSpinSession(const eng::Script& script, const std::string& pictures) {
    eng::ScriptHooks hooks;
    hooks.screenshot = [&pictures](const std::string& path) {
        return eng::writeScreenshot(eng::Director::getInstance()->getDrawList(), pictures + path);
    };
    int tappedSpins = 0;
    // The watcher holds a reference to the local counter and so must be removed before returning.
    // That is why the outcome below is checked with EXPECT, which carries on after a failure.
    const int watch =
        eng::NotificationCenter::getInstance().addWatcher([&](const std::string& name, eng::Ref* payload) {
            tappedSpins += name == "stop_spin" && notify::intValue(payload) == 1;
        });
    eng::ScriptRunner runner(
        script,
        [this]() -> std::optional<double> {
            // The script's clock moves only here: one step of the harness, reported as one
            // animation interval.
            step();
            return eng::Director::getInstance()->getAnimationInterval();
        },
        hooks);
    EXPECT_EQ(runner.run(), eng::ScriptRunner::Outcome::Finished);
    eng::NotificationCenter::getInstance().removeWatcher(watch);
    return tappedSpins;
}

int MachineTest::reelStopSounds() {
    int count = 0;
    for (int reel = 1; reel <= GameMainLayer::kReels; ++reel) {
        count += soundCount("reel_stop_" + std::to_string(reel));
    }
    return count;
}

// Replaces the store with its state at the moment of the call, then builds the record again from
// it. No machine is open afterwards; a test that needs one calls openMachine() or reopenMachine().
void MachineTest::killAndRelaunch() {
    namespace fs = std::filesystem;
    // What a kill leaves: the database and its write-ahead log as they stand, copied while the store is
    // open, so a change set but not yet committed is lost as it would be.
    const std::string database = folder + std::string(eng::UserDefault::kFileName);
    for (const char* suffix : {"", "-wal"}) {
        if (fs::exists(database + suffix)) {
            fs::copy_file(database + suffix, database + suffix + ".killed",
                          fs::copy_options::overwrite_existing);
        }
    }
    harness.runScene(); // the old screens leave; what they write now is thrown away below
    DataCenter::purgeShared();
    eng::UserDefault::closeShared();
    // The "-shm" file has no saved copy and is just removed, as SQLite rebuilds that index from
    // the log. A file that did not exist at the kill stays absent too, so a later log cannot be
    // paired with the older database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(database + suffix);
        if (fs::exists(database + suffix + ".killed")) {
            fs::rename(database + suffix + ".killed", database + suffix);
        }
    }
    eng::UserDefault::openShared(database);
    DataCenter::shared();
    eng::Director::getInstance()->startAnimation(); // a new process draws again, wherever the old one stopped
}

// Turns symbol names into the random values that draw them. Cells run reel by reel, three to a
// reel: in "1", "7", "2", "3", "7", "4" the two "7" are the middle cells of reels 1 and 2. Fifteen
// names and the filler make 16 values. resultDraw is the draw that follows the grid, such as
// wildReelDraw(5) for a free spin.
void MachineTest::planSpin(const Cells& grid, std::optional<std::uint32_t> resultDraw, std::size_t batch) {
    PlannedSource::Grid planned{batch, {}, {}};
    for (const std::string& name : grid) {
        planned.values.push_back(gridscript::weightedValue(3, gridscript::id(SymbolList::base(), name)));
    }
    planned.values.push_back(gridscript::weightedValue(3, 0)); // the trailing filler
    planned.followUp = resultDraw;
    random.planGrid(std::move(planned));
}

void MachineTest::step(int frames) {
    harness.step(frames);
}

// Counts 60 frames to the second, so 1.05 s is 63 frames. Rounding keeps a product that falls just
// below a whole number from losing a frame.
void MachineTest::advance(double seconds) {
    step(static_cast<int>(std::lround(seconds * 60)));
}

// Waits until the machine reports its landing and the record says the reels have stopped, then
// runs ten frames more. A delay measured after this call therefore starts at least a sixth of a
// second after the landing.
void MachineTest::finishSpin() {
    const bool landed = advanceUntil(
        [] {
            return GameMainLayer::Instance()->hasLanded() &&
                   record().reelMotionState == DataCenter::kReelsStopped;
        },
        8);
    ASSERT_TRUE(landed) << "the reels are still moving";
    step(10);
}

eng::Node* MachineTest::spinButton() const {
    auto* button = levelBg().getChildByTag<SpinBtnNode>(GameMainLayer::kSpinButtonTag);
    return button ? button->getButtonItem() : nullptr;
}

void MachineTest::tapSpin() {
    harness.tapNode(spinButton());
}

// The point is taken once, before the press, so the release lands on the same spot even if the
// button changes its face meanwhile. A hold of just over a second starts auto-spin.
void MachineTest::holdSpin(double seconds) {
    const eng::Vec2 at = EngineHarness::centreOf(spinButton());
    harness.press(at);
    advance(seconds);
    harness.release(at);
}

// Looks among shown nodes only and also requires a menu item, since a tag alone could match a node
// that is not a button.
void MachineTest::tapBarButton(int tag) {
    eng::Node* found = nullptr;
    eng::forEachShownNode(levelBg(), [&](eng::Node& node) {
        if (node.getTag() == tag && dynamic_cast<eng::MenuItem*>(&node)) {
            found = &node;
            return false;
        }
        return true;
    });
    ASSERT_NE(found, nullptr) << "no shown button with tag " << tag;
    harness.tapNode(found);
}

// Valid only while a machine screen is open. Call it afresh after killAndRelaunch() or a
// reopening, because the layer is then another object.
GameMainLayer& MachineTest::machine() const {
    return *GameMainLayer::Instance();
}

LevelBgLayer& MachineTest::levelBg() const {
    return *LevelBgLayer::Instance();
}

// Coins are recognised by their depth alone, so anything else added to this layer at kCoinZ would
// be counted with them.
int MachineTest::coinsInFlight() const {
    const auto& children = levelBg().getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](const eng::Node* child) {
        return child->getLocalZOrder() == LevelBgLayer::kCoinZ;
    }));
}

// An absent bar or label gives an empty string, so a comparison with the expected text fails
// cleanly.
std::string MachineTest::lastWinShown() const {
    GameSceneBottomUI* bottom = levelBg().getBottomUI();
    return bottom && bottom->getLastWinLabel() ? bottom->getLastWinLabel()->getString() : "";
}

std::string MachineTest::betShown() const {
    GameSceneBottomUI* bottom = levelBg().getBottomUI();
    return bottom && bottom->getBetLabel() ? bottom->getBetLabel()->getString() : "";
}

std::string MachineTest::coinsShown() const {
    GameSceneTopUI* top = levelBg().getTopUI();
    return top && top->getCoinLabel() ? top->getCoinLabel()->getString() : "";
}

// Matches the whole file name, so "spin" counts "spin.mp3" and no longer name that contains it.
int MachineTest::soundCount(const std::string& key) {
    const auto played = sounds();
    return static_cast<int>(std::count(played.begin(), played.end(), key + ".mp3"));
}

} // namespace slot::test
