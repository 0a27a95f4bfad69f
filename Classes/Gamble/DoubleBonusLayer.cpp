/*
 * Runs a card gamble on a win: the player guesses a colour or a suit, a card is drawn, and the pot
 * is settled until a guess fails or the player collects. Each guess starts one action sequence on
 * the turned card, whose call-backs draw and settle, show the outcome, shift the history row and
 * reset the table for the next guess. The money lives in pot_, while shownPot_ and displayedPot_
 * only trail it on screen. busy_ blocks guesses while a card is in play, and closed_ lets the
 * layer close and release popupOpen once.
 */
#include "Classes/Gamble/DoubleBonusLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/GameMainLayer.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/CardGuess.h"
#include "Classes/Rules/Cfg.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/SpriteSheet.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListener.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace {

constexpr char kSheet[] = "double_card.plist";
constexpr char kBackground[] = "youxi-bg.png";
constexpr char kWhiteFont[] = "other/font-white.fnt";
constexpr char kBoostFont[] = "other/font-boost-selected.fnt";
constexpr char kClickSound[] = "sound_slots_click";
constexpr char kWinSound[] = "sound_double_win";
constexpr char kFailSound[] = "sound_double_fail";
constexpr char kMusic[] = "sound_double_bgm";
constexpr char kJournalName[] = "double-up card";
constexpr char kLimitText[] = "Top pot reached:\ncollect your win";

// Layout factors: offsets in the table below are multiplied by them, scales by k.
constexpr float kSx = 0.5f;
constexpr float kSy = 0.5f;
constexpr float kK = 0.5f;
// Comes to 0.35, the size of a card at rest. The turned card grows to kK, 0.5, on its flight to
// the history row and is set back afterwards.
constexpr float kSmallCard = 0.7f * kK;
constexpr eng::Color3B kGreyedOut{110, 110, 110};

// The face of each draw index, in the order of CardGuess::kSuitOfDraw.
constexpr std::array<const char*, 4> kFaceOfDraw = {"youxi-card-heitao.png", "youxi-card-meihua.png",
                                                    "youxi-card-hongtao.png", "youxi-card-fangpian.png"};
// What the history row shows before any card has been drawn, slot 1 first.
constexpr std::array<const char*, DoubleBonusLayer::kHistorySize> kFirstHistory = {
    "youxi-card-meihua.png", "youxi-card-fangpian.png", "youxi-card-heitao.png", "youxi-card-hongtao.png",
    "youxi-card-meihua.png"};

struct ButtonArt {
    const char* normal;
    const char* pressed;
};
// Black, red, club, heart, spade, diamond: the guess codes' order.
constexpr std::array<ButtonArt, CardGuess::kGuessCount> kGuessArt = {{
    {"youxi-black-01.png", "youxi-black-02.png"},
    {"youxi-red-01.png", "youxi-red-02.png"},
    {"youxi-meihua-p.png", "youxi-meihua.png"},
    {"youxi-hongtao-p.png", "youxi-hongtao.png"},
    {"youxi-heitao-p.png", "youxi-heitao.png"},
    {"youxi-fangpian-p.png", "youxi-fangpian.png"},
}};

void play(const char* sound) {
    AudioManager::getInstance()->PlaySoundEffect(sound);
}

// Returns null when the label cannot be made; addLabels tests all of its labels together at the
// end.
eng::Label* addLabel(eng::Node* parent, const char* font, const std::string& text, eng::Vec2 at,
                     float scale) {
    eng::Label* label = eng::Label::createWithBMFont(font, text);
    if (label) {
        label->setPosition(at);
        label->setScale(scale);
        parent->addChild(label, 1);
    }
    return label;
}

} // namespace

DoubleBonusLayer* DoubleBonusLayer::create(std::int64_t win) {
    return eng::createAutoreleased<DoubleBonusLayer>(win);
}

