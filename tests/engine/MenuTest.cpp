/*
 * Drives eng::Menu with simulated presses, moves, releases and cancels, then checks which item is
 * selected, whose callback ran and whether the touch was claimed. The fixture runs a scene and
 * keeps a list of senders that its helper's buttons append to, so activations are read from that
 * list. A Menu subclass adds a one-second timer to the touch overrides, and its gestures are
 * judged by the ordered names of the notifications they cause.
 */
#include "engine/ui/Menu.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextureCache.h"
#include "engine/touch/EventDispatcher.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using slot::test::EngineHarness;
using slot::test::NotificationSpy;

namespace {

// The machine screen's spin button, as its touch rules are written: a tap spins, a one-second hold
// switches auto-spin on and spins, a move over the button cancels the hold, a slide off still spins.
// It exists here to pin the menu behaviour that button is built on.
class HoldButton : public Menu {
public:
    static HoldButton* create(MenuItem* item) {
        return createAutoreleased<HoldButton>(std::vector<MenuItem*>{item});
    }

    // The hold flag and the touch are reset before the base menu decides, so nothing carries over
    // from the last touch. The timer starts only for a claimed touch, so timing() cannot run for a
    // press that missed the button.
    bool onTouchBegan(Touch* touch) override {
        holdFired_ = false;
        touch_ = touch;
        const bool claimed = Menu::onTouchBegan(touch);
        if (claimed) {
            scheduleOnce([this](float) { timing(); }, "hold", 1.0f);
        }
        return claimed;
    }
    void onTouchMoved(Touch* touch) override {
        touch_ = touch;
        // Once the hold has fired, timing() has already ended or cancelled the touch in the base
        // menu. Later moves must not select anything again.
        if (holdFired_) {
            return;
        }
        // Only a move that is over an item does anything here. Off the button both the selection
        // and the timer stay as they were, which is why lifting there still activates the selected
        // item.
        if (MenuItem* item = getItemForTouch(touch)) {
            if (getSelectedItem()) {
                getSelectedItem()->unselected();
            }
            setSelectedItem(item);
            unschedule("hold");
        }
    }
    void onTouchEnded(Touch* touch) override {
        // Without this return, lifting after a completed hold would post auto_spin_over and run
        // the item's callback a second time.
        if (holdFired_) {
            return;
        }
        // The timer is stopped first, or a lift at 0.9 seconds would leave it to fire after the
        // touch had ended. The post comes before the base call, so observers hear auto_spin_over
        // before whatever the item's callback posts.
        unschedule("hold");
        NotificationCenter::getInstance().postNotification("auto_spin_over");
        Menu::onTouchEnded(touch);
    }
    void onTouchCancelled(Touch*) override { unschedule("hold"); }

private:
    // Runs one second after a claimed press unless unscheduled. It compares the item under the
    // latest touch position with the selected one: a finger that slid off cancels without posting,
    // while one still on the button posts both names and then ends the touch in the base menu,
    // which activates the item before the finger lifts.
    void timing() {
        holdFired_ = true;
        if (getItemForTouch(touch_.get()) != getSelectedItem()) {
            Menu::onTouchCancelled(touch_.get()); // no auto-spin; the menu is ready for the next touch
            return;
        }
        NotificationCenter::getInstance().postNotification("auto_spin_star");
        NotificationCenter::getInstance().postNotification("star_auto_spin_generator");
        Menu::onTouchEnded(touch_.get());
    }

    // Holds a reference because the timer reads the touch later, outside the touch call that
    // delivered it.
    RefPtr<Touch> touch_;
    bool holdFired_ = false;
};

struct MenuTest : ::testing::Test {
    // Must stay above scene, whose initialiser calls runScene() on it; members are initialised in
    // declaration order.
    EngineHarness harness;
    Scene* scene = harness.runScene();
    std::vector<Ref*> senders;

