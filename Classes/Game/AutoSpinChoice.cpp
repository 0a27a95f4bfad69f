/*
 * Keeps the four auto-spin settings in the user store. On loading, each number is checked against
 * the list the pop-up offers, so a loaded choice always matches one of its pills, and saving
 * writes all four before one flush.
 */
#include "Classes/Game/AutoSpinChoice.h"

#include "Classes/Data/StoreKeys.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>

namespace {

// A stored 30 is not among the spin counts 10, 25, 50, 100 and 0, so it reads as `fallback`, here
// 0.
template <std::size_t N> int offered(const char* key, const std::array<int, N>& choices, int fallback) {
    const int value = eng::UserDefault::shared().getInteger(key, fallback);
    return std::find(choices.begin(), choices.end(), value) != choices.end() ? value : fallback;
}

} // namespace

AutoSpinChoice AutoSpinChoice::load() {
    AutoSpinChoice choice;
    choice.spins = offered(storekey::kAutoSpinCount, kSpinCounts, kUntilStopped);
    choice.stopOnFeature = eng::UserDefault::shared().getBool(storekey::kAutoSpinStopOnFeature, true);
    choice.winBets = offered(storekey::kAutoSpinWinBets, kWinBets, kNoLimit);
    choice.lossBets = offered(storekey::kAutoSpinLossBets, kLossBets, kNoLimit);
    return choice;
}

void AutoSpinChoice::save() const {
    eng::UserDefault& store = eng::UserDefault::shared();
    store.setInteger(storekey::kAutoSpinCount, spins);
    store.setBool(storekey::kAutoSpinStopOnFeature, stopOnFeature);
    store.setInteger(storekey::kAutoSpinWinBets, winBets);
    store.setInteger(storekey::kAutoSpinLossBets, lossBets);
    store.flush();
}
