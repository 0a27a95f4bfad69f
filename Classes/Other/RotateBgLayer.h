#pragma once
// RotateBgLayer: the base of the celebration pop-ups over the reels (bonus announcement, five of a
// kind, free spins won, level-up, big win, total won). Each is a layer read from its own layout, with
// two light bursts ("spriteBurst1", "spriteBurst2") turning slowly, opposite ways, behind the content
// for the pop-up's whole life. A pop-up has no button: it shows for a fixed time and removes itself.
//
// A pop-up whose layout cannot be read is still made, bare (nothing shown): it keeps its timing, its
// sounds and what it does on closing, so no pay-out is lost and the pop-up open flag is still cleared.
// The layout's nodes belong to the pop-up; the members point into that tree (null when missing).

#include "engine/core/Layer.h"

namespace eng {
class Sprite;
}

class RotateBgLayer : public eng::Layer {
public:
    static constexpr float kBurst1Seconds = 15; // one turn of "spriteBurst1", anticlockwise
    static constexpr float kBurst2Seconds = 16; // one turn of "spriteBurst2", clockwise

    eng::Sprite* getBurst1() const { return burst1_; }
    eng::Sprite* getBurst2() const { return burst2_; }

protected:
    // Starts the bursts turning; subclasses call it first when their layout has loaded.
    void startBursts();

    eng::Sprite* burst1_ = nullptr;
    eng::Sprite* burst2_ = nullptr;
};