    // A 100 x 60 button: white when normal, grey when pressed.
    MenuItemSprite* button(int tag) {
        auto* normalTexture = TextureCache::getInstance().addTexture("normal", 1, 1, {255, 255, 255, 255});
        auto* pressedTexture = TextureCache::getInstance().addTexture("pressed", 1, 1, {128, 128, 128, 255});
        Sprite* normal = Sprite::createWithTexture(normalTexture);
        Sprite* pressed = Sprite::createWithTexture(pressedTexture);
        // The textures are a single pixel, so both images are given the 100 x 60 size explicitly.
        normal->setContentSize({100, 60});
        pressed->setContentSize({100, 60});
        auto* item =
            MenuItemSprite::create(normal, pressed, [this](Ref* sender) { senders.push_back(sender); });
        item->setTag(tag);
        return item;
    }
};

} // namespace

TEST_F(MenuTest, ReleaseActivatesTheSelectedItemWithItselfAsSender) {
    MenuItemSprite* bet = button(1);
    MenuItemSprite* lobby = button(5);
    bet->setPosition(100, 100);
    lobby->setPosition(300, 100);
    Menu* menu = Menu::create({bet, lobby});
    scene->addChild(menu);

    harness.press({100, 100});
    EXPECT_EQ(menu->getState(), Menu::State::TrackingTouch);
    EXPECT_TRUE(bet->isSelected());
    EXPECT_TRUE(bet->getSelectedImage()->isVisible());
    EXPECT_FALSE(bet->getNormalImage()->isVisible());
    EXPECT_TRUE(senders.empty());
    harness.release({100, 100});
    EXPECT_EQ(senders, std::vector<Ref*>{bet});
    EXPECT_FALSE(bet->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);

    // Moving onto another item moves the selection; off every item nothing is selected.
    senders.clear();
    harness.press({100, 100});
    // Ten units off the lobby button's centre, well inside its height of 60.
    harness.move({300, 110});
    EXPECT_FALSE(bet->isSelected());
    EXPECT_TRUE(lobby->isSelected());
    harness.release({300, 110});
    EXPECT_EQ(senders, std::vector<Ref*>{lobby});
    harness.press({100, 100});
    harness.move({700, 500});
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    harness.release({700, 500});
    // The list was not cleared after the lobby release, so a count of one means that releasing off
    // the items added nothing.
    EXPECT_EQ(senders.size(), 1u);

    // Cancel unselects and activates nothing.
    harness.press({100, 100});
    harness.cancel();
    EXPECT_FALSE(bet->isSelected());
    EXPECT_EQ(menu->getState(), Menu::State::Waiting);
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(MenuTest, ClaimsOnlyWhenIdleShownEnabledAndOnAnEnabledItem) {
    MenuItemSprite* item = button(1);
    item->setPosition(200, 200);
    Node* holder = Node::create();
    Menu* menu = Menu::create({item});
    holder->addChild(menu);
    scene->addChild(holder);

    // Whatever the menu does not claim goes on to the listener below it.
    int below = 0;
    auto* floor = EventListenerTouchOneByOne::create();
    // Returning false means this listener never claims the touch; it just counts the ones that get
    // past the menu.
    floor->onTouchBegan = [&](Touch*) {
        ++below;
        return false;
    };
    Node* background = Node::create();
    // A z order of -1 puts the background behind the holder, so its listener is asked after the
    // menu.
    scene->addChild(background, -1);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(floor, background);

    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool claims;
    };
    const std::vector<Case> cases = {
        {"on the item", [] {}, true},
        {"beside the item", [] {}, false},
        {"hidden ancestor", [&] { holder->setVisible(false); }, false},
        {"menu disabled", [&] { menu->setEnabled(false); }, false},
        {"item disabled", [&] { item->setEnabled(false); }, false},
        {"item hidden", [&] { item->setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one tree, so each starts by undoing what an earlier one changed.
        // Otherwise the hidden holder would make the later cases pass for the wrong reason.
        holder->setVisible(true);
        menu->setEnabled(true);
        item->setEnabled(true);
        item->setVisible(true);
        c.arrange();
        below = 0;
        senders.clear();
        // The point is chosen by the case's name, so this text must match the table entry. At x =
        // 400 the tap is 200 from the item's centre, far beyond its half width of 50.
        const Vec2 point = std::string(c.name) == "beside the item" ? Vec2(400, 200) : Vec2(200, 200);
        harness.tap(point);
        EXPECT_EQ(senders.size(), c.claims ? 1u : 0u);
        EXPECT_EQ(below, c.claims ? 0 : 1);
    }
}

// A handler that closes the screen holding the menu (pop-ups do): the menu and item stay alive until
// the release has been handled.
TEST_F(MenuTest, HandlerMayRemoveItsOwnMenu) {
    Node* popup = Node::create();
    auto* close =
        MenuItemSprite::create(Sprite::create(), nullptr, [popup](Ref*) { popup->removeFromParent(); });
    // The item has no textured image, so its touch area is set by hand.
    close->setContentSize({50, 50});
    close->setPosition(100, 100);
    popup->addChild(Menu::create({close}));
    scene->addChild(popup);
    harness.tap({100, 100});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Runs a further frame after the removal, so that objects left to the autorelease pool are
    // freed within the test.
    harness.step();
}

// One gesture and the exact sequence of notification names it must produce, the item's own post
// included.
struct HoldButtonCase {
    const char* name;
    std::function<void(EngineHarness&, Vec2 centre)> gesture;
    std::vector<std::string> posts;
};

TEST_F(MenuTest, OverriddenTouchMembersGiveTheSpinButtonItsHoldAndSlideRules) {
    const std::vector<HoldButtonCase> cases = {
        {"hold still for one second, then lift",
         [](EngineHarness& h, Vec2 c) {
             h.press(c);
             // The timer fires during this second and makes all three posts; the release that
             // follows adds none.
             h.advance(1.0);
             h.release(c);
         },
         {"auto_spin_star", "star_auto_spin_generator", "touch_spin_btn"}},
        {"hold 0.9 seconds and lift",
         [](EngineHarness& h, Vec2 c) {
             h.press(c);
             h.advance(0.9);
             h.release(c);
         },
         {"auto_spin_over", "touch_spin_btn"}},
        {"move within the button, keep holding, lift",
         [](EngineHarness& h, Vec2 c) {
             h.press(c);
             // The offset (5, 3) is still inside the 120 x 120 button, so this move unschedules
             // the hold and the 1.5 seconds that follow pass without auto-spin.
             h.move(c + Vec2(5, 3));
             h.advance(1.5);
             h.release(c + Vec2(5, 3));
         },
         {"auto_spin_over", "touch_spin_btn"}},
        {"slide off the button and lift within the second",
         [](EngineHarness& h, Vec2 c) {
             h.press(c);
             // An offset of 300 is past the button's half width of 60, so the timer keeps running,
             // but the lift at 0.3 seconds stops it.
             h.move(c + Vec2(300, 0));
             h.advance(0.3);
             h.release(c + Vec2(300, 0));
         },
         {"auto_spin_over", "touch_spin_btn"}},
        {"slide off and hold past the second: no auto-spin, the touch still ends",
         [](EngineHarness& h, Vec2 c) {
             h.press(c);
             h.move(c + Vec2(300, 0));
             // The timer fires at one second, finds no item under the finger and cancels the
             // touch, so the later release is ignored and nothing is posted.
             h.advance(1.2);
             h.release(c + Vec2(300, 0));
         },
         {}},
    };
    for (const HoldButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback posts a name of its own, so activation shows up in the same ordered list as
        // the button's posts.
        auto* spin = MenuItemSprite::create(Sprite::create(), nullptr, [](Ref*) {
            NotificationCenter::getInstance().postNotification("touch_spin_btn");
        });
        spin->setContentSize({120, 120});
        spin->setPosition(1000, 60);
        HoldButton* menu = HoldButton::create(spin);
        scene->addChild(menu);
        NotificationSpy spy;
        c.gesture(harness, harness.centreOf(spin));
        EXPECT_EQ(spy.names(), c.posts);
        EXPECT_EQ(menu->getState(), Menu::State::Waiting);
        // The next touch is accepted whatever the last one did.
        spy.clear();
        harness.tap(harness.centreOf(spin));
        EXPECT_EQ(spy.names(), (std::vector<std::string>{"auto_spin_over", "touch_spin_btn"}));
        // The next case puts its button at the same position, so this one has to be gone by then.
        menu->removeFromParent();
    }
}
