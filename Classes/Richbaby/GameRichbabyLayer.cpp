/*
 * Runs a four-row, 50-line slot machine whose free spins depend on a picked baby and on votes.
 * freeSpins() opens a series and blocks spinning until a pick arrives through selectBaby() or is
 * restored from the saved play; startSeries() then starts the spin driver. During the series
 * placeFreeSpinWild() counts votes into DataCenter while settleFeature() writes the pick and votes
 * to the saved play. showWinLayer() and, later, closeSeries() end it. chosenBaby_ ties the steps
 * together: kNoPick means that no series may spin.
 */
#include "Classes/Richbaby/GameRichbabyLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Game/FreeSpinBanner.h"
#include "Classes/Game/LevelBgLayer.h"
#include "Classes/Game/SymbolSpriteUnit.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Richbaby/RichbabyChoiceLayer.h"
#include "Classes/Richbaby/RichbabyVoteCountLayer.h"
#include "Classes/Richbaby/RichbabyWinLayer.h"
#include "Classes/Rules/BabyVote.h"
#include "Classes/Rules/Bet.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/layout/TimelinePlayer.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/SpriteSheet.h"

#include <array>
#include <cstdio>

namespace {

constexpr char kLogTag[] = "GameRichbabyLayer";
constexpr char kLineSheetFormat[] = "other/lines50_%d.plist";
constexpr char kLineArtFormat[] = "lines50_%02d.png";
constexpr int kLineCount = 50;
constexpr char kScatterSound[] = "scatter";
constexpr char kBigWildSound[] = "sound_goldendragon_v2_bigwild";
constexpr char kBoyWild[] = "Big_Wild";
constexpr char kGirlWild[] = "Big_Wild_1";
constexpr char kVoteSymbol[] = "10";
constexpr eng::Vec2 kBigWildOffset{100, 75}; // the bottom cell's centre on a reel node
constexpr float kFlyTargetInset = 40;
constexpr int kWinTimeline = 1;

} // namespace

// Both row counts are set here, ahead of init(), so the base class's set-up already finds four
// rows.
GameRichbabyLayer::GameRichbabyLayer() {
    rowCount_ = kRows;
    Bet::setRow(kRows);
}

GameRichbabyLayer::~GameRichbabyLayer() {
    restoreRows(); // a machine that never came on screen
}

// Called from onExit() and again from the destructor; if this is still the current machine the
// second time, it just writes the same three rows.
void GameRichbabyLayer::restoreRows() {
    // Only while no newer machine has taken over the rules.
    if (Instance() == this) {
        Bet::setRow(kBaseRows);
    }
}

bool GameRichbabyLayer::init() {
    if (!GameMainLayer::init()) {
        return false;
    }
    chosenBaby_ = BabyVote::kNoPick;
    return true;
}

MachineRules GameRichbabyLayer::machineRules(const std::string&) const {
    return Machines::richbaby();
}

// The base class gets the first say, and only names it does not take are tried here.
bool GameRichbabyLayer::bindMember(std::string_view name, eng::Node* node) {
    if (GameMainLayer::bindMember(name, node)) {
        return true;
    }
    if (name == "voteNumNode") {
        voteNumNode_ = node;
        return true;
    }
    if (name == "npclayer") {
        reelParent_ = node;
        return true;
    }
    return false;
}

void GameRichbabyLayer::onLayoutLoaded(eng::Node* root) {
    GameMainLayer::onLayoutLoaded(root);
    // The panel may be missing, so each later use tests the pointer. If the layout gave no holder
    // node, the panel is added to this layer itself.
    votePanel_ = RichbabyVoteCountLayer::createLayer();
    if (!votePanel_) {
        return;
    }
    (voteNumNode_ ? voteNumNode_ : this)->addChild(votePanel_);
    votePanel_->setVisible(false);
}

void GameRichbabyLayer::onEnter() {
    GameMainLayer::onEnter();
    // Added on entering and removed on leaving. The fallback pick in showChoiceLayer() also
    // arrives through this observer, so without it the series would never start.
    eng::NotificationCenter::getInstance().addObserver(this, &GameRichbabyLayer::selectBaby,
                                                       notify::kSelectBaby);
    if (votePanel_) {
        votePanel_->setVisible(false);
        votePanel_->setScale(kVotePanelScale);
    }
}

