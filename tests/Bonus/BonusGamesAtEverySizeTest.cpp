// The card and chest games at every window shape the game is played at: their line of rules stays on
// the screen and clear of the game, and a scripted session keeps pictures of each game, its end with
// nothing won included, in <build>/artefacts/bonus/<width>x<height>/.

#include "Classes/Bonus/CardGameLayer.h"
#include "Classes/Bonus/ChestGameLayer.h"
#include "Classes/Bonus/SpriteFlipCard.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "engine/ui/MenuItem.h"
#include "tests/Bonus/MachineBonusTest.h"
#include "tests/Bonus/SessionScript.h"

#include <string>

using slot::test::EngineHarness;
using slot::test::MachineBonusTest;
using slot::test::SessionScript;
using Outcome = eng::ScriptRunner::Outcome;

namespace {

// The casts drop any fraction, so a window of 1136 by 640 gives "1136x640". The text serves both
// as the picture folder and as the name of the test instance, so it has to differ for each size.
std::string sizeName(eng::Size window) {
    return std::to_string(static_cast<int>(window.width)) + "x" +
           std::to_string(static_cast<int>(window.height));
}

class BonusGamesAtEverySizeTest : public MachineBonusTest, public ::testing::WithParamInterface<eng::Size> {
protected:
    // The window shape has to reach the base fixture while it is being built. GetParam() can be
    // read here because googletest sets the parameter before it constructs the fixture.
    BonusGamesAtEverySizeTest() : MachineBonusTest(GetParam()) {}

    // The line lies wholly on the screen.
    static void expectOnScreen(const eng::Label& line) {
        const eng::Rect shown = eng::worldRectOf(line);
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        EXPECT_GE(shown.minX(), 0);
        EXPECT_GE(shown.minY(), 0);
        EXPECT_LE(shown.maxX(), visible.width);
        EXPECT_LE(shown.maxY(), visible.height);
    }
    static std::string tapOn(const eng::Node* node) {
        return "tap " + SessionScript::at(EngineHarness::centreOf(node));
    }

    // The script's time runs through the fixture's own step(). The size in the second argument
    // keeps the shapes apart, otherwise each run would write over the last one's card-game.png.
    SessionScript session{[this] { step(); }, sizeName(GetParam())};
};

TEST_P(BonusGamesAtEverySizeTest, CardGameWithAPairFoundThenOutOfLives) {
    for (int i = 0; i < CardGameLayer::kCardCount; ++i) {
        draws.push(0); // card n and card n + 8 hold 5 x n
    }
    CardGameLayer* game = CardGameLayer::create(betValue());
    openOnMachine(game);
    // The cards pop in first. Rectangles and tap places taken before they stand still would be
    // wrong for the rest of the test.
    advance(0.4);
    expectOnScreen(*game->getRuleLabel());
    for (int n = 1; n <= CardGameLayer::kCardCount; ++n) {
        EXPECT_FALSE(
            eng::worldRectOf(*game->getCard(n)).intersectsRect(eng::worldRectOf(*game->getRuleLabel())));
    }
    // Cards 2 and 10 both hold 10, so they score 10. Cards 3 and 4 hold 15 and 20, a miss, and the
    // picture is taken while they still wait to turn back.
    std::string script = tapOn(game->getCard(2)) + "\n" + tapOn(game->getCard(10)) + "\nwait 0.5\n";
    script += tapOn(game->getCard(3)) + "\n" + tapOn(game->getCard(4)) + "\nwait 0.3\n";
    script += "screenshot card-game.png\n";
    EXPECT_EQ(session.play(script), Outcome::Finished);
    EXPECT_EQ(game->getScore(), 10);

    // The game leaves its parent when the last life goes, and its lives and parent are read after
    // that. This reference keeps it alive until then.
    eng::RefPtr<CardGameLayer> keep(game);
    script = "wait 1.5\n";
    // One of the five lives goes with the miss on cards 3 and 4, so four more misses, 25 against
    // 30, bring the count to 0. Each wait of 1.9 s lets the pair turn back, since touches are
    // ignored before that.
    for (int miss = 0; miss < 4; ++miss) {
        script += tapOn(game->getCard(5)) + "\n" + tapOn(game->getCard(6)) + "\nwait 1.9\n";
    }
    script += "screenshot card-game-you-won.png\n";
    EXPECT_EQ(session.play(script), Outcome::Finished);
    EXPECT_EQ(game->getLives(), 0);
    EXPECT_EQ(game->getParent(), nullptr) << "a prize of 10 x bet: the YouWon pop-up took over";
}

TEST_P(BonusGamesAtEverySizeTest, CardGameThatEndsWithNothingSaysSo) {
    for (int i = 0; i < CardGameLayer::kCardCount; ++i) {
        draws.push(0);
    }
    CardGameLayer* game = CardGameLayer::create(betValue());
    openOnMachine(game);
    eng::RefPtr<CardGameLayer> keep(game);
    advance(0.4);
    std::string script;
    // Cards 1 and 2 hold 5 and 10, so every try misses and the score stays 0. The last wait runs
    // past the turn-back delay, when the last life goes and the line changes.
    for (int miss = 0; miss < 5; ++miss) {
        script += tapOn(game->getCard(1)) + "\n" + tapOn(game->getCard(2)) + "\nwait 1.9\n";
    }
    script += "screenshot card-game-nothing-won.png\n";
    EXPECT_EQ(session.play(script), Outcome::Finished);
    EXPECT_EQ(game->getRuleLabel()->getString(), CardGameLayer::kNothingWon);
    expectOnScreen(*game->getRuleLabel());
}

TEST_P(BonusGamesAtEverySizeTest, ChestGameFullAndEmpty) {
    ChestGameLayer* game = ChestGameLayer::create(betValue());
    openOnMachine(game);
    expectOnScreen(*game->getRuleLabel());
    for (int k = 1; k <= ChestGameLayer::kChestCount; ++k) {
        EXPECT_FALSE(
            eng::worldRectOf(*game->getChest(k)).intersectsRect(eng::worldRectOf(*game->getRuleLabel())))
            << "chest " << k;
    }
    // The chest game draws when a chest is touched, not when it is created, so queueing the draw
    // this late is enough.
    draws.push(0); // nothing
    // The place of chest 3 is worked out while the script text is built, before its first wait
    // runs. No extra reference is held here, so the waits must end before the game closes.
    EXPECT_EQ(session.play("wait 1.0\nscreenshot chest-game.png\n" + tapOn(game->getChest(3)) +
                           "\nwait 1.2\nscreenshot chest-game-empty.png\n"),
              Outcome::Finished);
    EXPECT_EQ(game->getRuleLabel()->getString(), ChestGameLayer::kNothingWon);
    expectOnScreen(*game->getRuleLabel());
}

// Each test above runs once per shape, from 4:3 (1024x768) to wider than 2:1 (2340x1080).
INSTANTIATE_TEST_SUITE_P(BonusGamesAtEverySizeTest, BonusGamesAtEverySizeTest,
                         ::testing::Values(eng::Size{1136, 640}, eng::Size{1920, 1080}, eng::Size{2340, 1080},
                                           eng::Size{1024, 768}),
                         [](const ::testing::TestParamInfo<eng::Size>& window) {
                             return sizeName(window.param);
                         });

} // namespace
