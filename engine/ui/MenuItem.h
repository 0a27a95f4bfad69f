#pragma once
// Menu items: the buttons a Menu routes touches to. An item calls its handler with itself as the sender
// when activated (a touch released on it); code tells buttons apart by the item's tag.
//
// MenuItemSprite shows one of three nodes: normal, selected (while pressed) and disabled; a missing
// selected or disabled node falls back to the normal one. Its content size is the normal node's.
// MenuItemImage builds those nodes from names: a sprite-frame name, or an image file when no frame of
// that name is loaded.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

#include <functional>
#include <string>

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = nullptr) {
        return createAutoreleased<MenuItem>(std::move(callback));
    }
    bool init(Callback callback);

    // Calls the handler (when enabled). The item is retained while the handler runs.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // The item's rectangle in its parent's space.
    Rect rect() const { return getBoundingBox(); }

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback) {
        return createAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
    }
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = nullptr) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    // Children of the item (the item owns them through the tree).
    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    // "" for no selected / disabled picture. Null (and a log line) when the normal picture is missing.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Callback callback = nullptr) {
        return create(normal, selected, "", std::move(callback));
    }
};

} // namespace eng
