/*
 * Loads the pop-up from its layout and ties its time on screen to a touch listener, a keyboard
 * listener and the player record's popupOpen flag. Creation saves the flag and sets it, entering
 * the screen registers both listeners, and leaving removes them. The close button and the keyboard
 * meet in close(), which puts the saved flag back and removes the layer.
 */
#include "Classes/Bonus/RouletteTip.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/touch/EventDispatcher.h"

#include <algorithm>

RouletteTip* RouletteTip::createLayer() {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerLoader("RouletteTip", [] { return eng::createAutoreleased<RouletteTip>(); });
    auto* tip = dynamic_cast<RouletteTip*>(eng::LayoutReader(std::move(loaders)).read("RouletteTip"));
    if (tip) {
        // Reached only after a successful read, so a failed load leaves the flag alone. The old
        // value is saved before it is overwritten because close() restores it.
        DataCenter& record = *DataCenter::shared();
        tip->popupWasOpen_ = record.popupOpen;
        record.popupOpen = true;
    }
    return tip;
}

eng::MenuItem::Callback RouletteTip::menuHandler(std::string_view selector) {
    if (selector != "button") {
        return {};
    }
    return [this](eng::Ref* sender) { buttonClicked(sender); };
}

// The artwork is drawn for 1370 x 768: scaled about its middle to cover the screen.
void RouletteTip::onLayoutLoaded(eng::Node*) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setAnchorPoint({0.5f, 0.5f});
    setPosition(visible.width / 2, visible.height / 2);
    // The larger ratio leaves no edge bare: at 1024 x 768 the ratios are about 0.75 and 1, so the
    // scale is 1 and the artwork overhangs by 173 on each side.
    setScale(std::max(visible.width / 1370, visible.height / 768));
}

void RouletteTip::onEnter() {
    Layer::onEnter();
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [](eng::Touch*) { return true; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener_.get(), this);
    keys_ = eng::EventListenerKeyboard::create();
    keys_->onKeyPressed = [this](eng::Key key) {
        if (key == eng::Key::Escape || key == eng::Key::Enter) {
            close();
        }
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys_.get(),
                                                                                               this);
}

void RouletteTip::onExit() {
    // Both listeners go before the base class's exit; onEnter creates new ones if the layer is
    // entered again.
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(keys_.get());
    listener_ = nullptr;
    keys_ = nullptr;
    Layer::onExit();
}

void RouletteTip::buttonClicked(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    if (button && button->getTag() == kCloseTag) {
        close();
    }
}

void RouletteTip::close() {
    AudioManager::getInstance()->PlaySoundEffect("sound_slots_click");
    // Restored before the removal, which may drop the last reference to this layer, so no member
    // is read after it.
    DataCenter::shared()->popupOpen = popupWasOpen_;
    removeFromParent();
}
