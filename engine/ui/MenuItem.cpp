/*
 * Implements the buttons: activate runs the call-back, and the sprite kinds show one picture for
 * the current state. Each change of picture, selection or enabled state ends in
 * updateImagesVisibility, which works out the visible node afresh from the flags and the three
 * slots.
 */
#include "engine/ui/MenuItem.h"

#include "engine/core/Log.h"
#include "engine/core/Sprite.h"

namespace eng {

bool MenuItem::init(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    // Tested again at release, because the item may have been disabled while it was pressed.
    if (enabled_ && callback_) {
        RefPtr<MenuItem> keep(this);
        Callback call = callback_; // the handler may replace the item's call-back
        call(this);
    }
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItem::init(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    // Only the normal picture is required; the other two may be null.
    return normal != nullptr;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (slot == image) {
        return;
    }
    if (slot) {
        removeChild(slot, true);
    }
    slot = image;
    if (image) {
        // With its anchor at (0, 0), the picture's corner sits on the item's origin and fills the
        // content size taken from the normal picture.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Clearing the normal picture keeps the last content size, and so the touch area.
    if (image) {
        setContentSize(image->getContentSize());
    }
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::selected() {
    // The base call sets the flag that updateImagesVisibility reads, so it has to come first.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_;
    // A disabled item ignores its selected flag: pressed and then disabled without a disabled
    // picture, it shows the normal one.
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normal_, selectedImage_, disabled_}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    Sprite* normalSprite = Sprite::createWithFrameOrFile(normal);
    // Checked before the item is built, so the init call below cannot return false.
    if (!normalSprite) {
        logf(LogLevel::Error, "menu", "%s: the button's picture is missing", normal.c_str());
        return nullptr;
    }
    Sprite* selectedSprite = selected.empty() ? nullptr : Sprite::createWithFrameOrFile(selected);
    Sprite* disabledSprite = disabled.empty() ? nullptr : Sprite::createWithFrameOrFile(disabled);
    auto* item = new MenuItemImage();
    item->init(normalSprite, selectedSprite, disabledSprite, std::move(callback));
    item->autorelease();
    return item;
}

} // namespace eng
