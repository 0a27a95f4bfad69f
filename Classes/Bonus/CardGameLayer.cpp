/*
 * Runs a pairs game from a shuffled deck to its payout. Building goes in a fixed order: the board
 * first, since cards and captions are placed from its box, then the deck, whose values the card
 * labels show. A touch records a pick and calls openCard, which either scores the pair through
 * updateWin or schedules closeCards to take a life. The two picks, their count and busy_ carry the
 * state of a try between these steps. Both ways to finish meet in endGame, which hands the prize
 * to BonusGameEnd and removes the layer.
 */
#include "Classes/Bonus/CardGameLayer.h"

#include "Classes/Bonus/BonusGameEnd.h"
#include "Classes/Bonus/SpriteFlipCard.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/Random.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Label.h"
#include "engine/touch/EventDispatcher.h"

#include <algorithm>
#include <numeric>

namespace {

const char kTableImage[] = "card_game_bg.png";
const char kBoardImage[] = "card_game_rect.png";
const char kCardBack[] = "card_game_item0.png";
const char kCardFront[] = "card_game_item1.png";
const char kValueFont[] = "font_arialblack.fnt";
const char kCaptionFont[] = "32_S.fnt";
const char kTurnSound[] = "cardstone";
const char kPairSound[] = "sound_bonus_game_win_voice";

constexpr int kBackgroundZ = 0;
constexpr int kBoardZ = 2;
constexpr int kCaptionZ = 2;
constexpr eng::Color3B kValueColour{82, 41, 92};
constexpr eng::Color3B kAmountColour{233, 192, 0};
constexpr eng::Color3B kRuleColour{255, 236, 190};
constexpr eng::Color3B kNothingWonColour{255, 150, 150};
// A found pair: the cards take a green tint and their values turn green, so they read as done.
constexpr eng::Color3B kFoundTint{170, 240, 170};
constexpr eng::Color3B kFoundValueColour{20, 110, 50};
constexpr float kRuleScale = 0.6f;
// The captions' font drawn at full size runs past the board's rim; at this size both captions and the
// widest score (seven pairs at the largest bet) sit on the felt, clear of each other.
constexpr float kCaptionScale = 0.72f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.3f;

// The 16 values before the shuffle: each of 5 to 40 twice.
constexpr std::array<int, CardGameLayer::kCardCount> kValues = {5, 10, 15, 20, 25, 30, 35, 40,
                                                                5, 10, 15, 20, 25, 30, 35, 40};

void play(const char* sound) {
    AudioManager::getInstance()->PlaySoundEffect(sound);
}

// A caption of the board and the amount it names, just to its right.
eng::Label* addCaption(eng::Node* parent, const char* caption, eng::Vec2 at, const std::string& amount) {
    eng::Label* title = eng::Label::createWithBMFont(kCaptionFont, caption);
    eng::Label* value = eng::Label::createWithBMFont(kCaptionFont, amount);
    if (!title || !value) {
        return nullptr;
    }
    title->setScale(kCaptionScale);
    title->setPosition(at);
    parent->addChild(title, kCaptionZ);
    value->setScale(kCaptionScale);
    value->setColor(kAmountColour);
    value->setAnchorPoint({0, 0.5f});
    // The amount is anchored at its left edge and starts a little past half the caption's drawn
    // width from the caption's position, so a growing number extends to the right and never back
    // over the caption.
    value->setPosition(at.x + 0.52f * kCaptionScale * title->getContentSize().width, at.y);
    parent->addChild(value, kCaptionZ);
    return value;
}

} // namespace

CardGameLayer* CardGameLayer::create(std::int64_t betValue) {
    return eng::createAutoreleased<CardGameLayer>(betValue);
}