bool DoubleBonusLayer::init(std::int64_t win) {
    if (!Layer::init()) {
        return false;
    }
    eng::loadSpriteSheet(kSheet);
    visible_ = eng::Director::getInstance()->getVisibleSize();
    // Must come before build, because addLabels reads the opening win from the pot.
    pot_ = GamblePot(win, kJournalName);
    // Equal values keep update idle until a guess has been won.
    shownPot_ = displayedPot_ = win;
    if (!build()) {
        return false;
    }
    scheduleUpdate();
    return true;
}

// The order of the three parts matters: addButtons sets blackX_, blackY_ and clubY_, which
// addCards and addLabels use for their own positions.
bool DoubleBonusLayer::build() {
    const float w = visible_.width, h = visible_.height;
    eng::Sprite* background = eng::Sprite::create(kBackground);
    eng::Sprite* title = eng::Sprite::createWithSpriteFrameName("youxi-biaoti.png");
    if (!background || !title) {
        return false;
    }
    // The table is drawn for the design size and stretched to the screen.
    background->setPosition(w / 2, h / 2);
    background->setScale(w / background->getContentSize().width, h / background->getContentSize().height);
    addChild(background, 0);
    title->setPosition(w / 2, h - 40);
    title->setScale(0.9f);
    addChild(title, 0);
    if (!addButtons()) {
        return false;
    }
    // The line on which the mat, both face-down cards and the history row are laid out. On a
    // screen 640 high it is 384 - 12.5 = 371.5.
    const float matY = 3 * h / 5 - 25 * kSy;
    return addCards(matY) && addLabels();
}

bool DoubleBonusLayer::addButtons() {
    const float w = visible_.width, h = visible_.height;
    // Indexed by guess code like kGuessArt and kNames, so a change in the codes' order has to be
    // made in all three tables.
    const std::array<void (DoubleBonusLayer::*)(eng::Ref*), CardGuess::kGuessCount> handlers = {
        &DoubleBonusLayer::onClickBtnBlack,     &DoubleBonusLayer::onClickBtnRed,
        &DoubleBonusLayer::onClickBtnHeiMeihua, &DoubleBonusLayer::onClickBtnHongTao,
        &DoubleBonusLayer::onClickBtnHeiTao,    &DoubleBonusLayer::onClickBtnHongFangpian};
    for (int i = 0; i < CardGuess::kGuessCount; ++i) {
        auto handler = handlers[static_cast<unsigned>(i)];
        guessButtons_[i] =
            eng::MenuItemImage::create(kGuessArt[i].normal, kGuessArt[i].pressed,
                                       [this, handler](eng::Ref* sender) { (this->*handler)(sender); });
        if (!guessButtons_[i]) {
            return false;
        }
    }
    collectButton_ = eng::MenuItemImage::create("youxi-collect.png", "youxi-collect.png",
                                                [this](eng::Ref* sender) { onClose(sender); });
    if (!collectButton_) {
        return false;
    }
    collectButton_->setName("collect");
    collectButton_->setPosition(220 * kSx, h - 140 * kSy);
    collectButton_->setScale(kK);

    eng::MenuItem* black = guessButtons_[CardGuess::kBlack];
    eng::MenuItem* red = guessButtons_[CardGuess::kRed];
    blackX_ = w / 5;
    redX_ = 4 * w / 5;
    // On a screen 640 high this is 256 - 35 = 221. The "Double to" caption and its amount are
    // placed relative to it.
    blackY_ = 2 * h / 5 - 70 * kSy;
    for (eng::MenuItem* colour : {black, red}) {
        colour->setScale(0.9f * kK * 0.7f);
    }
    black->setPosition(blackX_, blackY_);
    red->setPosition(redX_, blackY_);

    const eng::Size club = guessButtons_[CardGuess::kClubOnly]->getContentSize();
    const float spadeWidth = guessButtons_[CardGuess::kSpadeOnly]->getContentSize().width;
    // With a club button 100 high this gives 5 + 25 = 30: half the scaled height plus a margin of
    // 5. The quadruple labels hang on this value too.
    clubY_ = 10 * kSy + club.height / 2 * kK;
    // The suits sit in two pairs, club and heart around the black button's x, spade and diamond
    // around the red one's. For a width of 100 each button is 25 + 2.5 = 27.5 from the middle,
    // which leaves a gap of 5 between the two scaled buttons.
    guessButtons_[CardGuess::kClubOnly]->setPosition(blackX_ - club.width / 2 * kSx - 5 * kSx, clubY_);
    guessButtons_[CardGuess::kHeartOnly]->setPosition(blackX_ + club.width / 2 * kSx + 5 * kSx, clubY_);
    guessButtons_[CardGuess::kSpadeOnly]->setPosition(redX_ - spadeWidth / 2 * kSx - 5 * kSx, clubY_);
    guessButtons_[CardGuess::kDiamondOnly]->setPosition(redX_ + spadeWidth / 2 * kSx + 5 * kSx, clubY_);
    static constexpr std::array<const char*, CardGuess::kGuessCount> kNames = {"black", "red",   "club",
                                                                               "heart", "spade", "diamond"};
    eng::Menu* menu = eng::Menu::create();
    for (int i = 0; i < CardGuess::kGuessCount; ++i) {
        // The two colour buttons already have their smaller scale, so only the suit codes, from
        // kClubOnly on, are scaled here.
        if (i >= CardGuess::kClubOnly) {
            guessButtons_[i]->setScale(kK);
        }
        guessButtons_[i]->setName(kNames[static_cast<unsigned>(i)]);
        menu->addChild(guessButtons_[i]);
    }
    menu->addChild(collectButton_);
    // With the menu at the origin, the buttons' positions are the layer's own coordinates.
    menu->setPosition(0, 0);
    addChild(menu, 10);
    return true;
}

