#pragma once
// GameMainLayer: the base slot machine of the machine screen. It owns the five reels and starts spins:
// each spin is drawn whole by the rules (MachineSpin) and settled in the wallet with its bet, its pay and
// the experience before the reels move, so leaving or dying mid-spin loses nothing. Then it runs the
// reel motion, and when the last reel stands still shows what the spin was worth: line wins shown one by one,
// free spins on three or more Scatters (with a whole-reel Wild on every free spin), a bonus game on three
// Bonus symbols, the five-of-a-kind, big-win and level-up pop-ups. It also answers the machine screen's
// buttons (relayed by LevelBgLayer) and the broadcast requests to spin, and runs auto-spin as the
// player chose it (AutoSpinRun: a count, a feature, a single win or a loss ends a run).
//
// Every theme but "Richbaby" and "LightCherry" plays this class as it is; those two derive from it and
// replace some of its virtual operations.
//
// The layer is the root of the layout "GameScreen<theme>" (class "game_screen"); GameScene adds it
// with tag 2000. It owns its reels, cells and line art through the tree. The spin button, the pop-ups
// and the bonus games live on LevelBgLayer, which must exist before this layer's layout is read.
// Everything runs on the main thread; the observers are registered between onEnter and onExit only.

#include "Classes/Data/JournalEntry.h"
#include "Classes/Data/PlayInProgress.h"
#include "Classes/Game/AutoSpinRun.h"
#include "Classes/Rules/Grid.h"
#include "Classes/Rules/MachineRules.h"
#include "Classes/Rules/Result.h"
#include "Classes/Rules/SpinOutcome.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/LayoutBindable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class ClippingNode;
class FiniteTimeAction;
} // namespace eng

class GameSceneBottomUI;
class GameSceneTopUI;
class LevelBgLayer;
class ProgressBar;

// Set while an interstitial has been shown since the last spin began, so the app's return to the
// foreground and the 30th paid spin never show two in a row.
inline bool g_fShowAds = false;

class GameMainLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kReels = Grid::kReels;

    // Children of the layer and of its reel window.
    static constexpr int kReelZ = 10;         // strips and reel nodes
    static constexpr int kWinReelZ = 25;      // a reel node holding a winning cell
    static constexpr int kStripTag = 50;      // + reel (0-based): the blur strip
    static constexpr int kStripCellTag = 100; // + row: the strip's cells
    static constexpr int kReelNodeTag = 200;  // + reel: the reel's result cells
    static constexpr int kStripCellCount = 12;
    static constexpr int kReelEffectTag = 800; // + reel: the anticipation effect
    static constexpr int kReelEffectZ = 100;
    static constexpr int kLineBatchTag1 = 334; // lines 1 to 15
    static constexpr int kLineBatchTag2 = 335; // lines 16 to 30
    static constexpr int kLineBatchZ = 900;
    static constexpr int kDoubleWinBatchTag = 818;
    static constexpr int kDoubleWinBatchZ = 100;
    static constexpr int kCurrentLineTag = 333; // the art of the line shown now, in a line batch
    static constexpr int kCurrentLineZ = 999;
    static constexpr int kLineDisplayTag = 333;  // + k: the action that shows the k-th line win
    static constexpr int kFreeSpinLineTag = 700; // + line number: line art kept during free spins
    static constexpr int kBigWildTag = 840;      // 840 to 842: whole-reel Wild overlays in a reel node
    static constexpr int kBigWildZ = 100;
    // Actions of reel i: on its strip kStripTag + i, on its reel node kReelActionTag + i.
    static constexpr int kReelActionTag = 650;

    // On LevelBgLayer.
    static constexpr int kSpinButtonTag = 1000;
    static constexpr int kSpinButtonZ = 6;
    static constexpr int kPopupZ = 1010;
    static constexpr int kBonusGameTag = 1001;
    static constexpr int kBonusGameZ = 1000;
    static constexpr int kRewardOfferTag = 111;
    static constexpr int kRewardOfferZ = 6;

    // Money and counts.
    static constexpr std::int64_t kLevelUpReward = 50000;
    static constexpr std::int64_t kRewardVideoCoins = 10000;
    static constexpr std::int64_t kPiggyCap = 180000000;
    static constexpr int kPaidSpinsPerInterstitial = 30;

    // Button tags of the bars.
    enum Button {
        kBetUp = 1,
        kBetDown = 2,
        kPayTable = 3,
        kLobby = 5,
        kStore = 6,
        kOptions = 7,
        kDoubleUp = 8,
        kMaxBet = 10,
        kSaleOffer = 12,
        kHistory = 13,
        kPiggyBank = 29,
    };

    static GameMainLayer* create() { return eng::createAutoreleased<GameMainLayer>(); }
    // The most recently constructed machine layer while it lives, else null.
    static GameMainLayer* Instance();

    GameMainLayer();
    ~GameMainLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Keeps the strips and reel nodes in view while they move and publishes the reel-motion state.
    void update(float dt) override;

    // --- Layout reader call-backs --------------------------------------------------------------
    bool bindMember(std::string_view name, eng::Node* node) override;
    // Spin button, reel window, reels and experience bar.
    void onLayoutLoaded(eng::Node* root) override;

    // --- Spin cycle ----------------------------------------------------------------------------
    // A spin request: starts a spin, or quick-stops the moving reels.
    void doSpin();
    // The next automatic spin, unless the player's auto-spin choice ends the run here.
    void autoSpin(float dt);
    void freespinSchedule(float dt);
    // The grid on the reels: n = 4 to 8 turns every cell of reel n - 4 (0-based) into "Wild"; any other
    // n leaves it as it is.
    const Grid& getElementsArray(int n);
    // Speeds up every reel that still moves.
    void stopAllReels();
    // The top bar counts to the coins the player has been shown.
    void updateCoinsLabel();
    // `amount` of what the wallet has paid is shown now: marked shown, and the top bar counts it in.
    void presentWin(std::int64_t amount);
    // The experience bar and the top bar's labels from the player's experience.
    void updateExpValue();

    // --- Results -------------------------------------------------------------------------------
    void showWin(const LineResult& result);
    void showFreeSpinWin(const LineResult& result);
    void setCanSpin(float dt);
    // The bonus game has closed: spins may start again.
    void miniGameClose();
    // The win pop-up for the player's last feature win, after a bonus game.
    void showBonusGameOver();
    void setFreeSpinCoin(float dt);
    void showFreeSpinOver(float dt);
    void showFiveOfKind(float dt);
    void showBigWinLayer(float dt);
    void showFreeSpinNum();
    void showBonusGameEffect(float dt);
    void miniGameShow(float dt);

    // --- Notification handlers -----------------------------------------------------------------
    void normalSpinBtnCall(eng::Ref* payload);
    void autoSpinStarGenerator(eng::Ref* payload);
    void overAutoSpinGenerator(eng::Ref* payload);
    void showLevelUpTip(eng::Ref* payload);
    void closePopup(eng::Ref* payload);
    void showRewardVideo(eng::Ref* payload);
    // A video wished for while the machine was playing is offered once its result has been shown.
    void offerWantedVideo(float dt);
    // The reels turn, or a series, an auto-spin run, a bonus game or a machine feature is under way.
    bool isPlaying() const;
    void finishRewardVideo(eng::Ref* payload);
    void showInterstitial(eng::Ref* payload);

    // --- Operations the feature machines replace -------------------------------------------------
    // The bars' buttons, told apart by the sender's tag.
    virtual void onButtonClicked(eng::Ref* sender);
    // The start of each free spin: counts it, and ends the series after the last one.
    virtual void processFreeSpin();
    // The stopped grid's result: pay, show, and decide what comes next.
    virtual void onAnimation();
    virtual void freeSpins(int count);
    virtual void initReels();
    // Refills reel `reel` (1-based) from the grid.
    virtual void resetWinIcons(int reel);
    // The grid the reels show when the screen opens: for the eye only, never paid.
    virtual Grid countRandomSpin();
    // The next spin, paid or free, drawn whole at the bet of `betValue`.
    virtual SpinOutcome drawSpin(std::int64_t betValue);
    virtual void defaultState();
    virtual void removeLines();
    virtual void showWinAnimation(float dt);
    virtual void addReelEffect(int reel);
    virtual void removeReelEffect(int reel);
    virtual void showReelEffect();
    // The whole-reel Wild of a free spin over reel `reel` (0-based).
    virtual void addBigWildEffect1(int reel);
    virtual void removeBigWildEffect1();
    // Reel `reel` (0-based) has landed: its cells sparkle.
    virtual void showItemBulingAnim(int reel);
    // A free spin's result: the grid takes its Wild reel (`wildReel`, 1-based) and the reel shows it.
    virtual void placeFreeSpinWild(int wildReel);
    // The last free spin's result has been shown: what closes the series, `pause` seconds from now.
    virtual void endFreeSpinSeries(float pause);

    // --- State, for the feature machines, the pop-ups and tests -----------------------------------
    const Grid& getGrid() const { return grid_; }
    int getRowCount() const { return rowCount_; }
    float getReelHeight() const { return reelHeight_; }
    bool isCanSpin() const { return canSpin_; }
    // Every reel of the last spin has landed (and none has started since).
    bool hasLanded() const { return landed_; }
    const SpinOutcome& getOutcome() const { return outcome_; }
    bool isQuickStop() const { return quickStop_; }
    bool isAutoSpin() const { return autoSpin_; }
    const AutoSpinRun& getAutoSpinRun() const { return autoSpinRun_; }
    bool isFreeSpinMode() const { return freeSpinMode_; }
    int getFreeSpinsLeft() const { return freeSpinsLeft_; }
    std::int64_t getFreeSpinTotal() const { return freeSpinTotal_; }
    std::int64_t getSpinWin() const { return spinWin_; }
    bool isBonusPending() const { return bonusPending_; }
    bool isBigWildMode() const { return bigWildMode_; }
    int getAnticipationReel() const { return anticipationReel_; }
    float getTravelDistance(int reel) const { return travelDistance_[reel]; }
    int getPaidSpinCount() const { return paidSpinCount_; }
    const std::string& getMusicName() const { return musicName_; }
    eng::ClippingNode* getReelWindow() const { return reelWindow_; }
    eng::Node* getReelStrip(int reel) const { return strips_[reel]; }
    eng::Node* getReelNode(int reel) const { return reelNodes_[reel]; }
    ProgressBar* getProgressBar() const { return progressBar_.get(); }