void GameRichbabyLayer::onExit() {
    eng::NotificationCenter::getInstance().removeObserver(this, notify::kSelectBaby);
    if (votePanel_) {
        // The pointer is cleared along with the panel because delayed callbacks, such as the one
        // in hideVoteNum(), test it. The rows are restored last, so the base class's exit steps
        // still run with four.
        votePanel_->remove();
        votePanel_ = nullptr;
    }
    GameMainLayer::onExit();
    restoreRows();
}

// --- Lines --------------------------------------------------------------------------------------

void GameRichbabyLayer::addLineBatches() {
    char sheet[64];
    std::array<eng::Node*, 4> batches{};
    for (int i = 1; i <= 4; ++i) {
        std::snprintf(sheet, sizeof sheet, kLineSheetFormat, i);
        eng::loadSpriteSheet(sheet);
        // One plain node is made for each of the four line sheets; lineBatchFor() decides which
        // lines each one holds.
        batches[i - 1] = eng::Node::create();
        addChild(batches[i - 1], kLineBatchZ, kLineBatchTag1 + i - 1);
    }
    lineBatch1_ = batches[0];
    lineBatch2_ = batches[1];
    lineBatch3_ = batches[2];
    lineBatch4_ = batches[3];
}

eng::Node* GameRichbabyLayer::lineBatchFor(int lineNumber) const {
    if (lineNumber < 1 || lineNumber > kLineCount) {
        return nullptr;
    }
    if (lineNumber <= 20) {
        return lineBatch1_;
    }
    return lineNumber <= 30 ? lineBatch2_ : lineNumber <= 40 ? lineBatch3_ : lineBatch4_;
}

std::string GameRichbabyLayer::lineArtFrame(int lineNumber) const {
    char name[32];
    std::snprintf(name, sizeof name, kLineArtFormat, lineNumber);
    return name;
}

eng::Node* GameRichbabyLayer::makeLineArt(int lineNumber) const {
    eng::Node* art = GameMainLayer::makeLineArt(lineNumber);
    if (art) {
        art->setScaleY(art->getScaleX());
    }
    return art;
}

void GameRichbabyLayer::removeCurrentLineArt() {
    GameMainLayer::removeCurrentLineArt();
    // The third and fourth batches belong to this class, so their current line art is cleared
    // here. addLineBatches() must have run before, as neither pointer is tested.
    lineBatch3_->removeChildByTag(kCurrentLineTag);
    lineBatch4_->removeChildByTag(kCurrentLineTag);
}

void GameRichbabyLayer::removeLines() {
    removeCurrentLineArt();
    // Every number in this loop is in lineBatchFor()'s range, so the batch is not null once
    // addLineBatches() has run. Each line's art is found by its own tag, the base tag plus the
    // line number.
    for (int line = 1; line <= kLineCount; ++line) {
        lineBatchFor(line)->removeChildByTag(kFreeSpinLineTag + line);
    }
}

// --- The big Wild -------------------------------------------------------------------------------

void GameRichbabyLayer::addBigWildEffect1(int reel) {
    // The sound comes before the checks, so it plays on every call, even when the Wild is already
    // standing.
    AudioManager::getInstance()->PlaySoundEffect(kBigWildSound);
    if (!bigWildMode_ || reelWindow_->getChildByTag(kBigWildTag)) {
        return; // the series' big Wild stays where it is
    }
    // Any value other than the boy, no pick included, gives the girl's Wild.
    SymbolSpriteUnit* wild = SymbolSpriteUnit::create(chosenBaby_ == BabyVote::kBoy ? kBoyWild : kGirlWild);
    if (!wild) {
        return;
    }
    wild->setPosition(reelNodes_[reel]->getPosition() + kBigWildOffset);
    reelWindow_->addChild(wild, kBigWildZ, kBigWildTag);
}

void GameRichbabyLayer::removeBigWildEffect1() {
    // While the series runs the Wild stays between spins; a call made with freeSpinMode_ still set
    // does nothing.
    if (freeSpinMode_ || !bigWildMode_) {
        return;
    }
    reelWindow_->removeChildByTag(kBigWildTag);
}

void GameRichbabyLayer::animateBigWild() {
    if (auto* wild = reelWindow_->getChildByTag<SymbolSpriteUnit>(kBigWildTag)) {
        wild->runAnimation(kWinTimeline);
    }
}

// --- Free spins ---------------------------------------------------------------------------------

