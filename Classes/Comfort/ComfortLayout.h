#pragma once
// ComfortLayout: applies the layout settings of ComfortSettings to the screen it watches, when it
// enters the screen and again on every "comfort_changed": the amount labels it is given grow by
// kLargerScale with larger amounts, and the nodes given as mirrored stand at their mirror image across
// the width of their parent's space with the left-handed layout (the bet buttons keep their order).
//
// It is an empty node added to the screen (forMachineScreen, forLobbyBar). It keeps the watched nodes'
// original scale and place, so switching a setting back restores them exactly; the watched nodes must
// live at least as long as it (they are its siblings or their children).

#include "engine/core/Node.h"

#include <vector>

namespace eng {
class Label;
}

class LevelBgLayer;

class ComfortLayout : public eng::Node {
public:
    static constexpr float kLargerScale = 1.3f;

    static ComfortLayout* create() { return eng::createAutoreleased<ComfortLayout>(); }
    // The machine screen: the bars' amounts; the spin button, the auto-spin control and the bottom
    // bar's controls mirrored.
    static void forMachineScreen(LevelBgLayer& screen);
    // The lobby bar's coin and gem amounts.
    static void forLobbyBar(eng::Node& bar, eng::Label* coins, eng::Label* gems);

    void onEnter() override;
    void onExit() override;

    void watchAmount(eng::Node* label);
    // `node` mirrors across `width` points of its parent's space: its box, or with `aboutItsPosition`
    // its position (a node drawn centred on its position, whatever its box).
    void watchMirrored(eng::Node* node, float width, bool aboutItsPosition = false);
    // Two buttons of one size that take each other's mirrored place, so that their order reads the
    // same on both sides (bet down stays left of the bet, bet up right of it).
    void watchSwapped(eng::Node* first, eng::Node* second, float width);
    // Applies the stored settings now.
    void apply();

private:
    struct Amount {
        eng::Node* node;
        float scaleX, scaleY;
    };
    struct Mirrored {
        eng::Node* node;
        float width;
        float x;         // where it stands in the right-handed layout
        float mirrorOfX; // the place it takes the mirror image of
        bool aboutItsPosition;
    };
    void onChanged(eng::Ref* payload);

    std::vector<Amount> amounts_;
    std::vector<Mirrored> mirrored_;
};