bool DoubleBonusLayer::addCards(float matY) {
    const float w = visible_.width;
    eng::Sprite* mat = eng::Sprite::createWithSpriteFrameName("youxi-zhipai.png");
    // Two face-down cards share the work: turnCard_ is flipped and flies to the history row, while
    // deckCard_ slides to the middle in its place. Their home positions are kept so that
    // resetTurnSpriteCard can put both back.
    deckCard_ = eng::Sprite::createWithSpriteFrameName(kCardBack);
    turnCard_ = eng::Sprite::createWithSpriteFrameName(kCardBack);
    if (!mat || !deckCard_ || !turnCard_) {
        return false;
    }
    mat->setPosition(blackX_, matY);
    mat->setScale(kSmallCard);
    addChild(mat, 0);
    deckHome_ = {blackX_ - 10 * kSx, matY + 10 * kSy};
    deckCard_->setPosition(deckHome_);
    deckCard_->setScale(kSmallCard);
    addChild(deckCard_, 0);
    turnHome_ = {w / 2, matY};
    turnCard_->setPosition(turnHome_);
    turnCard_->setScale(kSmallCard);
    // Drawn above the history row, whose cards get the orders from kHistorySize down to 1, so the
    // turned card lands on top of them.
    addChild(turnCard_, 6);

    eng::Sprite* first = eng::Sprite::createWithSpriteFrameName(kFirstHistory[0]);
    if (!first) {
        return false;
    }
    // Neighbouring cards overlap. A card 200 wide is drawn 70 wide at kSmallCard, but the step is
    // only 0.5 * 200 / 4 = 25.
    historyStep_ = kK * first->getContentSize().width / 4;
    for (int slot = 0; slot < kHistorySize; ++slot) {
        history_[slot] = slot == 0 ? first : eng::Sprite::createWithSpriteFrameName(kFirstHistory[slot]);
        if (!history_[slot]) {
            return false;
        }
        // The face names are kept beside the sprites because resetTurnSpriteCard shifts names from
        // slot to slot, not sprites.
        historyFaces_[slot] = kFirstHistory[slot];
        // Slot 0, the newest card, lies furthest left, kHistorySize steps from the right edge; the
        // last slot lies one step from it.
        historyHomes_[slot] = {w - static_cast<float>(kHistorySize - slot) * historyStep_, matY};
        history_[slot]->setPosition(historyHomes_[slot]);
        history_[slot]->setScale(kSmallCard);
        addChild(history_[slot], kHistorySize - slot); // the newest on top
    }
    return true;
}

