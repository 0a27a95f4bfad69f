#pragma once
// SpinHistoryLayer: the pop-up that lists the player's latest spins, read from the wallet's journal
// when it opens: up to kSpinsShown, newest first, kRowsPerPage to a page. A row shows the local time
// ("MM-DD HH:MM"), the machine, the bet ("free" for a free spin), the win and what the spin set off
// ("-" for nothing); "No spins yet" stands in for an empty journal. Previous and next buttons page
// through the list; the close button (or Escape) removes the pop-up.
//
// It opens over the machine screen or the lobby and takes the whole visible area: a dimmed backdrop
// swallows every touch meant for the screen under it, and its keyboard listener takes the keys (Space
// must not spin under it). DataCenter::popupOpen is set while it is open and cleared when it leaves
// the screen, however it leaves.

#include "Classes/Data/JournalEntry.h"
#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class MenuItem;
} // namespace eng

class SpinHistoryLayer : public eng::Layer {
public:
    static constexpr int kSpinsShown = 100;
    static constexpr int kRowsPerPage = 10;
    static constexpr int kColumns = 5; // time, machine, bet, win, set off

    static SpinHistoryLayer* create() { return eng::createAutoreleased<SpinHistoryLayer>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The texts of row `row` (0 at the top) of the page shown, one per column; empty past the last spin.
    std::vector<std::string> getRowTexts(int row) const;
    bool isEmptyNoteShown() const;
    std::string getPageText() const;
    eng::MenuItem* getPreviousButton() const { return previousButton_; }
    eng::MenuItem* getNextButton() const { return nextButton_; }
    eng::MenuItem* getCloseButton() const { return closeButton_; }

private:
    // Pages are counted from 0; an empty history has one page, with no rows.
    int getPageCount() const;
    void showPage(int page);
    void close();
    void buildPanel();
    void buildHeadings();
    void buildRows();
    void buildButtons();
    eng::MenuItem* addButton(const char* up, const char* down, const std::string& caption, float scale,
                             void (SpinHistoryLayer::*action)());
    void showPrevious() { showPage(page_ - 1); }
    void showNext() { showPage(page_ + 1); }

    std::vector<JournalEntry> spins_;
    int page_ = 0;
    bool popupSet_ = false;
    // The panel's rectangle in the layer, and the left edge of each column within it.
    eng::Rect panel_;
    float columnLeft_[kColumns + 1] = {};
    // Children of the layer (owned through the tree).
    eng::Node* stripes_ = nullptr;                // the rows' backgrounds, hidden while there are none
    std::vector<std::vector<eng::Label*>> cells_; // [row][column]
    eng::Label* emptyNote_ = nullptr;
    eng::Label* pageLabel_ = nullptr;
    eng::MenuItem* previousButton_ = nullptr;
    eng::MenuItem* nextButton_ = nullptr;
    eng::MenuItem* closeButton_ = nullptr;
};
