#pragma once
// StoreTest: the lobby's ground (LobbyTest) with the store's helpers: the bar's pop-ups by class, their
// buttons by tag, the host's answers, and the balances as the store holds them.

#include "Classes/Platform/HostBridge.h"
#include "Classes/Store/GameUI.h"
#include "engine/ui/MenuItem.h"
#include "tests/MainMenu/LobbyTest.h"
#include "tests/support/NotificationSpy.h"

#include <cstdint>
#include <functional>
#include <string>

namespace slot::test {

class StoreTest : public LobbyTest {
protected:
    using Request = RecordingHost::Request;

    StoreTest(eng::Size windowPixels = {1136, 640}) : LobbyTest(windowPixels) {}

    // The lobby open, today's daily bonus taken, and the sale offer shown on entry and the piggy bank that
    // closing it opens both closed.
    void openQuietLobby();

    // The first node of type T in the running scene, or null.
    template <class T> static T* find() {
        T* found = nullptr;
        walk([&found](eng::Node* node) {
            if (!found) {
                found = dynamic_cast<T*>(node);
            }
        });
        return found;
    }
    // The first menu item with `tag` under `root`, visible unless `visibleOnly` is false.
    static eng::MenuItem* itemWithTag(eng::Node* root, int tag, bool visibleOnly = true);
    void tapItem(eng::Node* root, int tag);

    static std::int64_t storedCoins();
    static std::int64_t storedGems();
    static std::string lastJournalWhat();
    static Request purchase(int code) { return {Request::Kind::BuyFeature, code}; }

    NotificationSpy spy;

private:
    static void walk(const std::function<void(eng::Node*)>& visit);
};

} // namespace slot::test