bool DoubleBonusLayer::addLabels() {
    const float w = visible_.width, h = visible_.height;
    const std::int64_t win = pot_.openingWin();
    const float titleY = h - 40;
    potLabel_ = addLabel(this, kWhiteFont, cfg::formatTo3digitsValue(win), {w / 2, h - 130 * kSy}, kK);
    doubleLabel_ = addLabel(this, kBoostFont, cfg::formatTo3digitsValue(2 * win), {w / 2, blackY_ - 40 * kSy},
                            1.7f * kK);
    quadrupleLabel_ =
        addLabel(this, kBoostFont, cfg::formatTo3digitsValue(4 * win), {w / 2, clubY_ - 40 * kSy}, 1.3f * kK);
    streakLabel_ = addLabel(this, kBoostFont, "0", {4 * w / 5 + 80 * kSx, titleY - 60 * kSy}, 1.5f * kK);
    limitLabel_ = addLabel(this, kWhiteFont, kLimitText, {w / 2, (blackY_ + clubY_) / 2}, 0.6f);
    // The captions never change, so they are checked here and then left to the layer instead of
    // being kept in fields.
    eng::Label* captions[] = {
        addLabel(this, kWhiteFont, "WIN CREDITS", {w / 2, h - 50 * kSy}, kK),
        addLabel(this, kBoostFont, "Double to", {w / 2, blackY_ + 60 * kSy}, 1.7f * kK),
        addLabel(this, kBoostFont, "Quadruple to", {w / 2, clubY_ + 60 * kSy}, 1.3f * kK),
        addLabel(this, kWhiteFont, "BEST SCORE", {4 * w / 5 + 160 * kSx, titleY + 30 * kSy}, 0.4f),
    };
    if (!potLabel_ || !doubleLabel_ || !quadrupleLabel_ || !streakLabel_ || !limitLabel_ ||
        std::ranges::find(captions, nullptr) != std::end(captions)) {
        return false;
    }
    limitLabel_->setVisible(false);
    // Needed before the first guess, as the opening win may already be too high to stake. It
    // touches the buttons and limitLabel_, so it has to follow their creation.
    showStakeLimit();
    return true;
}

void DoubleBonusLayer::onEnter() {
    Layer::onEnter();
    AudioManager::getInstance()->PlayBackgroundMusic(kMusic);
    eng::EventDispatcher& dispatcher = *eng::Director::getInstance()->getEventDispatcher();
    listener_ = eng::EventListenerTouchOneByOne::create();
    // Claiming and swallowing each touch keeps it from the machine that lies under this layer.
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [](eng::Touch*) { return true; };
    dispatcher.addEventListenerWithSceneGraphPriority(listener_.get(), this);
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](eng::Key key) {
        if (key == eng::Key::Escape) {
            onClose(nullptr);
        }
        return true; // no key reaches the machine under the gamble
    };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, this);
}

void DoubleBonusLayer::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    listener_ = nullptr;
    AudioManager::getInstance()->StopBackgroundMusic();
    // Leaving with the machine screen (a scene change) must not leave the next screen locked; the
    // wallet already holds every guess.
    if (!closed_) {
        // showRes has already set the flag when the layer closes in the normal way, so this branch
        // is skipped then and a popupOpen set by another popup since is not cleared.
        closed_ = true;
        DataCenter::shared()->popupOpen = false;
    }
    Layer::onExit();
}

// --- Guesses ------------------------------------------------------------------------------------

