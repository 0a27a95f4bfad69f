#pragma once
// UnlockCharacterLayer: offers a downloaded machine whose level the player has not reached for gems.
// Confirming spends the gems and unlocks it for good; with too few gems it opens the store on its gem
// panel instead (which then covers the lobby, so the pop-up open flag stays set until the store closes).
//
// Read from the layout "UnlockCharacterLayer" (drawn for 1370 x 768, scaled to cover the screen).

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

namespace eng {
class Label;
} // namespace eng

class UnlockCharacterLayer : public eng::Layer, public eng::LayoutBindable {
public:
    // The depth the store opens at, over this pop-up's parent.
    static constexpr int kStoreZ = 100;
    // The layout's buttons.
    static constexpr int kOkTag = 1;
    static constexpr int kCloseTag = 2;

    // Sets the pop-up open flag and shows `theme`'s level and price; null when the layout cannot be
    // read. The caller adds it to `parent`.
    static UnlockCharacterLayer* create(eng::Node* parent, int theme);

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;

    void setTheme(int theme);
    int getTheme() const { return theme_; }
    void buttonCloseClick(eng::Ref* sender);
    void buttonOkClick(eng::Ref* sender);

private:
    int theme_ = 0;
    // In the layer's tree.
    eng::Label* level1_ = nullptr;
    eng::Label* level2_ = nullptr;
    eng::Label* gems_ = nullptr;
};
