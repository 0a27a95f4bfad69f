/*
 * Builds a bordered panel over a dimmed backdrop and runs its input, its entrance and its share of
 * the pop-up flag. A subclass calls initPanel() first, because the helpers that add pills, texts
 * and the close button put them into the panel and menu made there. Entering the scene adds the
 * touch and key listeners and starts the entrance; leaving it removes them and puts the flag back.
 * Keys end in the same button actions as taps.
 */
#include "Classes/Comfort/PopupPanel.h"

#include "Classes/Comfort/ComfortSettings.h"
#include "Classes/Data/DataCenter.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Sprite.h"
#include "engine/nodes/Label.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace {

constexpr const char* kClickSound = "sound_slots_click";
constexpr eng::Color4B kBackdrop{0, 0, 0, 170};
constexpr eng::Color4B kBorder{255, 196, 0, 255};
constexpr eng::Color4B kBody{22, 26, 64, 255};
constexpr float kBorderWidth = 4;
constexpr float kScreenMargin = 16;
constexpr float kTitleDrop = 40;
constexpr float kTitleScale = 0.7f;
constexpr float kCloseScale = 0.55f;
constexpr float kCaptionShare = 0.84f; // of a pill's width
constexpr float kBounceScale = 0.85f;  // where the bounce starts
constexpr float kBounceOver = 1.04f;

eng::Node* pillImage(const char* colour, bool pressed) {
    const std::string name = std::string("btn_") + colour + (pressed ? "_down.png" : "_up.png");
    if (eng::Sprite* art = eng::Sprite::createWithFrameOrFile(name)) {
        return art;
    }
    // Without its art a button is still a button the player can see and press.
    return eng::LayerColor::create(kBorder, 240, 84);
}

} // namespace

bool PopupPanel::initPanel(const std::string& title, eng::Size size) {
    if (!Layer::init()) {
        return false;
    }
    DataCenter& record = *DataCenter::shared();
    // Read before it is set, since onExit() gives this value back.
    flagBefore_ = record.popupOpen;
    record.popupOpen = true;
    popupSet_ = true;
    const eng::Director& director = *eng::Director::getInstance();
    const eng::Size screen = director.getVisibleSize();
    setContentSize(screen);
    setPosition(director.getVisibleOrigin());
    addChild(eng::LayerColor::create(kBackdrop, screen.width, screen.height));

    panel_ = eng::Node::create();
    panel_->setContentSize(size);
    panel_->setAnchorPoint({0.5f, 0.5f});
    panel_->setPosition(screen.width / 2, screen.height / 2);
    // The scale never goes above 1. A 700-wide panel on a screen 600 wide gets (600 - 32) / 700,
    // about 0.81, if its height leaves it that much room.
    const float fit = std::min({1.0f, (screen.width - 2 * kScreenMargin) / size.width,
                                (screen.height - 2 * kScreenMargin) / size.height});
    panel_->setScale(fit);
    addChild(panel_);
    auto* border =
        eng::LayerColor::create(kBorder, size.width + 2 * kBorderWidth, size.height + 2 * kBorderWidth);
    // Added before the body and larger by kBorderWidth on each side, so just a frame of it shows
    // around the body.
    border->setPosition(-kBorderWidth, -kBorderWidth);
    panel_->addChild(border);
    panel_->addChild(eng::LayerColor::create(kBody, size.width, size.height));
    if (eng::Label* heading = eng::Label::createWithBMFont(kTitleFont, title)) {
        heading->setPosition(size.width / 2, size.height - kTitleDrop);
        heading->setScale(kTitleScale);
        panel_->addChild(heading, 1);
    }
    menu_ = eng::Menu::create();
    // With the menu at the panel's origin, the positions of buttons are panel coordinates, the
    // same as those of texts.
    menu_->setPosition(0, 0);
    panel_->addChild(menu_, 2);
    return true;
}

eng::Size PopupPanel::panelSize() const {
    return panel_->getContentSize();
}

void PopupPanel::onEnter() {
    Layer::onEnter();
    eng::EventDispatcher& dispatcher = *eng::Director::getInstance()->getEventDispatcher();
    auto* swallow = eng::EventListenerTouchOneByOne::create();
    swallow->setSwallowTouches(true);
    swallow->onTouchBegan = [](eng::Touch*) { return true; };
    dispatcher.addEventListenerWithSceneGraphPriority(swallow, this);
    auto* keys = eng::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](eng::Key key) {
        if (key == eng::Key::Escape) {
            press(closeButton_);
        } else if (key == eng::Key::Enter) {
            press(confirmButton_);
        }
        return true; // no key reaches the screen under the panel
    };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, this);
    popIn();
}

