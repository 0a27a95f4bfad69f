#pragma once
// GameLightCherryLayer: the LightCherry machine. Three rows of 152-point cells, coin specials that carry
// their value on a plate, four jackpot meters (Mini, Minor, Major, Grand) refreshed ten times a second,
// and the special stage: three or more touching identical specials are held, reward spins follow by
// themselves, specials that touch the held group join it and double it, and at the end every linked cell
// is collected one by one.
//
// The rules decide a stage whole with the spin that starts it (SpinOutcome::stage): that spin's journal
// entry carries the stage's pay, settled before the reels move, and this layer plays the stage back
// through its own LinkedStage over the same grids, so what it shows is what was paid. Until the win
// layer has shown the total, the pay waits in the player record's unshown win (in free spins, in the
// series' total), so a run that ends mid-stage loses nothing and pays nothing twice. The meters hold
// still during a stage at the jackpots it was decided with.
//
// The layer is the root of the layout "GameScreenLightCherry". It owns the stage overlay and the held
// symbols through the stage parent node ("node_addwild"), and the middle bar with the reward-spin
// counter through "node_middlebar". Every machine button and the spin button are ignored during a stage.

#include "Classes/Game/GameMainLayer.h"
#include "Classes/Rules/LinkedStage.h"
#include "Classes/Rules/StageOutcome.h"

#include <array>
#include <optional>

namespace eng {
class Label;
}
class SymbolSpriteUnit;

class GameLightCherryLayer : public GameMainLayer {
public:
    static constexpr float kReelHeight = 600 * 3 * 0.25f + 6; // 456: a cell is 152 points high
    // The jackpot layer's child with the four meter labels, and their tags.
    static constexpr int kMeterHolderTag = 106;
    static constexpr int kGrandTag = 102;
    static constexpr int kMajorTag = 103;
    static constexpr int kMinorTag = 104;
    static constexpr int kMiniTag = 105;
    static constexpr int kMiddleBarTag = 109; // the middle bar in its node, and the counter in its slot
    static constexpr int kPlateTag = 1234;    // the plate slot of "Special_1", the plate, its label
    // On LevelBgLayer: the stage intro and the win layer.
    static constexpr int kStageLayoutTag = 1023;
    static constexpr int kStageLayoutZ = 100;
    // On the stage overlay.
    static constexpr int kHeldSymbolTag = 200; // + reel x 3 + row
    static constexpr int kFullBoardTag = 100;
    static constexpr int kOverlayTag = 1; // the overlay in the stage parent

    static GameLightCherryLayer* create() { return eng::createAutoreleased<GameLightCherryLayer>(); }

    GameLightCherryLayer();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;

    // --- What it changes in the base machine ---------------------------------------------------
    void onButtonClicked(eng::Ref* sender) override;
    void processFreeSpin() override;
    void onAnimation() override;
    void resetWinIcons(int reel) override;
    Grid countRandomSpin() override;
    SpinOutcome drawSpin(std::int64_t betValue) override;
    void removeLines() override;
    void addReelEffect(int) override {}
    void removeReelEffect(int) override {}
    void showReelEffect() override {}
    void showItemBulingAnim(int reel) override;

    // --- Meters and plates -----------------------------------------------------------------------
    void updateJackpot(float dt);
    // A "Special_1" cell whose plate shows value x the bet (empty for 0).
    SymbolSpriteUnit* createBetSymbol(int value);
    void changeValueBetSymbol(SymbolSpriteUnit* cell, int value);
    eng::Node* createSpecialSymbolBg(int kind);
    eng::Node* createSpecialBorder(int side);

    // --- The special stage (GameLightCherryLayerStage.cpp) -----------------------------------------
    // Reads the result that has just landed; true while the stage runs (the result then pays nothing).
    bool checkJackpotState();
    void startSpecialStage(float dt);
    void nextSpecialStage(float dt);
    void beforeSpin(float dt);
    void rewardSpin(float dt);
    void updateRewardSpinNum();
    void drawSpecialBorder(float dt);
    void collectSpecialStage(float dt);
    void finishSpecialStage(float dt);
    void endSpecialStage(float dt);
    void showMiddleBar(float dt);
    void hideMiddleBar(float dt);

    // --- State, for tests --------------------------------------------------------------------------
    const LinkedStage& getStage() const { return stage_; }
    eng::Node* getStageOverlay() const;
    eng::Node* getMiddleBarNode() const { return middleBarNode_; }
    eng::Label* getMeterLabel(int tag) const;
    // What the collection has counted so far.
    std::int64_t getCollected() const { return collected_; }

protected:
    MachineRules machineRules(const std::string& theme) const override;

private:
    JackpotMeters metersNow() const;
    void setPlateValue(SymbolSpriteUnit* plate, int value) const;
    void drawReelBackground(eng::Node* overlay, int reel);
    void drawCellBorders(eng::Node* overlay, int reel, int row);
    void drawHeldSymbol(eng::Node* overlay, int reel, int row);
    void scheduleCollection(float delay);
    void collectCell(int cell, std::int64_t amount);
    void showFullBoardBonus(std::int64_t amount);

    std::array<eng::Label*, 4> meterLabels_{}; // Grand, Major, Minor, Mini
    eng::Node* jackpotLayer_ = nullptr;
    eng::Node* middleBarNode_ = nullptr;
    eng::Node* stageParent_ = nullptr;
    eng::Node* rewardCounter_ = nullptr; // in the middle bar
    LinkedStage stage_;
    std::optional<StageOutcome> stageOutcome_;   // the stage under way, as the rules decided it
    std::optional<JackpotMeters> stageJackpots_; // what the meters show from the stage's draw to its end
    std::size_t nextRewardGrid_ = 0;
    int shownRewardCount_ = 0; // what the counter last animated to; carried over between stages
    bool collecting_ = false;
    std::int64_t collected_ = 0;
};