bool CardGameLayer::initWithWin(std::int64_t betValue) {
    if (!Sprite::init()) {
        return false;
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const eng::Vec2 centre(visible.width / 2, visible.height / 2);
    setContentSize(visible);
    // The layer starts at half size and pops in: up to 1.1, back to 0.97, then to rest at 1.0, in
    // 0.27 s altogether.
    setScale(0.5f);
    runAction(eng::Sequence::create({
        eng::EaseInOut::create(eng::ScaleTo::create(0.1f, 1.1f), 2),
        eng::EaseInOut::create(eng::ScaleTo::create(0.07f, 0.97f), 1),
        eng::EaseInOut::create(eng::ScaleTo::create(0.1f, 1.0f), 2),
    }));

    eng::Sprite* table = eng::Sprite::create(kTableImage);
    board_ = eng::Sprite::create(kBoardImage);
    if (!table || !board_) {
        return false;
    }
    table->setPosition(centre);
    table->setScale(0.85f);
    addChild(table, kBackgroundZ);
    board_->setPosition(centre);
    addChild(board_, kBoardZ);

    betValue_ = betValue;
    // The overlay gets the table's depth of 0 and is added after it, which keeps it below the
    // board at 2 and the cards at 5.
    showBlackScreen(kBackgroundZ);
    randomNumbers();
    // Needs board_ placed and deck_ filled: the cards take their positions from the one and their
    // values from the other.
    if (!setCards() || !showLabels()) {
        return false;
    }
    // Set only after every step that can fail, so a game that could not be built does not leave
    // the flag raised. BonusGameEnd::finish relies on this game having raised it.
    DataCenter::shared()->popupOpen = true;
    return true;
}

void CardGameLayer::showBlackScreen(int depth) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::LayerColor* overlay = eng::LayerColor::create({0, 0, 0, 255});
    overlay->setOpacity(80);
    overlay->setAnchorPoint({0.5f, 0.5f});
    overlay->setPosition(visible.width / 2, visible.height / 2);
    overlay->setScale(1.5f);
    overlay->runAction(
        eng::Spawn::create({eng::FadeTo::create(0.1f, 200), eng::ScaleTo::create(0.3f, 1.0f)}));
    addChild(overlay, depth, kOverlayTag);
}

