/*
 * Shows the player's switches and passes button taps on to the audio manager, the host requests in
 * GameUI or a further panel. Loading binds the layout's nodes first, then onLayoutLoaded sets the
 * marks from the current switch values; after that buttonClick keeps switch, mark and saved
 * setting in step. The Facebook button is redrawn by updateFB, at loading and on each kUpdateFb
 * broadcast while the layer is entered.
 */
#include "Classes/Store/OptionsLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "Classes/Platform/AudioSwitches.h"
#include "Classes/Store/GameUI.h"
#include "Classes/Store/StorePopup.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuKeys.h"

namespace {

constexpr int kLoggedIn = 2;

// Held in a function-local static, so it is built on first use and a maker can be registered
// before any options layer exists. It is shared by all of them and empty until set.
OptionsLayer::PanelMaker& moreSettingsMaker() {
    static OptionsLayer::PanelMaker maker;
    return maker;
}

bool facebookLoggedIn() {
    return eng::UserDefault::shared().getInteger(storekey::kFbLogin, 0) == kLoggedIn;
}

// A node the layout did not bind is still null, and is skipped here.
void show(eng::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace

void OptionsLayer::setMoreSettings(PanelMaker maker) {
    moreSettingsMaker() = std::move(maker);
}

OptionsLayer* OptionsLayer::createLayer() {
    OptionsLayer* options = storepopup::read<OptionsLayer>("OptionsLayer", "options_layer");
    if (options) {
        // Set only once the layout was read: a failed read must not leave the game believing that
        // a pop-up is open.
        DataCenter::shared()->popupOpen = true;
    }
    return options;
}

bool OptionsLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "menu_sound_music") {
        return bindNode(node, menu_);
    }
    if (name == "spr_music_off") {
        return bindNode(node, musicOff_);
    }
    if (name == "spr_sound_off") {
        return bindNode(node, soundOff_);
    }
    if (name == "lab_version") {
        return true; // the layout's own text stays
    }
    if (name == "btn_fb") {
        return bindNode(node, facebook_);
    }
    if (name == "btn_more_settings") {
        moreSettings_ = node;
        return true;
    }
    return false;
}

eng::MenuItem::Callback OptionsLayer::menuHandler(std::string_view selector) {
    if (selector != "button") {
        return {};
    }
    return [this](eng::Ref* sender) { buttonClick(sender); };
}

void OptionsLayer::onLayoutLoaded(eng::Node*) {
    eng::MenuKeys::attach(*this, eng::MenuKeys::byTag(*this, {kCloseTag}), nullptr); // nothing to confirm
    storepopup::place(this, kScale);
    // The marks are "off" signs, so they show the opposite of the switch: music on hides
    // musicOff_.
    show(musicOff_, !AudioManager::isMusicOn);
    show(soundOff_, !AudioManager::isSoundOn);
    // Decided once per pop-up. A maker registered while the options are open does not bring the
    // button back until they are opened again.
    show(moreSettings_, static_cast<bool>(moreSettingsMaker()));
    updateFB();
}

void OptionsLayer::onEnter() {
    Layer::onEnter();
    eng::NotificationCenter::getInstance().addObserver(this, &OptionsLayer::updateFB, notify::kUpdateFb);
}

void OptionsLayer::onExit() {
    // The observers are tied to this object, so they go before it leaves the scene; onEnter adds
    // them again if it returns.
    eng::NotificationCenter::getInstance().removeAllObservers(this);
    Layer::onExit();
}

void OptionsLayer::buttonClick(eng::Ref* sender) {
    const auto* item = dynamic_cast<const eng::Node*>(sender);
    // The cast gives null for a null sender as well as for one that is not a node, so item is
    // valid below.
    if (!item || GameUI::isProcessing()) {
        return;
    }
    AudioManager& audio = *AudioManager::getInstance();
    audio.PlaySoundEffect("sound_slots_click");
    switch (item->getTag()) {
    case kCloseTag:
        storepopup::close(this);
        break;
    case kMusicTag:
        // Flipped first, since everything after it reads the new value: from on, a tap makes it
        // false, stops the music, shows the mark and saves "off".
        AudioManager::isMusicOn = !AudioManager::isMusicOn;
        if (AudioManager::isMusicOn) {
            audio.ResumeBackgroundMusic();
        } else {
            audio.StopBackgroundMusic();
        }
        show(musicOff_, !AudioManager::isMusicOn);
        AudioSwitches::save();
        break;
    case kSoundTag:
        AudioManager::isSoundOn = !AudioManager::isSoundOn;
        show(soundOff_, !AudioManager::isSoundOn);
        AudioSwitches::save();
        break;
    case kRateTag:
        GameUI::rateApp();
        break;
    case kEmailTag:
        GameUI::contactEmail();
        break;
    case kFacebookTag:
        if (facebookLoggedIn()) {
            GameUI::fbLogout();
        } else {
            GameUI::fbLogin();
        }
        break;
    case kMoreSettingsTag:
        openMoreSettings();
        break;
    default:
        break;
    }
}

void OptionsLayer::openMoreSettings() {
    const PanelMaker& maker = moreSettingsMaker();
    eng::Node* parent = getParent();
    // Checked before the maker runs, so no panel is made that would have no parent to hold it.
    if (!maker || !parent) {
        return;
    }
    if (eng::Node* panel = maker()) {
        // One above the options' own order, so it is drawn over them: options at 10 put the panel
        // at 11.
        parent->addChild(panel, getLocalZOrder() + 1);
    }
}

void OptionsLayer::updateFB(eng::Ref*) {
    if (!facebook_) {
        return;
    }
    const bool loggedIn = facebookLoggedIn();
    eng::Sprite* normal =
        eng::Sprite::createWithFrameOrFile(loggedIn ? "btn_fb_logout_up.png" : "btn_fb_connect_up.png");
    eng::Sprite* selected =
        eng::Sprite::createWithFrameOrFile(loggedIn ? "btn_fb_logout_down.png" : "btn_fb_connect_down.png");
    // Both images must load before either is replaced, so the button cannot show one state at rest
    // and the other when pressed.
    if (normal && selected) {
        facebook_->setNormalImage(normal);
        facebook_->setSelectedImage(selected);
    }
}
