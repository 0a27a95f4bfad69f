#pragma once
// OptionsLayer: the options pop-up. Switches background music and sound effects on and off (kept
// between runs, AudioSwitches), opens the store rating and the support e-mail on the host, and logs in
// to or out of Facebook. While a purchase is pending every button ignores the player, close included.
//
// "More settings" opens a further settings panel when the game has one (setMoreSettings); until then
// its button is hidden.
//
// Read from the layout "OptionsLayer" (drawn for 1370 x 768, shown at 0.83).

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

#include <functional>

namespace eng {
class Menu;
class MenuItemImage;
class Sprite;
} // namespace eng

class OptionsLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kCloseTag = 0;
    static constexpr int kMusicTag = 2;
    static constexpr int kSoundTag = 3;
    static constexpr int kRateTag = 4;
    static constexpr int kEmailTag = 5;
    static constexpr int kFacebookTag = 11;
    static constexpr int kMoreSettingsTag = 21;
    static constexpr float kScale = 0.83f;

    // Makes the further settings panel, or null; it is added over the options, to their parent.
    using PanelMaker = std::function<eng::Node*()>;
    static void setMoreSettings(PanelMaker maker);

    // Sets the pop-up open flag; null when the layout cannot be read. The caller adds it.
    static OptionsLayer* createLayer();

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    void buttonClick(eng::Ref* sender);
    void updateFB(eng::Ref* payload = nullptr);

    eng::Sprite* getMusicOffMark() const { return musicOff_; }
    eng::Sprite* getSoundOffMark() const { return soundOff_; }
    eng::MenuItemImage* getFacebookButton() const { return facebook_; }
    eng::Menu* getMenu() const { return menu_; }

private:
    void openMoreSettings();

    // In the layer's tree.
    eng::Menu* menu_ = nullptr;
    eng::Sprite* musicOff_ = nullptr;
    eng::Sprite* soundOff_ = nullptr;
    eng::MenuItemImage* facebook_ = nullptr;
    eng::Node* moreSettings_ = nullptr;
};
