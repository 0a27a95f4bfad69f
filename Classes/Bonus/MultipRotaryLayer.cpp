/*
 * Runs the prize wheel screen in two modes: from the lobby, where spins cost gems and may repeat,
 * and over a machine, where one free spin ends the bonus. stopSegment_ is the state that ties the
 * steps together: -1 means idle, otherwise it is the drawn segment and the buttons are refused. A
 * spin draws the segment, settles it at once in lobby mode and posts it to the wheel; the wheel's
 * stop returns through showResult, which sends stars to a counter before updateAllResult shows the
 * prize. After that the screen either becomes idle again or leaves through exitGame.
 */
#include "Classes/Bonus/MultipRotaryLayer.h"

#include "Classes/Bonus/BonusGameEnd.h"
#include "Classes/Bonus/MultipFunctionRolutette.h"
#include "Classes/Bonus/PrizeTables.h"
#include "Classes/Bonus/RouletteTip.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/BindNode.h"
#include "Classes/MainMenu/LoadingLayer.h"
#include "Classes/MainMenu/LobbyPopups.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Cfg.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/touch/EventListener.h"
#include "engine/ui/Menu.h"

#include <cstdint>
#include <string>

namespace {

const char kLayout[] = "MultipRotaryLayer";
const char kLogTag[] = "MultipRotaryLayer";
const char kClick[] = "sound_slots_click";

// The entries of g_bonus12 that differ between the modes, and their values.
constexpr int kPatchedSegments[] = {5, 8, 11};
// Entry i belongs to kPatchedSegments[i], so segment 8 holds 2000 over a machine and 20 in the
// lobby. The three arrays must keep the same length and order.
constexpr int kMachinePrizes[] = {1000, 2000, 4000};
constexpr int kLobbyPrizes[] = {0, 20, 40};

void play(const char* sound) {
    AudioManager::getInstance()->PlaySoundEffect(sound);
}

void setText(eng::Label* label, const std::string& text) {
    if (label) {
        label->setString(text);
    }
}

} // namespace

std::string MultipRotaryLayer::layoutName() {
    return isFourByThree() ? std::string(kLayout) + "_ipad" : kLayout;
}

bool MultipRotaryLayer::isFourByThree() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // The ratio is cut to whole hundredths: 1024 x 768 gives 133.3 and so 133, a match, while 1370
    // x 768 gives 178.
    return static_cast<int>(window.width * 100 / window.height) == 133;
}

MultipRotaryLayer* MultipRotaryLayer::createLayer(bool lobby) {
    eng::LayoutLoaderLibrary loaders;
    // Registered under the plain name even when the "_ipad" layout is read, so both layouts have
    // to name their root class that way.
    loaders.registerLoader(kLayout, [] { return eng::createAutoreleased<MultipRotaryLayer>(); });
    auto* layer = dynamic_cast<MultipRotaryLayer*>(eng::LayoutReader(std::move(loaders)).read(layoutName()));
    if (!layer) {
        return nullptr;
    }
    // Over a machine the screen itself counts as the open pop-up. In the lobby the flag stays
    // untouched, because buttonClicked reads it there to refuse presses while something else is
    // open.
    if (!lobby) {
        DataCenter::shared()->popupOpen = true;
    }
    // Has to follow the read, which binds menu_, and precede onEnter, which chooses prizes,
    // counters and the cost text by lobby_.
    layer->setLobby(lobby);
    return layer;
}

eng::Scene* MultipRotaryLayer::createScene() {
    MultipRotaryLayer* layer = createLayer(true);
    if (!layer) {
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    scene->setName(kLayout);
    scene->addChild(layer);
    return scene;
}

void MultipRotaryLayer::setLobby(bool lobby) {
    lobby_ = lobby;
    // The layout already carries the lobby's back button; only machine mode swaps its pictures.
    if (lobby || !menu_) {
        return;
    }
    if (auto* back = menu_->getChildByTag<eng::MenuItemSprite>(kBack)) {
        back->setNormalImage(eng::Sprite::create("roulette_back_game_btn_up.png"));
        back->setSelectedImage(eng::Sprite::create("roulette_back_game_btn_down.png"));
    }
}

bool MultipRotaryLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "menu") {
        return bindNode(node, menu_);
    }
    if (name == "menu_spin") {
        return bindNode(node, spinMenu_);
    }
    if (name == "right_node") {
        rightNode_ = node;
        return true;
    }
    if (name == "roulette_Node") {
        wheelPlace_ = node;
        return true;
    }
    if (name == "lab_coins") {
        return bindNode(node, coinsLabel_);
    }
    if (name == "lab_diamond") {
        return bindNode(node, gemsLabel_);
    }
    if (name == "lab_spin_cost") {
        return bindNode(node, spinCostLabel_);
    }
    if (name == "lab_last_prize") {
        return bindNode(node, lastPrizeLabel_);
    }
    if (name == "lab_spins_left") {
        return bindNode(node, spinsLeftLabel_);
    }
    if (name == "node_prize") {
        prizeBanner_ = node;
        return true;
    }
    // The last name tested, so a name that matches nothing gives false here.
    return name == "lab_prize" && bindNode(node, prizeBannerLabel_);
}

