#pragma once
// GameRichbabyLayer: the Richbaby machine. It plays the base machine with four rows and 50 lines (a
// line pays bet x award / 50) on its own eleven symbols, without a bonus game, and with its own free
// spins: when Scatters award them the player first picks the girl or the boy (RichbabyChoiceLayer);
// during the series reel 5 is the picked baby's big Wild, and every landed "9" (a vote for the girl) or
// "8" (for the boy) flies into the collect box and is counted in the player record. When the series
// ends RichbabyWinLayer names the winner; if it is the player's baby the series pays twice its total.
// The doubling is settled in the wallet with the spin that ends the series, the moment the last votes
// are known, so leaving or dying afterwards loses nothing; the win pop-up shows it. The pick and the
// votes are saved with every spin of the series (PlayInProgress), so a series that a relaunch or a
// return to the machine resumes goes on with its pick and its votes.
//
// While the machine is open the rules read four rows (the bet ladder, the pay table and the line count
// follow); when it leaves the screen they read three again, as every other machine plays.
//
// The root of the layout "GameScreenRichbaby" (class "game_screen"), which gives it the vote panel's
// holder "voteNumNode", the reel window's holder "npclayer" and the collect box's
// timelines "show", "collect0_0" and "removeBox". The vote panel (RichbabyVoteCountLayer) lives as long
// as the machine; the pick and result layers go on LevelBgLayer.

#include "Classes/Game/GameMainLayer.h"

class RichbabyVoteCountLayer;

class GameRichbabyLayer : public GameMainLayer {
public:
    static constexpr int kRows = 4;
    static constexpr int kBaseRows = 3; // what every other machine plays
    static constexpr int kLineBatchTag3 = 336;
    static constexpr int kLineBatchTag4 = 337;
    static constexpr int kFlyItemTag = 1200; // + k: the k-th vote of a spin in flight
    static constexpr int kFlyItemZ = 100;
    static constexpr int kMaxFlyItems = 16;
    static constexpr float kVotePanelScale = 0.8f;
    // Seconds.
    static constexpr float kChoiceDelay = 2.5f;
    static constexpr float kCollectBoxDelay = 0.4f;
    static constexpr float kFirstFreeSpin = 3.2f;
    static constexpr float kFreeSpinInterval = 0.2f;
    static constexpr float kVoteFlight = 1.0f;
    static constexpr float kCollectDelay = 1.1f;
    static constexpr float kVoteNumDelay = 1.15f;
    static constexpr float kVotePanelHide = 0.3f;
    static constexpr float kWinPopupDelay = 4.6f;

    static GameRichbabyLayer* create() { return eng::createAutoreleased<GameRichbabyLayer>(); }

    GameRichbabyLayer();
    ~GameRichbabyLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;

    // --- The base machine's operations it replaces ----------------------------------------------------
    void processFreeSpin() override;
    void onAnimation() override;
    void freeSpins(int count) override;
    void removeLines() override;
    void addBigWildEffect1(int reel) override;
    void removeBigWildEffect1() override;

    // --- The feature ---------------------------------------------------------------------------------
    // "select_baby": the payload 1 picks the boy, anything else the girl.
    void selectBaby(eng::Ref* payload);
    void showChoiceLayer(float dt);
    void showCollectBox(float dt);
    // Counts the votes of a free spin's grid (reel 5 Wild) into the record and sends them flying.
    void checkVoteCount(const Grid& grid);
    // The vote of grid entry `position` - 1 takes off as fly item `index`.
    void addFlyItem(int position, int index);
    void playVoteFlyAnim(float dt);
    void playCollectAnim(float dt);
    void showVoteNum(float dt);
    void showWinLayer(float dt);
    void hideCollectBox(float dt);
    void hideVoteNum(float dt);

    // BabyVote::kNoPick, kGirl or kBoy.
    int getChosenBaby() const { return chosenBaby_; }
    RichbabyVoteCountLayer* getVotePanel() const { return votePanel_; }
    eng::Node* getVoteNumNode() const { return voteNumNode_; }

protected:
    MachineRules machineRules(const std::string& theme) const override;
    void addLineBatches() override;
    eng::Node* lineBatchFor(int lineNumber) const override;
    std::string lineArtFrame(int lineNumber) const override;
    // The four-row lines' art is drawn at half size: stretched to the reels' width both ways.
    eng::Node* makeLineArt(int lineNumber) const override;
    void removeCurrentLineArt() override;
    void animateBigWild() override;
    void placeFreeSpinWild(int wildReel) override;
    void endFreeSpinSeries(float pause) override;
    // Notes the pick and the votes so far; on the spin that ends the series, the doubling it has won.
    std::optional<JournalEntry> settleFeature(PlayInProgress& play) override;

private:
    void playMachineTimeline(const char* name);
    // The win pop-up of the series' result, and the big Wild leaves reel 5.
    void closeSeries(float dt);
    void restoreRows();
    // The series starts with `baby` picked.
    void startSeries(int baby);
    // A point of `node`'s space in this layer's space.
    eng::Vec2 inLayer(const eng::Node* node, eng::Vec2 point) const;

    eng::Node* voteNumNode_ = nullptr;
    RichbabyVoteCountLayer* votePanel_ = nullptr; // a child of the vote number node
    eng::Node* lineBatch3_ = nullptr;
    eng::Node* lineBatch4_ = nullptr;
    int chosenBaby_ = -1;
};
