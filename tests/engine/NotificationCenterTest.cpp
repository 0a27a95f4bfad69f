/*
 * Checks how the shared notification center delivers posts: the order of observers, the payload,
 * changes made while a post is under way, and the lifetime of targets. Handlers append to a list
 * of calls in the fixture, and the tests compare that list with the exact expected sequence. The
 * last test checks the spy that other tests use to record posts.
 */
#include "engine/core/NotificationCenter.h"
#include "engine/core/Integer.h"
#include "engine/core/Node.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using slot::test::EngineHarness;
using slot::test::NotificationSpy;

namespace {

struct NotificationCenterTest : ::testing::Test {
    EngineHarness harness;
    NotificationCenter& center = NotificationCenter::getInstance();
    std::vector<std::string> calls;
    // Owning references keep the observer nodes alive to the end of the test, because a node that
    // is destroyed loses its registrations.
    std::vector<RefPtr<Node>> observers;

    Node* observer() {
        observers.emplace_back(Node::create());
        return observers.back().get();
    }
};

} // namespace

TEST_F(NotificationCenterTest, CallsObserversOfTheNameInRegistrationOrderWithThePayload) {
    Node* a = observer();
    Node* b = observer();
    // This handler copes with a null payload, since the second post below carries none. The two
    // posts therefore log "b:1" and then "b".
    center.addObserver(b, "stop_spin", [&](Ref* p) {
        calls.push_back(p ? "b:" + std::to_string(dynamic_cast<Integer*>(p)->getValue()) : "b");
    });
    center.addObserver(a, "stop_spin", [&](Ref*) { calls.push_back("a"); });
    center.addObserver(a, "close_popup", [&](Ref*) { calls.push_back("a:close"); });
    // A target can register once per name. The second attempt returns false and the first handler
    // stays, so "b again" never appears in the calls.
    EXPECT_FALSE(center.addObserver(b, "stop_spin", [&](Ref*) { calls.push_back("b again"); }));

    center.postNotification("stop_spin", Integer::create(1));
    center.postNotification("stop_spin");
    // Node b comes first because it registered first, although a was created earlier.
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1", "a", "b", "a"}));

    center.removeObserver(b, "stop_spin");
    calls.clear();
    center.postNotification("stop_spin");
    center.postNotification("nobody_listens");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

// During a post: an observer removed before its turn is skipped, one added waits for the next post,
// nobody runs twice, and nested posts see the same rules.
TEST_F(NotificationCenterTest, ObserversChangingDuringAPostNeitherCrashNorSkipNorRepeat) {
    Node* first = observer();
    Node* second = observer();
    Node* third = observer();
    Node* late = observer();
    center.addObserver(first, "auto_spin_over", [&](Ref*) {
        calls.push_back("first");
        // The second observer has not had its turn yet, so its original handler must not run in
        // this post. Registering it again below counts as a new arrival at the end of the list.
        center.removeObserver(second, "auto_spin_over");
        center.removeObserver(first, "auto_spin_over"); // itself, while running
        center.addObserver(late, "auto_spin_over", [&](Ref*) { calls.push_back("late"); });
        center.addObserver(second, "auto_spin_over", [&](Ref*) { calls.push_back("second again"); });
        center.postNotification("over_auto_spin_generator");
    });
    center.addObserver(second, "auto_spin_over", [&](Ref*) { calls.push_back("second"); });
    center.addObserver(third, "auto_spin_over", [&](Ref*) { calls.push_back("third"); });
    center.addObserver(third, "over_auto_spin_generator", [&](Ref*) { calls.push_back("third nested"); });

    center.postNotification("auto_spin_over");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third nested", "third"}));
    calls.clear();
    center.postNotification("auto_spin_over");
    // The first post left third in place and appended late, then second with its new handler. The
    // first observer removed itself, so nothing is changed during this post.
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late", "second again"}));
}

// A handler that closes its own screen: the target stays alive until the handler returns; a node
// destroyed while still registered is forgotten.
TEST_F(NotificationCenterTest, TargetsLiveThroughTheirHandlerAndAreForgottenWhenDestroyed) {
    Node* parent = observer();
    // The popup is not stored in the fixture's list, so after its removal only the frame's pool
    // keeps it alive.
    Node* popup = Node::create();
    parent->addChild(popup);
    popup->setName("popup");
    center.addObserver(popup, "close_popup", [&, popup](Ref*) {
        popup->removeFromParent();
        calls.push_back(popup->getName()); // still alive here (ASan would say otherwise)
    });
    center.postNotification("close_popup");
    EXPECT_EQ(calls, std::vector<std::string>{"popup"});
    harness.step(); // the last reference (the frame's pool) goes; the node unregisters as it is freed
    EXPECT_EQ(center.getObserverCount(), 0u);

    Node* screen = observer();
    center.addObserver(screen, "a", [](Ref*) {});
    center.addObserver(screen, "b", [](Ref*) {});
    // The result is the number of registrations dropped, here one for "a" and one for "b".
    EXPECT_EQ(center.removeAllObservers(screen), 2);
    EXPECT_FALSE(center.isObserving(screen, "a"));
}

TEST_F(NotificationCenterTest, SpyRecordsPostsInTheOrderTheyWereMade) {
    Node* relay = observer();
    center.addObserver(relay, "auto_spin_over",
                       [&](Ref*) { center.postNotification("over_auto_spin_generator"); });
    NotificationSpy spy;
    center.postNotification("stop_spin", Integer::create(1));
    center.postNotification("auto_spin_over");
    // The nested post is made while auto_spin_over is being delivered, yet it is listed after it:
    // the spy keeps the order in which posts were made.
    EXPECT_EQ(spy.names(),
              (std::vector<std::string>{"stop_spin", "auto_spin_over", "over_auto_spin_generator"}));
    EXPECT_EQ(spy.posts()[0].integer(), 1);
    // A post without a payload gives no integer at all, which differs from a payload of zero.
    EXPECT_EQ(spy.posts()[1].integer(), std::nullopt);
}