eng::MenuItem::Callback MultipRotaryLayer::menuHandler(std::string_view selector) {
    if (selector != "button") {
        return {};
    }
    return [this](eng::Ref* sender) { buttonClicked(sender); };
}

void MultipRotaryLayer::onEnter() {
    Layer::onEnter();
    AudioManager::getInstance()->PlayBackgroundMusic("turntablelayer_music_bg");
    eng::NotificationCenter::getInstance().addObserver(this, &MultipRotaryLayer::showResult,
                                                       notify::kShowResult);
    keys_ = eng::EventListenerKeyboard::create();
    keys_->onKeyPressed = [this](eng::Key key) { return onKeyPressed(key); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys_.get(),
                                                                                               this);
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(this)) {
        player->play("default");
    }
    if (menu_) {
        menu_->setPositionY(590);
    }
    if (rightNode_) {
        rightNode_->setScale(0.835f);
    }
    // Has to run before the wheel is created: the wheel copies g_bonus12 into its labels while
    // loading, and would otherwise show the other mode's prizes.
    patchPrizes();
    if (MultipFunctionRolutette* wheel = MultipFunctionRolutette::create(0); wheel && wheelPlace_) {
        wheel->setScale(isFourByThree() ? 0.9f : 0.8f);
        // Removes a wheel left from an earlier entry, so that getWheel finds just one under the
        // tag.
        wheelPlace_->removeChildByTag(kWheelTag);
        wheelPlace_->addChild(wheel, kWheelZ, kWheelTag);
    }
    showCounters();
    setText(spinCostLabel_, lobby_ ? std::to_string(kSpinCost) + " GEMS" : "FREE");
    setText(lastPrizeLabel_, "-");
}

void MultipRotaryLayer::onExit() {
    AudioManager::getInstance()->StopBackgroundMusic();
    // Undoes onEnter's registrations, whose callbacks lead back to this layer.
    eng::NotificationCenter::getInstance().removeObserver(this, notify::kShowResult);
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(keys_.get());
    keys_ = nullptr;
    Layer::onExit();
}

// Writes to the table shared with the wheel, although the method is const. Each mode sets all
// three entries, so nothing stays behind from the mode used before.
void MultipRotaryLayer::patchPrizes() const {
    const int* prizes = lobby_ ? kLobbyPrizes : kMachinePrizes;
    for (int i = 0; i < 3; ++i) {
        g_bonus12[kPatchedSegments[i]] = prizes[i];
    }
}

// Shows the record less the prize not yet revealed. If a lobby spin wins 20 gems, the record holds
// them while the wheel turns, but the counter stays 20 lower until updateAllResult clears
// prizeToShow_.
void MultipRotaryLayer::showCounters() {
    const DataCenter& record = *DataCenter::shared();
    // A lobby prize is paid when drawn; the counters take it in when the wheel stops on it.
    const std::int64_t coins = record.getCoins() - prizeToShow_.coins;
    const std::int64_t gems = record.getGems() - prizeToShow_.gems;
    setText(coinsLabel_, cfg::formatTo3digitsValue(coins));
    setText(gemsLabel_, cfg::formatTo3digitsValue(gems));
    // Machine mode: the one free spin, until it is taken.
    const std::int64_t spinsLeft = lobby_ ? gems / kSpinCost : stopSegment_ < 0 ? 1 : 0;
    // In the lobby this is a whole-number division, so gems that do not cover a full spin are not
    // counted, nor are those of a hidden prize.
    setText(spinsLeftLabel_, cfg::formatTo3digitsValue(spinsLeft));
}

