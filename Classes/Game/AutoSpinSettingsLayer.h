#pragma once
// AutoSpinSettingsLayer: the pop-up where the player chooses how auto-spin runs (AutoSpinChoice): the
// number of spins, whether a feature ends it, the single win and the loss that end it (in bets, with
// what that is in coins at the current bet). A choice is kept as soon as it is tapped; START closes the
// pop-up and starts auto-spin as the hold on the spin button does, Enter presses it; the close button
// (or Escape) closes it and keeps the choice for the next hold.
//
// It is opened by the small control beside the spin button (addOpener), only while the reels stand
// still and no free spins or auto-spin run.

#include "Classes/Comfort/PopupPanel.h"
#include "Classes/Game/AutoSpinChoice.h"

#include <cstdint>
#include <vector>

class AutoSpinSettingsLayer : public PopupPanel {
public:
    static constexpr int kOpenerTag = 1002; // on LevelBgLayer, beside the spin button

    static AutoSpinSettingsLayer* create() { return eng::createAutoreleased<AutoSpinSettingsLayer>(); }
    // Adds the control that opens the pop-up to `parent` (LevelBgLayer), beside `spinButton`.
    static void addOpener(eng::Node* parent, const eng::Node* spinButton);
    // Whether the machine is free for the choices now: no pop-up, reels still, no free spins or
    // auto-spin under way.
    static bool canOpen();

    bool init() override;

    const AutoSpinChoice& getChoice() const { return choice_; }
    // The choice pills of row `row` (0 spins, 1 features, 2 win, 3 loss), in the order shown.
    const std::vector<eng::MenuItemSprite*>& getRow(int row) const { return rows_.at(row); }
    eng::MenuItem* getStartButton() const { return getConfirmButton(); }

private:
    static constexpr int kRows = 4;

    void addRow(int row, const std::string& caption, const std::vector<std::string>& options);
    void choose(int row, int option);
    int chosenOption(int row) const;
    void showChoice();
    void start();

    AutoSpinChoice choice_;
    std::int64_t bet_ = 0;
    std::vector<std::vector<eng::MenuItemSprite*>> rows_; // children of the panel's menu
    eng::Label* lossCoins_ = nullptr;
};
