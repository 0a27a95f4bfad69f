/*
 * Plays the card game by touch on the machine and checks its rules, its captions and what it pays.
 * The fixture scripts the whole shuffle, so each test knows which cards pair before it touches
 * them. Time moves only when a test advances it, which lets the checks fall just before or after a
 * card turns, a missed pair closes or the pop-up pays. Results are read from the game itself, from
 * the player record and from the pop-up on the machine.
 */
#include "Classes/Bonus/CardGameLayer.h"
#include "Classes/Bonus/SpriteFlipCard.h"
#include "Classes/Celebration/YouWon.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/script/SceneQuery.h"
#include "tests/Bonus/MachineBonusTest.h"

using slot::test::MachineBonusTest;

namespace {

constexpr std::int64_t kBet = 1000;

class CardGameLayerTest : public MachineBonusTest {
protected:
    // Opens a game whose shuffle takes `firstDraws` and then the first value left, each time: with no
    // first draws card n (1 to 8) and card n + 8 both hold 5 x n.
    void open(std::initializer_list<std::uint32_t> firstDraws = {}, std::int64_t bet = kBet) {
        // Counts the draws already queued so that the loop below tops them up to one per card:
        // open({15, 0, 9}) queues those three and then thirteen zeros. They must be in place
        // before the game is created.
        int queued = 0;
        for (std::uint32_t draw : firstDraws) {
            draws.push(draw);
            ++queued;
        }
        for (; queued < CardGameLayer::kCardCount; ++queued) {
            draws.push(0);
        }
        game = CardGameLayer::create(bet);
        openOnMachine(game.get());
        advance(0.3); // the pop-in
    }
    void tapCard(int n) { harness.tapNode(game->getCard(n)); }
    // No wait is added between the taps or after them, so a test has to advance the time itself to
    // see the cards finish turning.
    void tapPair(int a, int b) {
        tapCard(a);
        tapCard(b);
    }
    // Reads the text whether or not it can be seen. A card lying face down keeps its label and
    // only the opacity drops to 0.
    std::string shownValue(int n) const {
        return game->getCard(n)->getChildByTag<eng::Label>(CardGameLayer::kValueLabelTag)->getString();
    }

    eng::RefPtr<CardGameLayer> game; // kept to look at after it has left the screen
};

TEST_F(CardGameLayerTest, TheShuffleTakesEachDrawModuloTheCardsLeft) {
    open({15, 0, 9});
    EXPECT_EQ(shownValue(1), "40"); // 15 mod 16: the last of the sixteen
    EXPECT_EQ(shownValue(2), "5");  // 0 mod 15
    EXPECT_EQ(shownValue(3), "15"); // 9 mod 14 of 10, 15, 20, 25, 30, 35, 5, 10, 15, ...
    int sum = 0;
    for (int n = 1; n <= CardGameLayer::kCardCount; ++n) {
        sum += game->getCardValue(n);
    }
    // Two sets of 5 to 40 add up to 2 x 180, so no value was lost or dealt twice, whatever the
    // order.
    EXPECT_EQ(sum, 360);
}

TEST_F(CardGameLayerTest, PerfectPlayScores180TimesTheBetAndPaysItThroughYouWon) {
    open();
    int expected = 0;
    // Stops at seven pairs because the eighth ends the game. The score runs 5, 15, 30, 50, 75,
    // 105, 140, and the label shows it times the bet: 5,000 after the first pair.
    for (int n = 1; n <= 7; ++n) {
        tapPair(n, n + 8);
        expected += 5 * n;
        EXPECT_EQ(game->getScore(), expected);
        EXPECT_EQ(game->getScoreLabel()->getString(), cfg::formatTo3digitsValue(kBet * expected));
        advance(0.3);
    }
    EXPECT_EQ(onMachine<YouWon>(), nullptr);
    tapPair(8, 16);

    EXPECT_EQ(game->getScore(), 180);
    EXPECT_EQ(game->getLives(), CardGameLayer::kStartLives);
    // No time has passed since the last pair: the game leaves and the pop-up stands at once, but
    // the coins arrive only after kShowSeconds.
    EXPECT_EQ(game->getParent(), nullptr);
    EXPECT_EQ(record().lastFeatureWin, 180 * kBet);
    YouWon* won = onMachine<YouWon>();
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->getAmount(), 180 * kBet);
    EXPECT_TRUE(record().popupOpen);