void GameRichbabyLayer::freeSpins(int count) {
    DataCenter& data = *DataCenter::shared();
    // New spins add to those left: 3 left and 5 won make 8. The record is updated before the
    // notification, so observers read the new number.
    freeSpinsLeft_ += count;
    data.freeSpinCount = freeSpinsLeft_;
    notify::post(notify::kShowFreeSpinNum);
    if (freeSpinMode_) {
        // A retrigger on the last free spin comes after the driver has stopped: the series goes on.
        if (chosenBaby_ != BabyVote::kNoPick && !isScheduled(&GameMainLayer::freespinSchedule)) {
            schedule(&GameMainLayer::freespinSchedule, kFreeSpinInterval);
        }
        return;
    }
    AudioManager::getInstance()->PlaySoundEffect(kScatterSound);
    if (LevelBgLayer* bg = levelBg(); bg && bg->getFreeSpinBanner()) {
        bg->getFreeSpinBanner()->start();
    }
    showFreeSpinNum();
    // Auto spin is switched off for good here; nothing in the series turns it back on.
    if (autoSpin_) {
        unschedule(&GameMainLayer::autoSpin);
        autoSpin_ = false;
    }
    // No spin, free or paid, starts before the pick.
    unschedule(&GameMainLayer::setCanSpin);
    // startSeries() opens this gate again. The pending setCanSpin is cancelled first, since it
    // could otherwise open it while the pick is still awaited.
    canSpin_ = false;
    chosenBaby_ = BabyVote::kNoPick;
    freeSpinMode_ = true;
    // A series that goes on after a relaunch or a return keeps its pick and its votes.
    const PlayInProgress& play = data.play;
    // The saved play counts only if it belongs to this machine's theme and already holds a pick;
    // otherwise the player is asked.
    if (play.theme == data.getThemeName() && play.babyPick != BabyVote::kNoPick) {
        data.voteCounts[DataCenter::kGirlVotes] = play.girlVotes;
        data.voteCounts[DataCenter::kBoyVotes] = play.boyVotes;
        // The pick is copied into the callback, so the series starts with it even if the saved
        // play changes during the 2.5 seconds of delay.
        const int baby = play.babyPick;
        scheduleOnce([this, baby](float) { startSeries(baby); }, "resumeSeries", kChoiceDelay);
        return;
    }
    // Votes left over belong to a series already decided (left before its result showed).
    data.voteCounts = {0, 0};
    scheduleOnce(&GameRichbabyLayer::showChoiceLayer, kChoiceDelay);
}

void GameRichbabyLayer::showChoiceLayer(float) {
    // The flag goes up before the layer is made, and comes down again below if there is no layer
    // or no background to put it on.
    DataCenter::shared()->popupOpen = true;
    RichbabyChoiceLayer* choice = RichbabyChoiceLayer::createLayer();
    LevelBgLayer* bg = levelBg();
    if (choice && bg) {
        bg->addChild(choice, kPopupZ);
        return;
    }
    // A pick that cannot be shown must not hold the series up.
    eng::logWarning(kLogTag, "the pick could not be shown; the girl plays");
    DataCenter::shared()->popupOpen = false;
    // Posting the pick, rather than calling startSeries(), sends it through selectBaby() and its
    // check like a player's own choice.
    notify::post(notify::kSelectBaby, BabyVote::kGirl);
}

void GameRichbabyLayer::selectBaby(eng::Ref* payload) {
    // Only the first pick of a series is taken. A second one would change the baby midway and
    // schedule the driver again.
    if (!freeSpinMode_ || chosenBaby_ != BabyVote::kNoPick) {
        return; // no pick is waiting
    }
    startSeries(notify::intValue(payload) == BabyVote::kBoy ? BabyVote::kBoy : BabyVote::kGirl);
}

void GameRichbabyLayer::startSeries(int baby) {
    chosenBaby_ = baby;
    canSpin_ = true;
    scheduleOnce(&GameRichbabyLayer::showCollectBox, kCollectBoxDelay);
    // The collect box appears after 0.4 seconds. The driver waits 3.2 seconds for its first tick
    // and then ticks every 0.2 until it is unscheduled.
    schedule(&GameMainLayer::freespinSchedule, kFreeSpinInterval, eng::kRepeatForever, kFirstFreeSpin);
}