void DoubleBonusLayer::onClickBtnBlack(eng::Ref*) {
    guess(CardGuess::kBlack);
}
void DoubleBonusLayer::onClickBtnRed(eng::Ref*) {
    guess(CardGuess::kRed);
}
void DoubleBonusLayer::onClickBtnHeiMeihua(eng::Ref*) {
    guess(CardGuess::kClubOnly);
}
void DoubleBonusLayer::onClickBtnHongTao(eng::Ref*) {
    guess(CardGuess::kHeartOnly);
}
void DoubleBonusLayer::onClickBtnHeiTao(eng::Ref*) {
    guess(CardGuess::kSpadeOnly);
}
void DoubleBonusLayer::onClickBtnHongFangpian(eng::Ref*) {
    guess(CardGuess::kDiamondOnly);
}

// A tap during a running turn, or with a pot that cannot be staked, is dropped and not queued. The
// code is stored because the card is drawn only later, in setTurnSpriteCard.
void DoubleBonusLayer::guess(int code) {
    if (busy_ || !pot_.canStake()) {
        return;
    }
    guess_ = code;
    setGameState();
}

void DoubleBonusLayer::setGameState() {
    if (busy_) {
        return;
    }
    play(kClickSound);
    // Stays set until resetTurnSpriteCard, the last step of the sequence below. It also keeps
    // guess_ from changing before the draw has used it.
    busy_ = true;
    // The card turns to 90 degrees, where it is edge-on, and there its face is swapped unseen; the
    // second turn starts from 270 so that the new face comes round the right way. The outcome is
    // shown next, then the flight, the row's shift and the new card's slide run side by side. The
    // whole takes three times kTurnSeconds.
    turnCard_->runAction(eng::Sequence::create({
        eng::OrbitCamera::create(kTurnSeconds, 1, 0, 0, 90, 0, 0),
        eng::CallFunc::create([this] { setTurnSpriteCard(); }),
        eng::OrbitCamera::create(kTurnSeconds, 1, 0, 270, 90, 0, 0),
        eng::CallFunc::create([this] { setBonusState(); }),
        eng::Spawn::create({
            eng::ScaleTo::create(kTurnSeconds, kK),
            eng::MoveTo::create(kTurnSeconds, historyHomes_[0]),
            eng::CallFunc::create([this] { moveCardNums(); }),
            eng::CallFunc::create([this] { moveTempTurnCard(); }),
        }),
        eng::CallFunc::create([this] { resetTurnSpriteCard(); }),
    }));
}

void DoubleBonusLayer::setTurnSpriteCard() {
    // One index picks both the suit and its picture, so kSuitOfDraw and kFaceOfDraw must keep the
    // same order.
    const int index = cfg::MyRandomIntegerBetween(0, 3);
    drawnSuit_ = CardGuess::kSuitOfDraw[static_cast<unsigned>(index)];
    drawnFace_ = kFaceOfDraw[static_cast<unsigned>(index)];
    turnCard_->setSpriteFrame(drawnFace_);
    // Decided now: the wallet takes the guess before its face comes into view.
    lastMultiplier_ = CardGuess::multiplier(guess_, drawnSuit_);
    pot_.settle(lastMultiplier_);
}

// Changes only what the player sees. The pot was settled half a turn earlier, and the result waits
// until the face is in full view.
void DoubleBonusLayer::setBonusState() {
    if (lastMultiplier_ > 0) {
        ++streak_;
        streakLabel_->setString(std::to_string(streak_));
        shownPot_ = pot_.pot();
        play(kWinSound);
    } else {
        lost_ = true;
        shownPot_ = 0;
        play(kFailSound);
    }
    // Called after the pot and lost_ are up to date, since both decide whether the limit is shown.
    showStakeLimit();
}

// Every card moves one step to the right while the turned card flies to slot 0, so the last one
// ends at the screen's right edge.
void DoubleBonusLayer::moveCardNums() {
    for (eng::Sprite* card : history_) {
        card->runAction(eng::MoveBy::create(kTurnSeconds, {historyStep_, 0}));
    }
}

void DoubleBonusLayer::moveTempTurnCard() {
    deckCard_->runAction(eng::MoveTo::create(kTurnSeconds, turnHome_));
}

