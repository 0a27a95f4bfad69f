/*
 * Posts stop_spin with a boxed 1, with nothing, with a boxed 0 and with a plain node, and checks
 * what an observer reads back through notify::intValue. A spy sees the same posts, so the name and
 * number sent are checked as well as those received.
 */
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Data/NotificationNames.h"
#include "engine/core/Node.h"
#include "engine/core/NotificationCenter.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/NotificationSpy.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(NotificationPayloadTest, ObserversTellABoxedNumberFromNoPayload) {
    slot::test::EngineHarness harness;
    slot::test::NotificationSpy spy;
    eng::RefPtr<eng::Node> observer(eng::Node::create());
    std::vector<std::optional<int>> seen;
    eng::NotificationCenter::getInstance().addObserver(
        observer.get(), notify::kStopSpin,
        [&](eng::Ref* payload) { seen.push_back(notify::intValue(payload)); });

    notify::post(notify::kStopSpin, 1);
    notify::post(notify::kStopSpin);
    notify::post(notify::kStopSpin, 0);
    eng::NotificationCenter::getInstance().postNotification(notify::kStopSpin, observer.get());

    // The posted 0 must stay distinct from the two nullopts: one had no payload, the other an
    // object that is not a number.
    EXPECT_EQ(seen, (std::vector<std::optional<int>>{1, std::nullopt, 0, std::nullopt}));
    ASSERT_EQ(spy.posts().size(), 4u);
    EXPECT_EQ(spy.posts()[0].name, "stop_spin");
    EXPECT_EQ(spy.posts()[0].integer(), 1);
    // The callback holds `seen` by reference, so it must go before that local does.
    eng::NotificationCenter::getInstance().removeAllObservers(observer.get());
}

} // namespace
