/*
 * Shows a machine's pay table as a pop-up with pages to turn. createLayer raises the shared pop-up
 * flag and reads the layout named after the theme; bindMember collects the menu and pages,
 * menuHandler ties buttons to onPressBtn, and onLayoutLoaded shows the first page. A button's tag
 * is either the close tag or the step to add to the page index. The flag is lowered again on a
 * failed load, by close or by onExit.
 */
#include "Classes/PayTable/PayTableLayer.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Game/BindNode.h"
#include "Classes/Platform/AudioManager.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"
#include "engine/nodes/Label.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuKeys.h"

#include <string>

namespace {

constexpr char kLayoutClass[] = "PayTableLayer";
constexpr char kLayoutPrefix[] = "PayTableLayer";
constexpr char kClickSound[] = "sound_slots_click";
constexpr char kRichbaby[] = "Richbaby";
constexpr int kRichbabyRulePage = 2; // "node3"
// The menu drops by a tenth of the visible height.
constexpr float kMenuDrop = -0.2f * 0.5f;

} // namespace

PayTableLayer* PayTableLayer::createLayer(eng::Node* owner, const char* theme) {
    (void)owner;
    DataCenter& record = *DataCenter::shared();
    record.popupOpen = true;
    eng::LayoutLoaderLibrary loaders;
    loaders.registerClass<PayTableLayer>(kLayoutClass);
    auto* layer = dynamic_cast<PayTableLayer*>(
        eng::LayoutReader(std::move(loaders)).read(std::string(kLayoutPrefix) + theme));
    if (!layer) {
        // Nothing will be shown to close, so nothing may stay locked.
        record.popupOpen = false;
        return nullptr;
    }
    // From here the layer answers for the pop-up flag, and onExit lowers it if close was not
    // called.
    layer->popupSet_ = true;
    layer->setTheme(theme);
    return layer;
}

void PayTableLayer::setTheme(const char* theme) {
    if (std::string_view(theme) != kRichbaby) {
        return;
    }
    eng::Node* page = getPage(kRichbabyRulePage);
    // If the page or its label is missing, the layout is left as it is.
    if (auto* label = page ? page->getChildByTag<eng::Label>(kRichbabyRuleTag) : nullptr) {
        label->setString(std::string(kRichbabyRules));
    }
}

bool PayTableLayer::bindMember(std::string_view name, eng::Node* node) {
    if (name == "menu") {
        return bindNode(node, menu_);
    }
    if (name == "page_layer") {
        pageLayer_ = node;
        return node != nullptr;
    }
    // "node1" to "node7".
    if (name.size() == 5 && name.substr(0, 4) == "node" && name[4] >= '1' && name[4] < '1' + kMaxPages) {
        // Names count from 1 and the array from 0: "node3" gives '3' - '1' = 2, the value of
        // kRichbabyRulePage.
        pages_[static_cast<std::size_t>(name[4] - '1')] = node;
        return node != nullptr;
    }
    return false;
}

eng::MenuItem::Callback PayTableLayer::menuHandler(std::string_view selector) {
    if (selector != "pressBtn") {
        return {};
    }
    return [this](eng::Ref* sender) { onPressBtn(sender); };
}

void PayTableLayer::onLayoutLoaded(eng::Node*) {
    currentPage_ = 0;
    pageCount_ = pageLayer_ ? static_cast<int>(pageLayer_->getChildrenCount()) : 0;
    if (pageLayer_) {
        for (eng::Node* page : pageLayer_->getChildren()) {
            page->setVisible(false);
        }
        if (pageCount_ > 0) {
            pageLayer_->getChildren().front()->setVisible(true);
        }
    }
    if (menu_) {
        const float visibleHeight = eng::Director::getInstance()->getVisibleSize().height;
        const eng::Vec2 at = menu_->getPosition();
        // kMenuDrop is negative: with 640 points visible it adds -0.1 x 640 = -64 to y.
        menu_->setPosition(at.x, at.y + kMenuDrop * visibleHeight);
    }
    setScale(kScale);
}

void PayTableLayer::onEnter() {
    Layer::onEnter();
    eng::MenuKeys::attach(*this, eng::MenuKeys::byTag(*this, {kCloseTag}), nullptr);
}

// Covers exits that bypass close, such as a change of scene. The popupSet_ test keeps a layer that
// has already given up the flag from lowering it for a pop-up opened since.
void PayTableLayer::onExit() {
    eng::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    if (popupSet_) {
        popupSet_ = false;
        DataCenter::shared()->popupOpen = false;
    }
    Layer::onExit();
}

eng::Node* PayTableLayer::getPage(int index) const {
    return index >= 0 && index < kMaxPages ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

void PayTableLayer::onPressBtn(eng::Ref* sender) {
    AudioManager::getInstance()->PlaySoundEffect(kClickSound);
    const auto* button = dynamic_cast<const eng::Node*>(sender);
    if (!button) {
        return;
    }
    const int step = button->getTag();
    if (step == kCloseTag) {
        close();
        return;
    }
    if (pageCount_ <= 0) {
        return;
    }
    // Running off either end wraps round: with 5 pages, a step of 1 from page 4 gives 5 and
    // returns to 0, and a step of -1 from page 0 goes to 4.
    currentPage_ += step;
    if (currentPage_ < 0) {
        currentPage_ = pageCount_ - 1;
    } else if (currentPage_ >= pageCount_) {
        currentPage_ = 0;
    }
    showCurrentPage();
}

void PayTableLayer::close() {
    // Cleared before the removal, so that onExit does not lower the flag a second time. The
    // removal comes last because it may destroy the layer.
    popupSet_ = false;
    DataCenter::shared()->popupOpen = false;
    removeFromParent();
}

void PayTableLayer::showCurrentPage() {
    // Hides the whole range first, so the page shown before need not be remembered.
    for (int i = 0; i < pageCount_; ++i) {
        if (eng::Node* page = getPage(i)) {
            page->setVisible(false);
        }
    }
    if (eng::Node* page = getPage(currentPage_)) {
        page->setVisible(true);
    }
}