protected:
    // The reels after the anticipation reel spin this much longer each (seconds).
    static constexpr float kAnticipationSeconds = 0.5f;

    // --- Hooks of the feature machines ------------------------------------------------------------
    // The rules the machine plays for `theme`: the base machine's, unless a feature machine has its own.
    virtual MachineRules machineRules(const std::string& theme) const { return Machines::base(theme); }
    // Loads the line art and adds the line batches that show it.
    virtual void addLineBatches();
    // The line batch that holds the art of `lineNumber`, or null for a line the machine lacks.
    virtual eng::Node* lineBatchFor(int lineNumber) const;
    // The sprite frame of the art of `lineNumber`.
    virtual std::string lineArtFrame(int lineNumber) const;
    virtual void removeCurrentLineArt();
    // The big Wild over the reels, if one stands there, plays its win.
    virtual void animateBigWild();
    // The machine's own feature takes note of the spin just drawn in `play`, saved with the spin, and
    // returns a payment the spin decides, settled with it in one transaction and counted into what the
    // screen still has to show; nothing on the base machine.
    virtual std::optional<JournalEntry> settleFeature(PlayInProgress& play) {
        (void)play;
        return std::nullopt;
    }

    void playReels(float dt);
    void reelRunAction(int reel);
    // The motion of a strip or reel node of reel `reel`: down by the travel distance plus one reel
    // height and the bounce, then back up by the bounce; `then` runs after the move (strips) or after
    // the bounce (reel nodes). Wrapped in a speed control so the quick stop can hurry it.
    eng::Action* reelSwipeDownAnimation(int reel, float duration, bool isStrip);
    void reelEnded(int reel);
    void showAnim(float dt);
    void stopFreeSpinDriver();
    // The spin button shows the automatic spins left ("auto_spin_left").
    void showAutoSpinsLeft() const;
    // A feature has ended an auto-spin run that goes on after it: waits until the machine is free again.
    void waitForFeatureToEnd();
    void resumeAutoSpin(float dt);
    // Settles the spin just drawn in the wallet, with the experience, a level-up and the piggy bank, and
    // records what the screen still has to show or play of it.
    void settleSpin(std::int64_t bet);
    // A free-spin series or a bonus game that a previous visit or run left on this machine goes on.
    void resumeInterruptedPlay();
    // Ends free spins at once (the coins no longer cover the bet).
    void endFreeSpinsForLackOfCoins();
    // Line art of `lineNumber` as a sprite placed and stretched over the reels, or null.
    virtual eng::Node* makeLineArt(int lineNumber) const;
    // Replaces the action tagged kLineDisplayTag + k by: wait `delay`, then `show`.
    void scheduleLineDisplay(int k, float delay, eng::FiniteTimeAction* show);
    void addPopup(eng::Node* popup);
    void changeBet(int step, const char* sound);
    // The store, options, sale offer or piggy bank over the machine, by the button's tag.
    void openStorePopup(int buttonTag);
    // The spin history button, on the top bar between the level star and the options button.
    void addHistoryButton();
    // Cells of reel node `reel` that are result cells (their tag is a grid index).
    template <class F> void forEachResultCell(int reel, F&& visit) const;

    static LevelBgLayer* levelBg();
    static GameSceneTopUI* topBar();
    static GameSceneBottomUI* bottomBar();

    // Geometry.
    int rowCount_ = 3;
    float reelHeight_ = 600;
    eng::Vec2 windowCentre_;
    float reelBaseY_ = 0;    // y of every strip and reel node at rest
    float windowBottom_ = 0; // the reel window's lower edge
    std::array<float, kReels> travelDistance_{};

    // Reels.
    const SymbolList* symbols_ = nullptr;
    MachineRules rules_ = Machines::base("GoldenDragon_v2");
    SpinOutcome outcome_{Grid(SymbolList::base(), 3)}; // the spin under way, or the last one
    Grid grid_{SymbolList::base(), 3};                 // what the reels show
    eng::Node* reelParent_ = nullptr; // a layout node bound by a subclass, else the layer itself
    eng::ClippingNode* reelWindow_ = nullptr;
    std::array<eng::Node*, kReels> strips_{};
    std::array<eng::Node*, kReels> reelNodes_{};
    std::array<eng::Node*, kReels> reelUnits_{}; // "reel_unit%d" of the layout
    int anticipationReel_ = 0;
    int stoppedReels_ = 0;
    bool landed_ = true;
    bool quickStop_ = false;
    bool canSpin_ = true;

    // Results and features.
    std::int64_t spinWin_ = 0;
    bool freeSpinMode_ = false;
    int freeSpinsLeft_ = 0;
    std::int64_t freeSpinTotal_ = 0;
    bool bonusPending_ = false;
    int lineDisplayCount_ = 0; // actions tagged kLineDisplayTag + 0 .. count - 1
    bool autoSpin_ = false;
    AutoSpinRun autoSpinRun_;
    bool stageFlag_ = false; // a machine feature owns the reels (LightCherry)
    bool bigWildMode_ = true;
    bool rewardVideoWanted_ = false;
    std::int64_t levelUpCoinsToShow_ = 0; // paid with a spin; shown when the level-up pop-up comes
    std::string musicName_;
    int paidSpinCount_ = 0;

    // Children.
    eng::Node* lineBatch1_ = nullptr;
    eng::Node* lineBatch2_ = nullptr;
    eng::RefPtr<ProgressBar> progressBar_; // shown in the top bar
};
