#pragma once
// RichbabyVoteCountLayer: the vote panel of Richbaby's free spins. "lblVote1" shows the boy's votes
// and "lblVote2" the girl's, both read from the player record when asked; the layout's "show" and
// "hide" bring the panel in and out. The machine keeps it for its whole life, hidden between series.
//
// The root of the layout "RichVoteCount" (class "RichVoteCount"); the labels point into its tree.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

namespace eng {
class Label;
}

class RichbabyVoteCountLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr char kLayout[] = "RichVoteCount";
    static constexpr char kClassName[] = "RichVoteCount";

    // The panel, or null when its layout cannot be read.
    static RichbabyVoteCountLayer* createLayer();
    static RichbabyVoteCountLayer* create() { return eng::createAutoreleased<RichbabyVoteCountLayer>(); }

    bool bindMember(std::string_view name, eng::Node* node) override;

    // The labels take the record's vote counts, and the panel plays "show".
    void showVoteNum();
    void hideVoteNum();
    void remove();

    eng::Label* getBoyLabel() const { return boyLabel_; }
    eng::Label* getGirlLabel() const { return girlLabel_; }

private:
    void play(const char* timeline);

    eng::Label* boyLabel_ = nullptr;
    eng::Label* girlLabel_ = nullptr;
};