void MultipRotaryLayer::showPrize(int value) {
    switch (bonusPrizeOf(value)) {
    case BonusPrize::Coins:
        setText(lastPrizeLabel_, std::to_string(value / kCoinsPerBonusUnit) + "M COINS");
        // Widened to 64 bits before multiplying, so a large prize cannot overflow int.
        setText(prizeBannerLabel_,
                cfg::formatTo3digitsValue(std::int64_t{value} * kCoinsPerBonusUnit) + " COINS");
        break;
    case BonusPrize::Gems:
        setText(lastPrizeLabel_, std::to_string(value) + " GEMS");
        setText(prizeBannerLabel_, std::to_string(value) + " GEMS");
        break;
    case BonusPrize::Nothing:
        setText(lastPrizeLabel_, "NOTHING");
        setText(prizeBannerLabel_, "NO PRIZE THIS TIME");
        break;
    }
    // Over the machine the YouWon pop-up announces the prize; here the banner does.
    if (!lobby_ || !prizeBanner_) {
        return;
    }
    // Stops an earlier showing first; its pending Hide would otherwise cut the new one short.
    prizeBanner_->stopAllActions();
    prizeBanner_->setVisible(true);
    prizeBanner_->setScale(0.3f);
    constexpr float popSeconds = 0.25f;
    // Grows from 0.3 to full size in 0.25 s, then holds for the rest, so the whole showing lasts
    // kPrizeBannerSeconds.
    prizeBanner_->runAction(eng::Sequence::create({
        eng::EaseOut::create(eng::ScaleTo::create(popSeconds, 1.0f), 2),
        eng::DelayTime::create(kPrizeBannerSeconds - popSeconds),
        eng::Hide::create(),
    }));
}

void MultipRotaryLayer::hidePrize() {
    if (prizeBanner_) {
        prizeBanner_->stopAllActions();
        prizeBanner_->setVisible(false);
    }
}

MultipFunctionRolutette* MultipRotaryLayer::getWheel() const {
    return wheelPlace_ ? wheelPlace_->getChildByTag<MultipFunctionRolutette>(kWheelTag) : nullptr;
}

// Needs a drawn segment: with stopSegment_ at -1 the index would be out of range. Callers
// therefore read the value after the draw and before the reset.
int MultipRotaryLayer::stopValue() const {
    return g_bonus12[stopSegment_];
}

void MultipRotaryLayer::buttonClicked(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    // While a drawn segment is pending all buttons are refused, back included, so the screen
    // cannot be left between the draw and its result.
    if (!button || stopSegment_ != -1 || (lobby_ && DataCenter::shared()->popupOpen)) {
        return;
    }
    switch (button->getTag()) {
    case kSpin:
        spin(button);
        break;
    case kInfo:
        play(kClick);
        if (RouletteTip* tip = RouletteTip::createLayer()) {
            addChild(tip, kPopupZ);
        }
        break;
    case kBack:
        play(kClick);
        if (lobby_) {
            backToLobby();
        } else {
            BonusGameEnd::finish(0); // the bonus is forfeited
            removeFromParent();
        }
        break;
    default:
        break;
    }
}

bool MultipRotaryLayer::onKeyPressed(eng::Key key) {
    // Space and Enter spin, Escape goes back; the other keys do nothing here.
    const bool spins = key == eng::Key::Space || key == eng::Key::Enter;
    // Other keys are also reported as taken, so they go no further than this screen.
    if (!spins && key != eng::Key::Escape) {
        return true;
    }
    eng::Menu* menu = spins ? spinMenu_ : menu_;
    auto* button = menu ? menu->getChildByTag<eng::MenuItem>(spins ? kSpin : kBack) : nullptr;
    if (button && button->isEnabled() && menu->isEnabled()) { // where a tap would be taken
        // Goes through the same handler as a tap, so its checks on the pending spin and open
        // pop-ups hold for keys too.
        buttonClicked(button);
    }
    return true;
}

void MultipRotaryLayer::spin(eng::Ref* button) {
    if (!getWheel()) {
        eng::logError(kLogTag, "no wheel to spin"); // refused, so back still leaves the screen
        return;
    }
    DataCenter& record = *DataCenter::shared();
    // Checked before anything is disabled or drawn, so a player short of gems gets the store and
    // can still use every button. Holding exactly kSpinCost is enough.
    if (lobby_ && record.getGems() < kSpinCost) {
        play(kClick);
        openGemStore();
        return;
    }
    if (auto* item = dynamic_cast<eng::MenuItem*>(button)) {
        item->setEnabled(false);
    }
    if (spinMenu_) {
        spinMenu_->setEnabled(false);
    }
    play(kClick);
    hidePrize();
    // From here until the reset in updateAllResult the screen counts as busy. The draw covers the
    // whole table with both ends included.
    stopSegment_ = cfg::MyRandomIntegerBetween(0, static_cast<int>(g_bonus12.size()) - 1);
    if (lobby_) {
        // The spin's cost and its prize in one transaction: a game closed while the wheel turns has
        // neither lost the gems nor the prize.
        const int value = stopValue();
        const BonusPrize prize = bonusPrizeOf(value);
        // Remembers what the counters must hold back. At most one of the two amounts is set, and a
        // spin without a prize leaves both at 0.
        prizeToShow_ = {prize == BonusPrize::Coins ? std::int64_t{value} * kCoinsPerBonusUnit : 0,
                        prize == BonusPrize::Gems ? std::int64_t{value} : 0};
        record.settle(
            {JournalEntry{.what = "prize wheel spin", .gems = -kSpinCost},
             JournalEntry{.what = "prize wheel", .coins = prizeToShow_.coins, .gems = prizeToShow_.gems}});
    }
    showCounters();
    // Posted last: the segment, the payment and the counters are settled before the wheel starts
    // to turn.
    notify::post(notify::kTouchSpinBtn, stopSegment_);
}

