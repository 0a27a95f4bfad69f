// Each bonus game and the daily bonus played by a scripted session (waits, taps, screenshots), with the
// pictures drawn by the software renderer and kept in <build>/artefacts/ for people to look at. The
// checks here only make sure that a screen shows something where it should.

#include "Classes/Other/CardGameLayer.h"
#include "Classes/Other/ChestGameLayer.h"
#include "Classes/Other/DailyBonusLayer.h"
#include "Classes/Other/MultipRotaryLayer.h"
#include "Classes/Other/SpriteFlipCard.h"
#include "engine/backends/sdl2/SoftwareCanvas.h"
#include "engine/core/Director.h"
#include "engine/script/ScriptRunner.h"
#include "tests/Other/BonusTest.h"

#include <filesystem>
#include <memory>
#include <sstream>

using slot::test::BonusTest;

namespace {

// Sessions are plain text with one command per line. A test opens its screen, passes the session
// to play(), then checks the record and the pixels of the last picture taken.
class BonusScreenshotTest : public BonusTest {
protected:
    // artefacts_ has its initialiser in the class, so it is ready when this body runs. The 12 gems
    // are the starting point of the sum checked in the lobby wheel test.
    BonusScreenshotTest() {
        std::filesystem::create_directories(artefacts_);
        record().coins = 2500000;
        record().gems = 12;
    }

