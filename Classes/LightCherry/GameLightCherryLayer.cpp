// GameLightCherryLayer: construction, the layout, the meters, the value plates and what the machine
// changes in the base's spin cycle. The special stage is in GameLightCherryLayerStage.cpp.

#include "Classes/LightCherry/GameLightCherryLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/JackpotData.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Rules/Bet.h"
#include "Classes/Rules/Cfg.h"
#include "Classes/Rules/LightCherryDraw.h"
#include "Classes/Rules/MachineSpin.h"
#include "engine/nodes/Label.h"

#include <string>

namespace {

constexpr char kTheme[] = "LightCherry";
constexpr char kMusic[] = "music_lightcherry_bg";
constexpr char kReelStopSound[] = "music_lightcherry_reel_stop";
constexpr char kMiddleBarLayout[] = "Socre_LightCherry_Middlebar";
constexpr char kCounterLayout[] = "Socre_LightCherry_Middlebar2";
// A plain prefix with no placeholders, like kBorderFormat below: the piece name is appended to it,
// so kind 4 gives "Socre_LightCherry_Symbol_Bg_2_Empty".
constexpr char kSymbolBgFormat[] = "Socre_LightCherry_Symbol_Bg_";
constexpr char kBorderFormat[] = "Socre_LightCherry_Border";
constexpr float kMeterInterval = 0.1f;
constexpr int kBulingTimeline = 6;
constexpr float kReelColumnWidth = 200;
constexpr int kMiddleBarZ = 10;
constexpr int kCoinKinds = 3;
constexpr int kFirstSpecial = 11; // "Special_1" in the symbol list

} // namespace

GameLightCherryLayer::GameLightCherryLayer() : stage_(SymbolList::lightCherry()) {
    // Set in the body, after the base constructor, so this height is the one that stands: 456 over
    // three rows gives resetWinIcons its 152 points a row.
    reelHeight_ = kReelHeight;
    JackpotData::firstData(kTheme);
}

bool GameLightCherryLayer::init() {
    if (!GameMainLayer::init()) {
        return false;
    }
    bigWildMode_ = false;
    musicName_ = kMusic;
    return true;
}

MachineRules GameLightCherryLayer::machineRules(const std::string& theme) const {
    return Machines::forTheme(theme, nullptr).value_or(Machines::base(theme));
}

bool GameLightCherryLayer::bindMember(std::string_view name, eng::Node* node) {
    // The base gets the first say, so a name it takes never reaches the tests below. A false
    // result means that neither class knows the name.
    if (GameMainLayer::bindMember(name, node)) {
        return true;
    }
    if (name == "jackpotLayer") {
        return bindNode(node, jackpotLayer_);
    }
    if (name == "node_middlebar") {
        return bindNode(node, middleBarNode_);
    }
    if (name == "node_addwild") {
        return bindNode(node, stageParent_);
    }
    if (name == "node_area") {
        return bindNode(node, reelParent_);
    }
    return false;
}

void GameLightCherryLayer::onLayoutLoaded(eng::Node* root) {
    eng::Node* holder = jackpotLayer_ ? jackpotLayer_->getChildByTag(kMeterHolderTag) : nullptr;
    // This order, Grand, Major, Minor, Mini, is shared with the amounts in updateJackpot and the
    // index in getMeterLabel; change all three together or a meter shows another's value. A label
    // that is missing stays null and is skipped later.
    const std::array<int, 4> tags{kGrandTag, kMajorTag, kMinorTag, kMiniTag};
    for (std::size_t i = 0; i < tags.size(); ++i) {
        meterLabels_[i] = holder ? dynamic_cast<eng::Label*>(holder->getChildByTag(tags[i])) : nullptr;
    }
    GameMainLayer::onLayoutLoaded(root);
    if (!stageParent_) {
        // Without a stage node in the layout the overlay lies over the reel window's centre.
        stageParent_ = eng::Node::create();
        // The -6 completes the overlay's own offset of (-512, -222): together they make (-512,
        // -228), half of 1024 x 456, which centres the overlay on the window.
        stageParent_->setPosition(windowCentre_ + eng::Vec2(0, -6));
        reelParent_->addChild(stageParent_, kReelZ + 30);
    }
    // Fills the labels at once; the schedule alone would leave the layout's own text until the
    // first tick 0.1 s later.
    updateJackpot(0);
    schedule(&GameLightCherryLayer::updateJackpot, kMeterInterval);
}