void DoubleBonusLayer::resetTurnSpriteCard() {
    // Runs from the last slot to the first because each slot takes the face of the one before it,
    // which must still be the old one. Faces A B C D E with X drawn become X A B C D. The sprites
    // jump back home at the same moment, so the row looks as it did at the end of the move.
    for (int slot = kHistorySize - 1; slot >= 0; --slot) {
        history_[slot]->stopAllActions();
        historyFaces_[slot] = slot == 0 ? drawnFace_ : historyFaces_[slot - 1];
        history_[slot]->setSpriteFrame(historyFaces_[slot]);
        history_[slot]->setPosition(historyHomes_[slot]);
    }
    // Ends a slide that may not have reached its last frame, which would otherwise move the card
    // again after the reset. turnCard_ is not stopped, because this call is itself the last step
    // of its sequence.
    deckCard_->stopAllActions();
    deckCard_->setPosition(deckHome_);
    deckCard_->setScale(kSmallCard);
    turnCard_->setPosition(turnHome_);
    turnCard_->setScale(kSmallCard);
    turnCard_->setRotationY(0);
    turnCard_->setSpriteFrame(kCardBack);
    busy_ = false;
    if (lost_) {
        // The delay leaves the losing card in view before the layer closes by itself.
        scheduleOnce(&DoubleBonusLayer::exitGame, kCloseAfterLoss);
    }
}

void DoubleBonusLayer::update(float) {
    // The counter only runs upwards; a shownPot_ below the displayed amount leaves the labels as
    // they are.
    if (displayedPot_ >= shownPot_) {
        return;
    }
    // Adds about a hundredth of the target per frame: from 2500 to 5000 in steps of 50 takes 50
    // frames. Below 100 the division gives 0, so 1 is added to keep the counter moving, and min
    // stops it exactly on the target.
    displayedPot_ = std::min(shownPot_, displayedPot_ + shownPot_ / 100 + (shownPot_ < 100 ? 1 : 0));
    showAmounts(displayedPot_);
}

// The lower two labels show what the next guess could make of the pot, so they have to change
// together with it.
void DoubleBonusLayer::showAmounts(std::int64_t pot) {
    potLabel_->setString(cfg::formatTo3digitsValue(pot));
    doubleLabel_->setString(cfg::formatTo3digitsValue(2 * pot));
    quadrupleLabel_->setString(cfg::formatTo3digitsValue(4 * pot));
}

void DoubleBonusLayer::showStakeLimit() {
    // A lost pot is not a pot at its limit, so the notice and the grey buttons are held back after
    // a loss.
    const bool limited = !lost_ && !pot_.canStake();
    for (eng::MenuItem* button : guessButtons_) {
        button->setEnabled(!limited);
        button->setColor(limited ? kGreyedOut : eng::Color3B{255, 255, 255});
    }
    limitLabel_->setVisible(limited);
}

// --- Closing ------------------------------------------------------------------------------------

void DoubleBonusLayer::exitGame(float) {
    onClose(nullptr);
}

// Reached from the collect button, the Escape key and the timer after a loss; whichever comes
// first closes the layer and the rest do nothing. Closing during a turn is allowed: before
// setTurnSpriteCard nothing has been settled, and after it the guess is already in the pot.
void DoubleBonusLayer::onClose(eng::Ref*) {
    if (closed_) {
        return;
    }
    unscheduleUpdate();
    play(kClickSound);
    showRes();
}

void DoubleBonusLayer::showRes() {
    // Set before removeFromParent, which leads to onExit, so that onExit does not release
    // popupOpen a second time.
    closed_ = true;
    unscheduleUpdate();
    if (GameMainLayer* machine = GameMainLayer::Instance()) {
        machine->updateCoinsLabel();
    }
    // Cleared before the notification, so that whoever receives it finds no popup marked as open.
    DataCenter::shared()->popupOpen = false;
    notify::post(notify::kClosePopup);
    // Kept last, because it may drop the last reference to the layer; no member may be used after
    // it.
    removeFromParent();
}
