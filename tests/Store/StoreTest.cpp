/*
 * Carries out the steps the store tests share: it opens a lobby with nothing in the way, searches
 * the running scene for nodes to tap, and reads balances back from storage instead of the record.
 */
#include "tests/Store/StoreTest.h"

#include "Classes/Data/StoreKeys.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/storage/UserDefault.h"

namespace slot::test {

void StoreTest::openQuietLobby() {
    record().setDailyTime(kNow - 60);
    openLobby();
    closeEntryOffers();
    // Cleared last, so that the notifications and sounds of the entry offers don't count in a
    // test.
    spy.clear();
    harness.audio().clear();
}

// Visits a parent before its children; without a running scene it visits nothing.
void StoreTest::walk(const std::function<void(eng::Node*)>& visit) {
    std::function<void(eng::Node*)> down = [&](eng::Node* node) {
        visit(node);
        for (eng::Node* child : node->getChildren()) {
            down(child);
        }
    };
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene()) {
        down(scene);
    }
}

// Looks below `root` but not at `root` itself, and keeps the first match.
eng::MenuItem* StoreTest::itemWithTag(eng::Node* root, int tag, bool visibleOnly) {
    eng::MenuItem* found = nullptr;
    std::function<void(eng::Node*)> down = [&](eng::Node* node) {
        for (eng::Node* child : node->getChildren()) {
            auto* item = dynamic_cast<eng::MenuItem*>(child);
            if (!found && item && item->getTag() == tag && (item->isVisible() || !visibleOnly)) {
                found = item;
            }
            down(child);
        }
    };
    down(root);
    return found;
}

void StoreTest::tapItem(eng::Node* root, int tag) {
    eng::MenuItem* item = itemWithTag(root, tag);
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_NE(item, nullptr) << "no button " << tag;
    harness.tapNode(item);
}

std::int64_t StoreTest::storedCoins() {
    return static_cast<std::int64_t>(eng::UserDefault::shared().getDouble(storekey::kCoins));
}

std::int64_t StoreTest::storedGems() {
    return static_cast<std::int64_t>(eng::UserDefault::shared().getDouble(storekey::kGems));
}

std::string StoreTest::lastJournalWhat() {
    const auto entries = DataCenter::shared()->wallet().recent(1, false);
    return entries.empty() ? std::string() : entries.front().what;
}

} // namespace slot::test
