#pragma once
// BonusRouletteChooseAni: the highlight the daily wheel shows on its winning segment once it stops,
// read from the layout "BonusRouletteChoose" (class "roulette_choose_layer"). It binds nothing and plays
// its "Default Timeline" once.

#include "engine/core/Node.h"

class BonusRouletteChooseAni : public eng::Node {
public:
    static constexpr char kLayout[] = "BonusRouletteChoose";
    static constexpr char kLayoutClass[] = "roulette_choose_layer";

    // Null when the layout cannot be read.
    static BonusRouletteChooseAni* create();
    void playDefaultTimeline();
};