void GameRichbabyLayer::processFreeSpin() {
    // Without a pick there is no baby to show as the Wild or to settle the votes for. The pick is
    // also empty between showWinLayer() and closeSeries(), so no free spin runs there either.
    if (chosenBaby_ == BabyVote::kNoPick) {
        return;
    }
    // The base's steps; its removal of the big Wild leaves this machine's alone during the series.
    GameMainLayer::processFreeSpin();
}

void GameRichbabyLayer::onAnimation() {
    // The mode is read before the base call, which may change it; the test below is about the spin
    // that has just been played.
    const bool freeSpin = freeSpinMode_;
    GameMainLayer::onAnimation();
    if (freeSpin && freeSpinsLeft_ == 0) {
        unschedule(&GameMainLayer::setFreeSpinCoin); // the total is already on show
    }
}

void GameRichbabyLayer::placeFreeSpinWild(int wildReel) {
    // The grid must be fetched before checkVoteCount() reads it. Reels are counted from 1 here but
    // from 0 in addBigWildEffect1(): reel 5 becomes index 4.
    getElementsArray(wildReel + 3);
    checkVoteCount(grid_);
    addBigWildEffect1(wildReel - 1);
}

void GameRichbabyLayer::endFreeSpinSeries(float pause) {
    scheduleOnce(&GameRichbabyLayer::showWinLayer, pause);
}

// Fills in the saved play on every picked free spin, but returns a journal entry only for the last
// spin of a series that the player's baby won.
std::optional<JournalEntry> GameRichbabyLayer::settleFeature(PlayInProgress& play) {
    if (!freeSpinMode_ || chosenBaby_ == BabyVote::kNoPick) {
        return std::nullopt;
    }
    const DataCenter& data = *DataCenter::shared();
    play.babyPick = chosenBaby_;
    // The record holds the votes of earlier spins and outcome_ those of this one. This must
    // therefore run before checkVoteCount() adds the same votes to the record, or they would count
    // twice.
    play.girlVotes = data.voteCounts[DataCenter::kGirlVotes] + outcome_.girlVotes;
    play.boyVotes = data.voteCounts[DataCenter::kBoyVotes] + outcome_.boyVotes;
    if (freeSpinsLeft_ > 0 || outcome_.freeSpinsWon > 0) {
        return std::nullopt; // not the spin that ends the series
    }
    const BabyVote::Decision decision = BabyVote::decide(play.girlVotes, play.boyVotes, chosenBaby_);
    // Only the part above the plain total is entered. With a factor of 2, a total of 3000 gives an
    // extra of 3000, making 6000 together.
    const std::int64_t extra = play.freeSpinTotal * (BabyVote::kWonFactor - 1);
    // A lost vote or a series that won nothing gives no entry, so no empty one is written.
    if (!decision.playerWon || extra <= 0) {
        return std::nullopt;
    }
    return JournalEntry{.what = "free spins doubled", .coins = extra, .theme = data.getThemeName()};
}

// --- Votes --------------------------------------------------------------------------------------

void GameRichbabyLayer::checkVoteCount(const Grid& grid) {
    DataCenter& data = *DataCenter::shared();
    int k = 0;
    BabyVote::forEachVote(grid, [&](int entry, int baby) {
        ++data.voteCounts[baby == BabyVote::kGirl ? DataCenter::kGirlVotes : DataCenter::kBoyVotes];
        // addFlyItem() takes a position one above the grid entry. k numbers the votes in the order
        // they are found and becomes part of each item's tag.
        addFlyItem(entry + 1, k++);
    });
    // Called even when no vote landed, so the vote number is hidden and shown again on every free
    // spin.
    playVoteFlyAnim(0);
}

eng::Vec2 GameRichbabyLayer::inLayer(const eng::Node* node, eng::Vec2 point) const {
    return convertToNodeSpace(node->convertToWorldSpace(point));
}

void GameRichbabyLayer::addFlyItem(int position, int index) {
    const int entry = position - 1;
    // Reel cells are numbered from entry 1, rowCount_ to a reel. Entry 5 is position 6, and (6 -
    // 2) / 4 = 1, the second reel; entry 20 gives 19 / 4 = 4, the fifth.
    const eng::Node* reel = reelNodes_[(position - 2) / rowCount_];
    const eng::Node* cell = reel->getChildByTag(entry);
    SymbolSpriteUnit* vote = SymbolSpriteUnit::create(kVoteSymbol);
    if (!cell || !vote) {
        return;
    }
    // The cell's place is given in its reel's space, but the vote is a child of this layer, so the
    // point is converted.
    vote->setPosition(inLayer(reel, cell->getPosition()));
    addChild(vote, kFlyItemZ, kFlyItemTag + index);
}

