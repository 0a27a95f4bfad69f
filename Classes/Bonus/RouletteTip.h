#pragma once
// RouletteTip: the bonus wheel screen's information pop-up (layout "RouletteTip"), which explains the
// wheel's prizes. It covers the screen and takes every touch until its close button (tag 1, handler
// "button") removes it. The pop-up open flag is set while it shows and goes back to what it was when
// it closes, so the bonus wheel over the machine keeps the machine's buttons locked. On a keyboard,
// Escape (or Enter) closes it as its close button would; it takes every key while it shows.

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/LayoutBindable.h"

namespace eng {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
} // namespace eng

class RouletteTip : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kCloseTag = 1;

    // Null when the layout cannot be read.
    static RouletteTip* createLayer();

    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    void buttonClicked(eng::Ref* sender);

private:
    void close();

    bool popupWasOpen_ = false;
    eng::RefPtr<eng::EventListenerTouchOneByOne> listener_;
    eng::RefPtr<eng::EventListenerKeyboard> keys_;
};
