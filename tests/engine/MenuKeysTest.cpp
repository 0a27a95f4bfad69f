// A pop-up's keyboard: Escape presses its close button and Enter its confirm button, by the button's
// own handler; a button the player cannot see or press is not pressed either; and no key reaches the
// screen under the pop-up.

#include "engine/ui/MenuKeys.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/touch/EventDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using slot::test::EngineHarness;

namespace {

// Members are initialised in the order they are declared, so the harness must stay first: the
// scene comes from it, and the dispatcher is fetched once it is running.
class MenuKeysTest : public ::testing::Test {
protected:
    // Pressing a button records its name, which shows that the key went through the button's own
    // callback.
    MenuItem* button(const std::string& name, int tag) {
        MenuItem* item = MenuItem::create([this, name](Ref*) { pressed.push_back(name); });
        item->setTag(tag);
        return item;
    }

    EngineHarness harness;
    Scene* scene = harness.runScene();
    EventDispatcher& dispatcher = *Director::getInstance()->getEventDispatcher();
    std::vector<std::string> pressed;
};

TEST_F(MenuKeysTest, EscapeAndEnterPressTheShownButtonsAndNoKeyPassesThePopup) {
    Node* screen = Node::create();
    scene->addChild(screen, 0);
    auto* under = EventListenerKeyboard::create();
    // Stands for a screen with keys of its own: if a key got past the pop-up, "screen" would
    // appear in the list.
    under->onKeyPressed = [this](Key) {
        pressed.push_back("screen");
        return true;
    };
    dispatcher.addEventListenerWithSceneGraphPriority(under, screen);

    Node* popup = Node::create();
    scene->addChild(popup, 1);
    MenuItem* close = button("close", 1);
    MenuItem* watch = button("watch", 2);
    MenuItem* collect = button("collect", 3);
    popup->addChild(Menu::create({close, watch}));
    Node* collectPanel = Node::create(); // hidden until there is something to collect
    collectPanel->setVisible(false);
    collectPanel->addChild(Menu::create({collect}));
    popup->addChild(collectPanel);
    // The tags are in order of preference: Enter tries collect (3) first and falls back to watch
    // (2).
    MenuKeys::attach(*popup, MenuKeys::byTag(*popup, {1}), MenuKeys::byTag(*popup, {3, 2}));

    // The cases build on each other, as the changes are not undone: close stays disabled until the
    // fifth case enables it again, so that being hidden is then the sole reason it is not pressed.
    // Collect is hidden through its panel, so a button's ancestors count too.
    const struct {
        const char* what;
        std::function<void()> change;
        Key key;
        std::vector<std::string> pressed;
    } cases[] = {
        {"Escape", [] {}, Key::Escape, {"close"}},
        {"Enter: the hidden collect gives way to watch", [] {}, Key::Enter, {"watch"}},
        {"Enter once collect shows", [&] { collectPanel->setVisible(true); }, Key::Enter, {"collect"}},
        {"a disabled button", [&] { close->setEnabled(false); }, Key::Escape, {}},
        {"a hidden button", [&] { close->setEnabled(true), close->setVisible(false); }, Key::Escape, {}},
        {"another key", [] {}, Key::Space, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pressed.clear();
        c.change();
        // The key counts as handled even when no button was pressed, as with Space.
        EXPECT_TRUE(dispatcher.dispatchKey(c.key));
        EXPECT_EQ(pressed, c.pressed);
    }

    pressed.clear();
    // Removing the pop-up also ends its hold on the keys; nothing has to be detached by hand.
    popup->removeFromParent();
    dispatcher.dispatchKey(Key::Escape);
    EXPECT_EQ(pressed, std::vector<std::string>{"screen"}) << "the pop-up gone, the screen has the keys";
}

} // namespace