void CardGameLayer::randomNumbers() {
    std::vector<int> left(kValues.begin(), kValues.end());
    for (int& value : deck_) {
        // Draws without putting back: the chosen value is erased, so each of the 16 values lands
        // in the deck exactly once. The list holds 16 values for the first draw and one for the
        // last, so the remainder is never taken by zero.
        const auto index = rnd::arc4random() % left.size();
        value = left[index];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Both cards of a pair are counted: twice 5 + 10 + ... + 40 makes 360. updateWin compares the
    // score with half of this.
    total_ = std::accumulate(deck_.begin(), deck_.end(), 0);
}

bool CardGameLayer::setCards() {
    const eng::Rect board = board_->getBoundingBox();
    const eng::Vec2 centre = board_->getPosition();
    for (int i = 0; i < kCardCount; ++i) {
        SpriteFlipCard* card = SpriteFlipCard::createWith(kCardBack, kCardFront);
        eng::Label* value = eng::Label::createWithBMFont(kValueFont, std::to_string(deck_[i]));
        if (!card || !value) {
            return false;
        }
        const eng::Size size = card->getBoundingBox().size;
        // Four cards to a row, counted from the lower left: i = 5 gives row 1, column 1. The
        // factor 1.08 leaves a gap of 8% of a card between neighbours.
        const int row = i / 4, column = i % 4;
        card->setPosition(centre.x - 0.35f * board.size.width + column * size.width * 1.08f,
                          centre.y - 0.35f * board.size.height + row * size.height * 1.08f);
        // Cards are numbered from 1 outside deck_, so i = 0 is card 1 with tag 114 and i = 15 is
        // card 16 with tag 129. The overlay's tag 112 stays clear of that range.
        addChild(card, kCardZ, i + 1 + kCardTagOffset);

        value->setPosition(card->getContentSize().width / 2, card->getContentSize().height / 2);
        value->setColor(kValueColour);
        // The value is there from the start but transparent; openCard fades it in and closeCards
        // fades it out. As a child of the card it is found again through the card by valueLabel.
        value->setOpacity(0);
        card->addChild(value, kValueLabelZ, kValueLabelTag);
    }
    return true;
}

bool CardGameLayer::showLabels() {
    const eng::Rect board = board_->getBoundingBox();
    const eng::Vec2 centre = board_->getPosition();
    const float y = centre.y + 0.43f * board.size.height;
    scoreLabel_ = addCaption(this, "YOU WON: ", {centre.x - 0.34f * board.size.width, y}, "0");
    livesLabel_ =
        addCaption(this, "LIVES LEFT: ", {centre.x + 0.30f * board.size.width, y}, std::to_string(lives_));
    // Between the caption band and the top row of cards.
    ruleLabel_ = eng::Label::createWithBMFont(kCaptionFont, kRule);
    if (!ruleLabel_) {
        return false;
    }
    ruleLabel_->setScale(kRuleScale);
    ruleLabel_->setColor(kRuleColour);
    ruleLabel_->setPosition(centre.x, centre.y + 0.325f * board.size.height);
    addChild(ruleLabel_, kCaptionZ);
    return scoreLabel_ && livesLabel_;
}

void CardGameLayer::onEnter() {
    Sprite::onEnter();
    setupTouch(true);
}

void CardGameLayer::onExit() {
    setupTouch(false);
    Sprite::onExit();
}

void CardGameLayer::setupTouch(bool on) {
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // Any earlier listener goes first, so calling this twice with true never leaves two
    // registered. The callback holds a bare pointer to the layer, which is why onExit has to
    // remove it.
    if (listener_) {
        dispatcher->removeEventListener(listener_.get());
        listener_ = nullptr;
    }
    if (!on) {
        return;
    }
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](eng::Touch* touch) { return onTouchBegan(touch); };
    listener_->onTouchEnded = [](eng::Touch*) {};
    dispatcher->addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

bool CardGameLayer::onTouchBegan(eng::Touch* touch) {
    if (busy_ || !enabled_) {
        // Touches are claimed even while the game ignores them; with swallowing on, they do not
        // fall through to the reels.
        return true;
    }
    const eng::Vec2 point = convertTouchToNodeSpace(touch);
    for (int card = 1; card <= kCardCount; ++card) {
        // The card boxes are in this layer's space, and so is the converted point, which keeps the
        // test right while the layer is scaled. Open and found cards are skipped, so tapping one
        // card twice cannot make a pair.
        if (!getCard(card)->getBoundingBox().containsPoint(point) || isMatched(card) || card == firstPick_ ||
            card == secondPick_) {
            continue;
        }
        (firstPick_ == 0 ? firstPick_ : secondPick_) = card;
        openCard(card);
        break;
    }
    return true;
}

// The caller must already have stored the card in firstPick_ or secondPick_, as onTouchBegan does:
// on the second card the values are looked up through those two and not through the argument.
void CardGameLayer::openCard(int card) {
    ++picksCounted_;
    getCard(card)->flipSpriteHorizontal(kOpenSeconds);
    play(kTurnSound);
    valueLabel(card)->runAction(eng::FadeTo::create(0.3f, 255));
    if (picksCounted_ < 2) {
        return;
    }
    const int value = getCardValue(firstPick_);
    if (value != getCardValue(secondPick_)) {
        // Blocks further picks from now until the pair has faded out again, so a third card cannot
        // be turned in between.
        busy_ = true;
        scheduleOnce(&CardGameLayer::closeCards, kTurnBackDelay);
        return;
    }
    matched_.push_back(firstPick_);
    matched_.push_back(secondPick_);
    showFound(firstPick_);
    showFound(secondPick_);
    // Cleared at once and without setting busy_, so after a found pair the next card can be picked
    // immediately.
    picksCounted_ = firstPick_ = secondPick_ = 0;
    play(kPairSound);
    updateWin(value); // last: the final pair ends the game and removes it
}

void CardGameLayer::updateWin(int value) {
    score_ += value;
    scoreLabel_->setString(cfg::formatTo3digitsValue(betValue_ * score_));
    // Each pair adds its value once while total_ counts both cards, so all eight pairs give 360 /
    // 2 = 180. With the 40 still to find the score is 140 and the game goes on.
    if (score_ == total_ / 2) {
        endGame();
    }
}

void CardGameLayer::closeCards(float) {
    play(kTurnSound);
    // Copied first because the slots are cleared on the next line, while the cards still have to
    // be turned back below.
    const std::array<int, 2> pair = {firstPick_, secondPick_};
    picksCounted_ = firstPick_ = secondPick_ = 0;
    --lives_;
    livesLabel_->setString(std::to_string(lives_));
    // On the last life the two cards stay open. busy_ is still set and enabled_ is cleared as
    // well, so no touch is acted on any more.
    if (lives_ <= 0) {
        enabled_ = false;
        endGame();
        return;
    }
    for (int card : pair) {
        getCard(card)->flipSpriteHorizontal(kCloseSeconds);
    }
    valueLabel(pair[0])->runAction(eng::FadeTo::create(0.2f, 0));
    // Both fades take 0.2 s, so one callback, on the second, is enough to take touches again.
    valueLabel(pair[1])->runAction(eng::Sequence::create(
        {eng::FadeTo::create(0.2f, 0), eng::CallFunc::create([this] { enbleAllTouches(); })}));
}

void CardGameLayer::enbleAllTouches() {
    busy_ = false;
}

void CardGameLayer::showFound(int card) {
    SpriteFlipCard* sprite = getCard(card);
    sprite->setColor(kFoundTint);
    valueLabel(card)->setColor(kFoundValueColour);
    const float scale = sprite->getScale();
    // The wait equals the time given to the opening flip, so the card just turned does not swell
    // at the start of its flip. The scale then returns to the value read above.
    sprite->runAction(eng::Sequence::create({eng::DelayTime::create(kOpenSeconds),
                                             eng::ScaleTo::create(0.12f, scale * 1.1f),
                                             eng::ScaleTo::create(0.12f, scale)}));
}

void CardGameLayer::endGame() {
    if (score_ >= 1) {
        // At a bet value of 100, the pairs of 5 and 40 pay 45 x 100 = 4500. Paying comes before
        // removal because removal may destroy this layer, after which its members must not be
        // read.
        BonusGameEnd::finish(betValue_ * score_);
        removeFromParent();
        return;
    }
    // Nothing won: the rule's line says so, and the game closes a moment later.
    enabled_ = false;
    ruleLabel_->setString(kNothingWon);
    ruleLabel_->setColor(kNothingWonColour);
    scheduleOnce(&CardGameLayer::closeWithNothing, kNothingWonSeconds);
}

void CardGameLayer::closeWithNothing(float) {
    // A prize of 0 still has to go through finish: that clears the flag raised in initWithWin and
    // tells the machine the game is closed.
    BonusGameEnd::finish(0);
    removeFromParent();
}

SpriteFlipCard* CardGameLayer::getCard(int card) const {
    // Gives null for a number outside 1 to 16; the callers here use the result unchecked, so they
    // must pass a valid card.
    return getChildByTag<SpriteFlipCard>(card + kCardTagOffset);
}

eng::Label* CardGameLayer::valueLabel(int card) const {
    return getCard(card)->getChildByTag<eng::Label>(kValueLabelTag);
}

bool CardGameLayer::isMatched(int card) const {
    return std::find(matched_.begin(), matched_.end(), card) != matched_.end();
}