void MultipRotaryLayer::openGemStore() {
    eng::Node* parent = getParent();
    eng::Node* store = parent ? LobbyPopups::createCoinStore(parent, 0, 1) : nullptr;
    if (store) {
        // Added beside this layer, under the same parent, so it is not a child of the wheel
        // screen.
        parent->addChild(store, kPopupZ);
    }
}

void MultipRotaryLayer::backToLobby() {
    LoadingLayer::GotoScene(LoadingLayer::kLobby);
}

void MultipRotaryLayer::showResult(eng::Ref*) {
    if (stopSegment_ < 0) {
        return; // a wheel this screen did not spin
    }
    const BonusPrize prize = bonusPrizeOf(stopValue());
    if (prize == BonusPrize::Nothing || !coinsLabel_ || !gemsLabel_) {
        // Without a prize or a counter to fly to there is no flight to wait for, but the result
        // still runs as an action on the layer rather than directly inside the wheel's
        // notification.
        runAction(eng::CallFunc::create([this] { updateAllResult(); }));
        return;
    }
    const eng::Label* counter = prize == BonusPrize::Coins ? coinsLabel_ : gemsLabel_;
    // Kept in world space and converted to this layer's space where it is used. The coin label's
    // parent converts the gem label's position too, so both labels must share one parent in the
    // layout.
    effectPosition_ = coinsLabel_->getParent()->convertToWorldSpace(counter->getPosition());
    if (eng::ParticleSystem* stars = eng::ParticleSystem::create("star_biubiu.plist")) {
        stars->setDuration(1.4f);
        stars->setAutoRemoveOnFinish(true);
        const eng::Vec2 wheel = wheelPlace_ ? wheelPlace_->getPosition() : eng::Vec2();
        stars->setPosition(wheel.x, wheel.y + 180);
        addChild(stars, kEffectZ, kParticleTag);
        stars->runAction(eng::MoveTo::create(kFlightSeconds, convertToNodeSpace(effectPosition_)));
    }
    // Timed on the layer, not on the particles, so the prize is paid even if they are gone.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kFlightSeconds), eng::CallFunc::create([this] { updateAllResult(); })}));
}

void MultipRotaryLayer::updateAllResult() {
    play("music_winspin");
    const int value = stopValue();
    const BonusPrize prize = bonusPrizeOf(value);
    // Takes away the effect of the previous win, so repeated lobby spins do not pile them up.
    removeChildByTag(kCollectEffectTag);
    if (prize != BonusPrize::Nothing) {
        if (eng::Node* effect = eng::LayoutReader().read("RolutetteCollectEffect")) {
            effect->setPosition(convertToNodeSpace(effectPosition_));
            addChild(effect, kEffectZ, kCollectEffectTag);
        }
    }
    showPrize(value);
    DataCenter& record = *DataCenter::shared();
    if (!lobby_) {
        // Only the text is raised; the record is not changed here. exitGame hands the amount to
        // BonusGameEnd after the delay.
        setText(coinsLabel_, cfg::formatTo3digitsValue(record.getCoins() + value * kCoinsPerBonusUnit));
        scheduleOnce(&MultipRotaryLayer::exitGame, kMachineEndDelay);
        return;
    }
    // The wheel has stopped, so nothing is held back any more; cleared before showCounters so that
    // the counters take the prize in.
    prizeToShow_ = {};
    if (prize == BonusPrize::Nothing) {
        play("sound_double_fail");
        // stopSegment_ stays set after a loss: it keeps the buttons refused during the delay, and
        // exitGame still needs it for stopValue.
        scheduleOnce(&MultipRotaryLayer::exitGame, kLossEndDelay);
        return;
    }
    showCounters();
    // Only a lobby win gets here. Resetting the segment reopens the buttons, and both the spin
    // menu and its item are enabled again because spin disabled both.
    stopSegment_ = -1;
    if (spinMenu_) {
        spinMenu_->setEnabled(true);
        if (auto* button = spinMenu_->getChildByTag<eng::MenuItem>(kSpin)) {
            button->setEnabled(true);
        }
    }
}

void MultipRotaryLayer::exitGame(float) {
    const int value = stopValue();
    // A value below 1, such as the lobby's 0 at segment 5, changes to the lobby scene and reports
    // no win to BonusGameEnd.
    if (value < 1) {
        backToLobby();
        return;
    }
    BonusGameEnd::finish(value * kCoinsPerBonusUnit);
    // Last, as in the back button's path, because the layer may be released by it.
    removeFromParent();
}
