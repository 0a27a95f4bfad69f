#pragma once
// PayTableLayer: a machine's help pop-up, read from the theme's layout "PayTableLayer<theme>" (root class
// "PayTableLayer"). The layout draws the pages (node1 to node7, the children of "page_layer" in order);
// this class shows one page at a time, turns them with the menu's buttons and closes. A button's tag is
// what it does: 0 closes, any other value moves the page by that step, wrapping round at both ends.
//
// For Richbaby it writes the pick feature's rule text into the text label tagged kRichbabyRuleTag on
// the third page; every other theme keeps its layout's own texts.
//
// On a keyboard, Escape closes it as the close button does (and no key reaches the machine under it).
//
// The pop-up open flag of the player record is set for the pop-up's whole life: while it is set the
// machine's buttons and the spin button ignore presses. It is cleared when the close button removes
// the pop-up, and also if the pop-up leaves the screen any other way (the screen under it changing),
// so the machine is never left locked.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

#include <array>
#include <string_view>

namespace eng {
class Menu;
}

class PayTableLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kMaxPages = 7;
    static constexpr int kRichbabyRuleTag = 301;
    static constexpr float kScale = 0.76f;
    static constexpr int kCloseTag = 0;
    // The text, four lines, with one blank after the last word.
    static constexpr std::string_view kRichbabyRules =
        "In Free spins, pick which one you think can get more treasure--baby girl or\n"
        "baby boy. It will turn to a big WILD symbol fixed on the last reel. Baby girl\n"
        "and baby boy will throw treasure into the treasure bowl. If the lucky baby\n"
        "you select gets more treasure, you will get double winnings. ";

    // Sets the pop-up open flag and reads the layout of `theme`; the caller adds the pop-up where it
    // wants it. `owner` is not used. Null, with the flag left clear, when the layout cannot be read.
    static PayTableLayer* createLayer(eng::Node* owner, const char* theme);
    // The bare layer the layout reader makes for the layout's root.
    static PayTableLayer* create() { return eng::createAutoreleased<PayTableLayer>(); }
    void setTheme(const char* theme);

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    int getCurrentPage() const { return currentPage_; }
    int getPageCount() const { return pageCount_; }
    // Page `index` (0-based) as bound from the layout, or null.
    eng::Node* getPage(int index) const;
    eng::Menu* getMenu() const { return menu_; }

private:
    void onPressBtn(eng::Ref* sender);
    void close();
    void showCurrentPage();

    eng::Menu* menu_ = nullptr;
    eng::Node* pageLayer_ = nullptr;
    std::array<eng::Node*, kMaxPages> pages_{};
    int currentPage_ = 0;
    int pageCount_ = 0;
    bool popupSet_ = false;
};