    advance(YouWon::kShowSeconds);
    EXPECT_EQ(record().getCoins(), kStartCoins + 180 * kBet);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(soundCount("sound_bonus_game_win_voice"), 8 + 1); // each pair, then the pop-up
}

// The game's label whose text is `text`, or null.
eng::Label* labelReading(eng::Node& root, std::string_view text) {
    eng::Label* found = nullptr;
    eng::forEachShownNode(root, [&](eng::Node& node) {
        auto* label = dynamic_cast<eng::Label*>(&node);
        if (label && label->getString() == text) {
            found = label;
        }
        // Asks for further nodes only until a match has been stored.
        return found == nullptr;
    });
    return found;
}

// The captions sit on the board's felt, inside its gold rim (18 of its 620 points), each clear of the
// other, even with the widest score a game shows: seven pairs at the largest bet.
TEST_F(CardGameLayerTest, TheCaptionsStayOnTheFeltAtTheLargestBet) {
    const std::int64_t bet = Bet::getBetValue(Bet::getBetSize() - 1);
    open({}, bet);
    // Seven pairs make 5 + 10 + ... + 35 = 140, the highest score that can be seen on the board,
    // since the eighth pair closes the game.
    for (int n = 1; n <= 7; ++n) {
        tapPair(n, n + 8);
        advance(0.3);
    }
    eng::Sprite* board = nullptr;
    for (eng::Node* child : game->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        // The board is recognised by the end of its texture's path, because the search folder in
        // front of it can differ.
        if (sprite && sprite->getTexture()->getPath().ends_with("card_game_rect.png")) {
            board = sprite;
        }
    }
    ASSERT_NE(board, nullptr);
    eng::Label* wonCaption = labelReading(*game, "YOU WON: ");
    eng::Label* livesCaption = labelReading(*game, "LIVES LEFT: ");
    ASSERT_NE(wonCaption, nullptr);
    ASSERT_NE(livesCaption, nullptr);
    ASSERT_EQ(game->getScoreLabel()->getString(), cfg::formatTo3digitsValue(140 * bet));
    const eng::Rect felt = eng::worldRectOf(*board);
    // The rim is scaled with the board as it stands on the screen: a board shown 310 wide has a
    // rim of 9.
    const float rim = felt.size.width * 18 / 620;
    EXPECT_GE(eng::worldRectOf(*wonCaption).minX(), felt.minX() + rim);
    EXPECT_LE(eng::worldRectOf(*game->getScoreLabel()).maxX(), eng::worldRectOf(*livesCaption).minX());
    EXPECT_LE(eng::worldRectOf(*game->getLivesLabel()).maxX(), felt.maxX() - rim);
}

TEST_F(CardGameLayerTest, FiveMissesEndTheGameAtZeroWithoutAPopUp) {
    open();
    EXPECT_TRUE(record().popupOpen);
    for (int miss = 1; miss <= 5; ++miss) {
        tapPair(1, 2); // 5 and 10
        EXPECT_TRUE(game->isBusy());
        advance(CardGameLayer::kTurnBackDelay);
        EXPECT_EQ(game->getLives(), 5 - miss);
        // After the fifth miss the extra 0.3 s is left out, so the clock stands at the moment the
        // lives reach 0 and kNothingWonSeconds can be measured from there.
        if (miss < 5) {
            EXPECT_EQ(game->getLivesLabel()->getString(), std::to_string(5 - miss));
            advance(0.3); // the cards turn back
        }
    }
    // The line says so before the game closes, and the board takes no more touches.
    EXPECT_EQ(game->getRuleLabel()->getString(), "No pairs found: no prize this time");
    EXPECT_TRUE(eng::isShown(*game->getRuleLabel()));
    // Both cards hold 15 and would score in a running game. Card 3 still showing its back proves
    // that the touch was refused.
    tapPair(3, 11);
    EXPECT_TRUE(game->getCard(3)->getIsOriginalFace());
    EXPECT_TRUE(record().popupOpen);
    // The two steps close in on the end: still on the machine 0.1 s before it, gone when it is
    // reached.
    advance(CardGameLayer::kNothingWonSeconds - 0.1);
    EXPECT_NE(game->getParent(), nullptr);
    advance(0.1);
    EXPECT_EQ(game->getParent(), nullptr);
    EXPECT_EQ(game->getScore(), 0);
    EXPECT_EQ(onMachine<YouWon>(), nullptr);
    EXPECT_FALSE(record().popupOpen);
    EXPECT_EQ(record().lastFeatureWin, 0);
    EXPECT_EQ(record().getCoins(), kStartCoins);
}