void GameRichbabyLayer::playVoteFlyAnim(float) {
    hideVoteNum(0);
    const eng::Node* reel = reelNodes_[kReels - 1];
    // With five reels of four rows this is tag 17, the first cell of the last reel.
    const eng::Node* top = reel->getChildByTag((kReels - 1) * rowCount_ + 1);
    const eng::Vec2 cell = top ? top->getPosition() : eng::Vec2{};
    // Doubling the x of a cell's centre gives its right edge: 100 becomes 200. The inset then
    // moves the target 40 left and 40 down, in this layer's space.
    const eng::Vec2 target =
        inLayer(reel, {2 * cell.x, cell.y}) - eng::Vec2{kFlyTargetInset, kFlyTargetInset};
    // Sixteen is four reels of four rows, the most votes a free spin can show, since the fifth
    // reel is all Wild.
    for (int k = 0; k < kMaxFlyItems; ++k) {
        eng::Node* vote = getChildByTag(kFlyItemTag + k);
        if (!vote) {
            break;
        }
        const eng::Vec2 start = vote->getPosition();
        // Each vote removes itself on landing, which frees its tag for the next spin.
        vote->runAction(eng::Sequence::create(
            {eng::BezierTo::create(kVoteFlight, {start, start, target}), eng::RemoveSelf::create()}));
    }
    // The votes fly for 1.0 second, the box reacts at 1.1 and the new number shows at 1.15. That
    // is well after the panel hidden above disappears at 0.3, so the late hide cannot cover the
    // new number.
    scheduleOnce(&GameRichbabyLayer::playCollectAnim, kCollectDelay);
    scheduleOnce(&GameRichbabyLayer::showVoteNum, kVoteNumDelay);
}

void GameRichbabyLayer::playMachineTimeline(const char* name) {
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(this)) {
        player->play(name);
    }
}

void GameRichbabyLayer::showCollectBox(float) {
    playMachineTimeline("show");
}

void GameRichbabyLayer::playCollectAnim(float) {
    playMachineTimeline("collect0_0");
}

void GameRichbabyLayer::hideCollectBox(float) {
    playMachineTimeline("removeBox");
}

void GameRichbabyLayer::showVoteNum(float) {
    if (votePanel_) {
        votePanel_->setVisible(true);
        votePanel_->showVoteNum();
    }
}

void GameRichbabyLayer::hideVoteNum(float) {
    if (!votePanel_) {
        return;
    }
    votePanel_->hideVoteNum();
    scheduleOnce(
        [this](float) {
            // Tested again because onExit() may have dropped the panel during the delay.
            if (votePanel_) {
                votePanel_->setVisible(false);
            }
        },
        "hideVotePanel", kVotePanelHide);
}

// --- The end of a series ------------------------------------------------------------------------

void GameRichbabyLayer::showWinLayer(float) {
    DataCenter::shared()->popupOpen = true;
    if (LevelBgLayer* bg = levelBg()) {
        // The pop-up gets the pick and the undoubled total, so it must be made before the pick is
        // cleared below and before closeSeries() replaces the total.
        if (RichbabyWinLayer* result = RichbabyWinLayer::createLayer(chosenBaby_, freeSpinTotal_)) {
            bg->addChild(result, kPopupZ);
        }
    }
    // The closing steps wait 4.6 seconds, leaving the result on screen first.
    scheduleOnce(&GameRichbabyLayer::closeSeries, kWinPopupDelay);
    hideCollectBox(0);
    hideVoteNum(0);
    chosenBaby_ = BabyVote::kNoPick;
}

void GameRichbabyLayer::closeSeries(float dt) {
    // What the series paid is what its result made of it, the doubling included: the win pop-up, the
    // bar and the double-up's stake all show that.
    DataCenter& data = *DataCenter::shared();
    // Both values are replaced before showFreeSpinOver() runs, so a series of 3000 that was
    // doubled closes as 6000.
    freeSpinTotal_ = data.lastFeatureWin;
    data.lastSpinWin = data.lastFeatureWin;
    showFreeSpinOver(dt);
    // Comes after showFreeSpinOver(), because the removal does nothing while freeSpinMode_ is set.
    removeBigWildEffect1();
}