void GameLightCherryLayer::onEnter() {
    musicName_ = kMusic;
    GameMainLayer::onEnter();
    eng::Node* bar = SymbolSpriteUnit::LayoutAnimationsLoader(kMiddleBarLayout);
    if (!bar || !middleBarNode_) {
        return;
    }
    if (eng::Node* slot = bar->getChildByTag(kMiddleBarTag)) {
        rewardCounter_ = SymbolSpriteUnit::LayoutAnimationsLoader(kCounterLayout);
        if (rewardCounter_) {
            // Tag 109 serves at three levels: the bar in middleBarNode_, the slot in the bar and
            // the counter in the slot. If the slot or its layout is missing, rewardCounter_ stays
            // null and updateRewardSpinNum skips the animation.
            slot->addChild(rewardCounter_, kMiddleBarZ, kMiddleBarTag);
        }
    }
    middleBarNode_->addChild(bar, kMiddleBarZ, kMiddleBarTag);
    middleBarNode_->setVisible(false);
}

void GameLightCherryLayer::onExit() {
    unschedule(&GameLightCherryLayer::updateJackpot);
    GameMainLayer::onExit();
}

// --- Meters ---------------------------------------------------------------------------------------

JackpotMeters GameLightCherryLayer::metersNow() const {
    const std::int64_t bet = Bet::getBetValue(DataCenter::shared()->getBet());
    return JackpotMeters::at(bet, Bet::getBetValue(0), JackpotData::growth(kTheme));
}

void GameLightCherryLayer::updateJackpot(float) {
    // A stage pays the jackpots it was decided with: the meters hold them until it is over.
    const JackpotMeters meters = stageJackpots_ ? *stageJackpots_ : metersNow();
    const std::array<std::int64_t, 4> amounts{meters.grand, meters.major, meters.minor, meters.mini};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (meterLabels_[i]) {
            meterLabels_[i]->setString(cfg::formatTo3digitsValue(amounts[i]));
        }
    }
}

eng::Label* GameLightCherryLayer::getMeterLabel(int tag) const {
    // A tag other than Grand, Major or Minor gives the Mini label, so the index stays within the
    // array. The result is null when the layout had no such label.
    const int index = tag == kGrandTag ? 0 : tag == kMajorTag ? 1 : tag == kMinorTag ? 2 : 3;
    return meterLabels_[static_cast<std::size_t>(index)];
}

// --- Value plates ---------------------------------------------------------------------------------

void GameLightCherryLayer::setPlateValue(SymbolSpriteUnit* plate, int value) const {
    eng::Node* drawing = plate ? plate->getSymbolNode() : nullptr;
    auto* label = drawing ? dynamic_cast<eng::Label*>(drawing->getChildByTag(kPlateTag)) : nullptr;
    if (!label) {
        return;
    }
    const std::int64_t bet = Bet::getBetValue(DataCenter::shared()->getBet());
    // The product is 64-bit because the bet is: value 3 at a bet of 1000 formats 3000. A value of
    // 0 leaves the label visible but blank, which is how a coin lands during a stage.
    label->setString(value > 0 ? cfg::formatToShrink(value * bet) : "");
    label->setVisible(true);
}

SymbolSpriteUnit* GameLightCherryLayer::createBetSymbol(int value) {
    SymbolSpriteUnit* cell = SymbolSpriteUnit::create("Special_1");
    eng::Node* drawing = cell ? cell->getSymbolNode() : nullptr;
    // The plate is a cell within a cell: the outer drawing holds the slot, the slot holds the
    // plate, and the plate's own drawing holds the label, the last three under kPlateTag. If the
    // slot is missing the cell comes back without a plate, so callers need to check for null but
    // not for a plate.
    eng::Node* slot = drawing ? drawing->getChildByTag(kPlateTag) : nullptr;
    if (!slot) {
        return cell;
    }
    if (SymbolSpriteUnit* plate = SymbolSpriteUnit::create("Special_Rase")) {
        slot->addChild(plate, 10, kPlateTag);
        slot->setVisible(true);
        setPlateValue(plate, value);
    }
    return cell;
}

void GameLightCherryLayer::changeValueBetSymbol(SymbolSpriteUnit* cell, int value) {
    eng::Node* drawing = cell ? cell->getChildByTag(SymbolSpriteUnit::kSymbolTag) : nullptr;
    eng::Node* slot = drawing ? drawing->getChildByTag(kPlateTag) : nullptr;
    // Follows the path createBetSymbol built. A cell made straight from a symbol name has no plate
    // there, and the call then changes nothing.
    auto* plate = slot ? dynamic_cast<SymbolSpriteUnit*>(slot->getChildByTag(kPlateTag)) : nullptr;
    if (!plate) {
        return;
    }
    setPlateValue(plate, value);
    plate->runAnimation("scale");
}

eng::Node* GameLightCherryLayer::createSpecialSymbolBg(int kind) {
    const char* piece = kind == 2 ? "2" : kind == 3 ? "3" : kind == 4 ? "2_Empty" : "1";
    return SymbolSpriteUnit::LayoutAnimationsLoader((std::string(kSymbolBgFormat) + piece).c_str());
}