void PopupPanel::onExit() {
    // The key listener captures this panel, so it must not stay registered after the panel has
    // left.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    // Leaving with the screen under it (home, a scene change) must not leave that screen locked.
    if (popupSet_) {
        // Cleared along with the restore, so that a second exit cannot write the old flag over a
        // newer one.
        popupSet_ = false;
        DataCenter::shared()->popupOpen = flagBefore_;
    }
    Layer::onExit();
}

void PopupPanel::popIn() {
    if (ComfortSettings::isMotionReduced()) {
        panel_->setOpacity(0);
        panel_->runAction(eng::FadeTo::create(kPopSeconds, 255));
        return;
    }
    // The scale that fits the panel to the screen is where the bounce must end. From 0.8 it starts
    // at 0.68, grows to 0.832 in 0.15 seconds and settles at 0.8 in another 0.1.
    const float scale = panel_->getScale();
    panel_->setScale(scale * kBounceScale);
    panel_->runAction(eng::Sequence::create({
        eng::EaseOut::create(eng::ScaleTo::create(kPopSeconds * 0.6f, scale * kBounceOver), 2),
        eng::EaseInOut::create(eng::ScaleTo::create(kPopSeconds * 0.4f, scale), 2),
    }));
}

void PopupPanel::close() {
    removeFromParent();
}

// A panel without such a button passes null, and the key then does nothing; a hidden or disabled
// button is not activated either.
void PopupPanel::press(eng::MenuItem* button) {
    if (button && button->isVisible() && button->isEnabled()) {
        button->activate();
    }
}

eng::MenuItemSprite* PopupPanel::addPill(const std::string& caption, const char* colour, eng::Vec2 at,
                                         float scale, std::function<void()> action) {
    auto* pill = eng::MenuItemSprite::create(pillImage(colour, false), pillImage(colour, true),
                                             [action = std::move(action)](eng::Ref*) {
                                                 // The click is played before the action, which may
                                                 // close the panel this pill belongs to.
                                                 AudioManager::getInstance()->PlaySoundEffect(kClickSound);
                                                 action();
                                             });
    pill->setAnchorPoint({0.5f, 0.5f});
    pill->setScale(scale);
    pill->setPosition(at);
    const eng::Size size = pill->getContentSize();
    if (eng::Label* label = eng::Label::createWithBMFont(kTextFont, caption)) {
        label->setPosition(size.width / 2, size.height / 2);
        // The caption at its own size whatever the pill's scale, or smaller when the pill is narrower.
        const float natural = label->getContentSize().width;
        const float room = size.width * scale * kCaptionShare;
        // Dividing by the pill's scale undoes it for the caption. On a pill 240 wide at 0.75 the
        // room is 151.2: a caption 120 wide gets 1.33 and shows at its own size, while one 200
        // wide gets 1.008 and shows at about 0.76 of it.
        label->setScale(std::min(natural, room) / natural / scale);
        label->setName("caption");
        pill->addChild(label, 1);
    }
    menu_->addChild(pill);
    return pill;
}

// The caption is a child of the pill, not of its images, so it stays when both images are
// replaced.
void PopupPanel::recolourPill(eng::MenuItemSprite& pill, const char* colour) {
    pill.setNormalImage(pillImage(colour, false));
    pill.setSelectedImage(pillImage(colour, true));
}

eng::MenuItem* PopupPanel::addCloseButton(std::function<void()> action) {
    auto* button = eng::MenuItemImage::create("btn_close_up.png", "btn_close_down.png",
                                              [action = std::move(action)](eng::Ref*) {
                                                  AudioManager::getInstance()->PlaySoundEffect(kClickSound);
                                                  action();
                                              });
    // Without a button closeButton_ stays null, so Escape does nothing, and callers must expect
    // null.
    if (!button) {
        return nullptr;
    }
    button->setName("panel_close");
    button->setAnchorPoint({0.5f, 0.5f});
    button->setScale(kCloseScale);
    // Half the width as drawn, which leaves 10 points between the button and the panel's right
    // edge. Art 100 wide has a half of 27.5, so on a 700-wide panel its centre is at 662.5.
    const float half = button->getContentSize().width * kCloseScale / 2;
    button->setPosition(panelSize().width - half - 10, panelSize().height - kTitleDrop);
    menu_->addChild(button);
    closeButton_ = button;
    return button;
}

// Texts lie above the panel's body and below the menu. The result is null when no label could be
// made from the font.
eng::Label* PopupPanel::addText(const std::string& text, eng::Vec2 at, eng::Vec2 anchor) {
    eng::Label* label = eng::Label::createWithBMFont(kTextFont, text);
    if (label) {
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        panel_->addChild(label, 1);
    }
    return label;
}