TEST_F(CardGameLayerTest, TheRuleIsOnTheBoardAndFoundPairsLookFound) {
    open();
    eng::Label* rule = game->getRuleLabel();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getString(), "Find the pairs: 5 misses and it ends");
    // Between the captions and the top row, clear of every card.
    const eng::Rect line = eng::worldRectOf(*rule);
    for (int n = 1; n <= CardGameLayer::kCardCount; ++n) {
        EXPECT_FALSE(eng::worldRectOf(*game->getCard(n)).intersectsRect(line)) << "card " << n;
    }
    EXPECT_LT(line.maxY(), eng::worldRectOf(*game->getScoreLabel()).minY());

    // Taken before the first touch, as the reference for cards that were not paired.
    const eng::Color3B untouched = game->getCard(1)->getColor();
    tapPair(1, 9); // a pair of 5
    // Follows the pair without a wait: only a missed pair makes the game busy, a found one does
    // not.
    tapPair(2, 3); // a miss
    EXPECT_TRUE(game->isMatched(1));
    EXPECT_NE(game->getCard(1)->getColor(), untouched);
    EXPECT_EQ(game->getCard(9)->getColor(), game->getCard(1)->getColor());
    EXPECT_EQ(game->getCard(2)->getColor(), untouched);
    EXPECT_EQ(game->getCard(3)->getColor(), untouched);
}

TEST_F(CardGameLayerTest, TouchesWhileAMissedPairWaitsToTurnBackAreIgnored) {
    open();
    tapPair(1, 2);
    // Still inside the turn-back delay, so the missed pair lies open and the game is busy.
    advance(0.5);
    tapPair(3, 11); // a pair, but the game is busy
    EXPECT_TRUE(game->getCard(3)->getIsOriginalFace());
    EXPECT_EQ(game->getScore(), 0);

    // The rest of the delay, then 0.3 s for the cards to turn back.
    advance(CardGameLayer::kTurnBackDelay - 0.5 + 0.3);
    EXPECT_FALSE(game->isBusy());
    EXPECT_TRUE(game->getCard(1)->getIsOriginalFace());
    EXPECT_TRUE(game->getCard(2)->getIsOriginalFace());
    EXPECT_EQ(shownValue(1), "5");
    EXPECT_EQ(game->getCard(1)->getChildByTag(CardGameLayer::kValueLabelTag)->getOpacity(), 0);

    // The same two cards score now, which shows that the earlier touches were dropped and not kept
    // for later. The one miss leaves 4 lives.
    tapPair(3, 11);
    EXPECT_EQ(game->getScore(), 15);
    EXPECT_EQ(game->getLives(), 4);
}

TEST_F(CardGameLayerTest, TouchingTheOpenCardOfTheTryOrAPairedCardDoesNothing) {
    open();
    tapCard(1);
    // The sound counts accepted touches. If this one were accepted, card 1 would be compared with
    // itself.
    tapCard(1);
    EXPECT_EQ(soundCount("cardstone"), 1);
    tapCard(9);
    EXPECT_EQ(game->getScore(), 5);
    advance(0.3);
    EXPECT_EQ(game->getCard(9)->getChildByTag(CardGameLayer::kValueLabelTag)->getOpacity(), 255);

    // Neither touch may open a new try. Otherwise card 1 or 9 would count as its first card and
    // the pair of 10s below would not score.
    tapPair(1, 9);
    EXPECT_EQ(soundCount("cardstone"), 2);
    EXPECT_EQ(game->getScore(), 5);
    tapPair(2, 10); // the next try starts as usual
    EXPECT_EQ(game->getScore(), 15);
}

TEST_F(CardGameLayerTest, ACardTurnsOverHalfwayThroughItsFlip) {
    open();
    SpriteFlipCard* card = game->getCard(4);
    // Remembered while the card lies face down, to compare with the texture after the turn.
    const eng::Texture2D* back = card->getTexture();
    tapCard(4);
    step(3); // 0.05 s of the 0.2 s turn
    EXPECT_TRUE(card->getIsOriginalFace());
    EXPECT_GT(card->getRotationY(), 0);
    EXPECT_LT(card->getRotationY(), 90);
    // Brings the total to 0.25 s, past the end of the turn. The card then rests at 360 degrees,
    // not at 0.
    advance(0.2);
    EXPECT_FALSE(card->getIsOriginalFace());
    EXPECT_NE(card->getTexture(), back);
    EXPECT_FLOAT_EQ(card->getRotationY(), 360);
}

} // namespace