eng::Node* GameLightCherryLayer::createSpecialBorder(int side) {
    // Sides run 1 up, 2 right, 3 down; other numbers fall through to left, which drawCellBorders
    // passes as 4.
    const char* piece = side == 1 ? "Up" : side == 2 ? "Right" : side == 3 ? "Down" : "Left";
    return SymbolSpriteUnit::LayoutAnimationsLoader((std::string(kBorderFormat) + piece).c_str());
}

// --- The base machine, changed --------------------------------------------------------------------

void GameLightCherryLayer::onButtonClicked(eng::Ref* sender) {
    if (stage_.active()) {
        return;
    }
    GameMainLayer::onButtonClicked(sender);
}

void GameLightCherryLayer::processFreeSpin() {
    if (stage_.active()) {
        return; // reward spins use up no free spin
    }
    GameMainLayer::processFreeSpin();
}

void GameLightCherryLayer::onAnimation() {
    // Runs before the base's handling because it may start or advance the stage. When it returns
    // true the base must not treat the landed grid as an ordinary result.
    if (checkJackpotState()) {
        return;
    }
    GameMainLayer::onAnimation();
}

Grid GameLightCherryLayer::countRandomSpin() {
    return drawLightCherryGrid(SymbolList::lightCherry(), CherryDraw::Base).grid;
}

SpinOutcome GameLightCherryLayer::drawSpin(std::int64_t betValue) {
    const MachineSpin spin(rules_, betValue, JackpotData::growth(kTheme));
    SpinOutcome outcome = freeSpinMode_ ? spin.drawFreeSpin() : spin.drawPaidSpin();
    if (outcome.stage) {
        stageJackpots_ = outcome.stage->jackpots; // the meters stand still from the moment it is decided
    }
    return outcome;
}

void GameLightCherryLayer::resetWinIcons(int reel) {
    // reel counts from 1 here, and so do the grid indexes: reel 2 with three rows covers 6, 5, 4
    // from bottom to top. The stage's cells count from 0 instead, as reel x 3 + row.
    eng::Node* node = reelNodes_[reel - 1];
    const float row = reelHeight_ / rowCount_;
    for (int j = 0; j < rowCount_; ++j) {
        const int index = reel * rowCount_ - j; // bottom row first
        node->removeChildByTag(index);
        // Symbols 11, 12 and 13 become kinds 1, 2 and 3, and the kind is also the coin's value:
        // symbol 12 shows 2 x the bet. Other symbols fall outside 1 to 3 and are created by name.
        const int kind = grid_[index] - kFirstSpecial + 1;
        // During the stage a landing coin shows no value: it has one only once it is held.
        SymbolSpriteUnit* cell = kind >= 1 && kind <= kCoinKinds
                                     ? createBetSymbol(stage_.active() ? 0 : kind)
                                     : SymbolSpriteUnit::create(grid_.name(index).c_str());
        if (!cell) {
            continue;
        }
        cell->setAnchorPoint({0.5f, 0.5f});
        // With 152-point rows and a cell of zero content height, the centres lie at 76, 228 and
        // 380.
        cell->setPosition(kReelColumnWidth / 2, (row - cell->getContentSize().height) / 2 + row * j);
        // Lower rows lie over upper ones: with three rows the z order is 13 at the bottom and 11
        // at the top. The index is the tag that the next call removes the cell by.
        node->addChild(cell, rowCount_ + 10 - j, index);
    }
}

void GameLightCherryLayer::removeLines() {
    GameMainLayer::removeLines();
    // rewardSpin calls this too, so the overlay with its held symbols must survive while the stage
    // is active. endSpecialStage leaves the overlay in place, and the first call after it clears
    // the finished group away.
    if (!stage_.active() && stageParent_) {
        stageParent_->removeChildByTag(kOverlayTag);
    }
}

void GameLightCherryLayer::showItemBulingAnim(int reel) {
    AudioManager::getInstance()->PlaySoundEffect(kReelStopSound);
    // reel indexes the nodes directly here, counting from 0, unlike in resetWinIcons. Children
    // that are not symbol cells are passed over.
    for (eng::Node* child : reelNodes_[reel]->getChildren()) {
        if (auto* cell = dynamic_cast<SymbolSpriteUnit*>(child)) {
            cell->runAnimation(kBulingTimeline);
        }
    }
}

eng::Node* GameLightCherryLayer::getStageOverlay() const {
    // Null before the stage's first drawSpecialBorder and after removeLines has cleared the
    // overlay, so callers check it.
    return stageParent_ ? stageParent_->getChildByTag(kOverlayTag) : nullptr;
}