    // Runs a session; every `screenshot NAME` lands in the artefacts folder.
    void play(const std::string& session) {
        std::string text;
        std::istringstream lines(session);
        for (std::string line; std::getline(lines, line);) {
            // "screenshot " is 11 characters long, so substr(11) is the bare file name:
            // "screenshot card-game.png" gets the artefacts folder put in front of card-game.png.
            // Other commands pass through unchanged.
            if (line.starts_with("screenshot ")) {
                line = "screenshot " + artefacts_ + line.substr(11);
            }
            text += line + "\n";
        }
        const std::optional<eng::Script> script = eng::Script::parse(text, "bonus session");
        // A failed ASSERT returns from play() only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(script);
        eng::ScriptHooks hooks;
        // The canvas is drawn on here and nowhere else, so pixel() reads the latest screenshot and
        // not the current frame. A session needs at least one screenshot before a pixel check
        // means anything.
        hooks.screenshot = [this](const std::string& path) {
            canvas_->draw(eng::Director::getInstance()->getDrawList(), 1);
            return canvas_->savePng(path);
        };
        eng::ScriptRunner runner(
            *script,
            [this]() -> std::optional<double> {
                // One engine step is reported to the runner as 1/60 s, so a wait of 0.4 comes to
                // about 24 steps, however long they take to run.
                harness.step();
                return 1.0 / 60;
            },
            hooks);
        EXPECT_EQ(runner.run(), eng::ScriptRunner::Outcome::Finished);
    }
    static std::string at(eng::Vec2 point) { return std::to_string(point.x) + " " + std::to_string(point.y); }
    // The pixel last drawn at design point (x, y), origin bottom-left.
    eng::Color4B pixel(int x, int y) const { return canvas_->pixelAt(x, 639 - y); }
    // Alpha is left out of the sum. (20, 20, 19) adds up to 59 and is dark; (20, 20, 20) reaches
    // 60 and is not.
    static bool isDark(eng::Color4B c) { return c.r + c.g + c.b < 60; }

private:
    std::string artefacts_ = std::string(SLOT_BUILD_DIR) + "/artefacts/";
    // Same size as the fixture's default window. Rows count from the top, hence the 639 - y in
    // pixel(): design y 320 is row 319.
    std::unique_ptr<eng::SoftwareCanvas> canvas_ = eng::SoftwareCanvas::create(1136, 640);
};

TEST_F(BonusScreenshotTest, CardGame) {
    for (int i = 0; i < CardGameLayer::kCardCount; ++i) {
        random.push(7 * i + 3);
    }
    CardGameLayer* game = CardGameLayer::create(5000);
    openOnMachine(game);
    harness.advance(0.4); // popped in: the cards stand where the taps go
    // skip drops only when a value matches, because && stops before it otherwise: card(35) is the
    // first 35 and card(35, 1) the second. Cards are numbered from 1.
    auto card = [&](int value, int skip = 0) {
        for (int n = 1; n <= CardGameLayer::kCardCount; ++n) {
            if (game->getCardValue(n) == value && skip-- == 0) {
                return at(slot::test::EngineHarness::centreOf(game->getCard(n)));
            }
        }
        return std::string();
    };
    // The tap points are all worked out before the session starts. The pairs score 35 + 20 = 55,
    // and the unequal 5 and 40 add nothing to it.
    play("tap " + card(35) + "\ntap " + card(35, 1) +
         "\nwait 0.4\n"
         "tap " +
         card(20) + "\ntap " + card(20, 1) +
         "\nwait 0.4\n"
         "tap " +
         card(5) + "\ntap " + card(40) +
         "\nwait 0.4\n"
         "screenshot card-game.png\n");
    EXPECT_EQ(game->getScore(), 55);
    EXPECT_EQ(game->getLives(), 5);
    EXPECT_FALSE(isDark(pixel(568, 320)));
}

TEST_F(BonusScreenshotTest, ChestGame) {
    ChestGameLayer* game = ChestGameLayer::create(250000);
    openOnMachine(game);
    // Queued after the game is open, so opening it must not need a draw. With this draw the prize
    // is 3 × 250000 = 750000.
    random.push(3);
    play("wait 1.0\nscreenshot chest-game-closed.png\n"
         "tap " +
         at(slot::test::EngineHarness::centreOf(game->getChest(2))) +
         "\nwait 1.2\nscreenshot chest-game-open.png\n");
    EXPECT_EQ(game->getPrizeWon(), 750000);
    EXPECT_FALSE(isDark(pixel(568, 200)));
}

TEST_F(BonusScreenshotTest, BonusWheelOverTheMachine) {
    openOnMachine(MultipRotaryLayer::createLayer(false), {0, 0});
    random.push(0);
    // Counted from the tap on spin, the pictures come at 2.0 s, while the wheel turns, and at 5.8
    // s, when it has stopped.
    play("wait 0.5\nscreenshot bonus-wheel-machine.png\n"
         "tap-node spin\nwait 2.0\nscreenshot bonus-wheel-turning.png\n"
         "wait 3.8\nscreenshot bonus-wheel-prize.png\n");
    EXPECT_EQ(record().lastFeatureWin, 0); // YouWon follows 1.5 s after the prize shows
}

TEST_F(BonusScreenshotTest, BonusWheelInTheLobby) {
    show(MultipRotaryLayer::createLayer(true), {0, 0});
    // In the lobby table segment 8 holds 20 gems and the spin costs 4, so 12 gems end as 28.
    random.push(8);
    play("wait 0.5\ntap-node spin\nwait 5.8\nscreenshot bonus-wheel-lobby.png\n"
         "tap-node info\nwait 0.2\nscreenshot bonus-wheel-tip.png\n");
    EXPECT_EQ(record().gems, 12 - 4 + 20);
}

TEST_F(BonusScreenshotTest, DailyBonus) {
    record().addContinueDay(0);
    record().addContinueDay(2);
    random.push(9);
    // Goes straight onto the scene, not the machine's pop-up layer, and gets its first frame from
    // the session's opening wait.
    scene->addChild(DailyBonusLayer::createLayer(), 9999, 506);
    play("wait 1.5\nscreenshot daily-bonus.png\n"
         "tap-node spin\nwait 1.5\nscreenshot daily-bonus-spinning.png\n"
         "wait 4.0\nscreenshot daily-bonus-result.png\n");
    EXPECT_FALSE(isDark(pixel(568, 320)));
}

} // namespace
