#pragma once
// RichbabyChoiceLayer: the pick before Richbaby's free spins. The player touches the boy
// ("touch_node_1") or the girl ("touch_node_2"); the first touch on either picks, plays the layout's
// "hide" and, when it ends, posts "select_baby" with the pick (BabyVote codes), clears the pop-up open
// flag and removes the layer. Touches before a pick that miss both babies are left to the screen under
// it; every touch after the pick is refused.
//
// The root of the layout "RichbabyChoiceLayer" (class "choice_layer"); the members point into its tree.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

namespace eng {
class Sprite;
class Touch;
} // namespace eng

class RichbabyChoiceLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr char kLayout[] = "RichbabyChoiceLayer";
    static constexpr char kClassName[] = "choice_layer";
    static constexpr float kScale = 0.6f;

    // Sets the pop-up open flag and reads the layout: its root, or null (the flag cleared again) when the
    // layout cannot be read.
    static RichbabyChoiceLayer* createLayer();
    static RichbabyChoiceLayer* create() { return eng::createAutoreleased<RichbabyChoiceLayer>(); }

    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    // The pick: BabyVote::kNoPick until a baby has been touched.
    int getPick() const { return pick_; }
    eng::Sprite* getBoy() const { return boy_; }
    eng::Sprite* getGirl() const { return girl_; }

    // The closing animation has ended: the pick is posted and the layer goes.
    void hide();

private:
    bool onTouchBegan(eng::Touch* touch);

    eng::Sprite* boy_ = nullptr;
    eng::Sprite* girl_ = nullptr;
    int pick_ = -1;
};
