#include "Classes/Gamble/GamblePot.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/Wallet.h"

#include <algorithm>
#include <utility>

GamblePot::GamblePot(std::int64_t openingWin, std::string what)
    : openingWin_(openingWin), pot_(openingWin), what_(std::move(what)) {}

bool GamblePot::canStake() const {
    const std::int64_t coins = DataCenter::shared()->getCoins();
    return pot_ <= (Wallet::kCeiling - coins) / (kLargestMultiplier - 1);
}

void GamblePot::settle(int multiplier) {
    DataCenter& record = *DataCenter::shared();
    // The wallet holds at least the pot (it paid the opening win and every growth); the bound only
    // keeps a balance that something else lowered from being refused, which would void the loss.
    const std::int64_t change = multiplier > 0 ? pot_ * (multiplier - 1) : -std::min(pot_, record.getCoins());
    pot_ = multiplier > 0 ? pot_ * multiplier : 0;
    if (change != 0) {
        record.settle(JournalEntry{.what = what_, .coins = change, .theme = record.getThemeName()});
    }
}
