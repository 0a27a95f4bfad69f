#pragma once
// RichbabyWinLayer: the end of a Richbaby series. It decides the series from the record's vote counts
// and the player's pick (BabyVote::decide), shows the winner's layout ("RichWinGirl" or "RichWinBoy")
// with its verdict under "first_node", sets the record's last feature win (twice the series' total when
// the player's baby won, the total otherwise) and shows it as the last win. 4.5 seconds later it
// clears the vote counts and removes itself. It pays nothing: the doubling was settled with the spin
// that ended the series, and the machine's win pop-up shows it.
//
// The root of the chosen layout (class "win_layer" in both); a layout that cannot be read gives a bare
// layer that still decides, shows the last win and goes.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

#include <cstdint>

namespace eng {
class Label;
}

class RichbabyWinLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr char kClassName[] = "win_layer";
    static constexpr char kGirlLayout[] = "RichWinGirl";
    static constexpr char kBoyLayout[] = "RichWinBoy";
    static constexpr float kScale = 0.65f;
    static constexpr float kShowSeconds = 4.5f;
    static constexpr char kWonText[] = "You win! Get your freespinbonus x 200%";
    static constexpr char kLostText[] = "Good luck next time!";

    // `baby`: the player's pick; `amount`: the series' total.
    static RichbabyWinLayer* createLayer(int baby, std::int64_t amount);
    static RichbabyWinLayer* create() { return eng::createAutoreleased<RichbabyWinLayer>(); }

    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;

    bool hasPlayerWon() const { return playerWon_; }
    std::int64_t getAmount() const { return amount_; }
    // The layout it was read from.
    const char* getLayoutName() const { return layout_; }
    eng::Label* getResultLabel() const { return resultLabel_; }

private:
    void updateUI();
    void scdDisappear(float dt);

    eng::Node* firstNode_ = nullptr;
    eng::Label* resultLabel_ = nullptr;
    const char* layout_ = kGirlLayout;
    bool playerWon_ = false;
    std::int64_t amount_ = 0;
};
