#pragma once
// Brings the player's coins and gems to the amounts a test starts from, through the wallet as every
// change goes (one "test set-up" journal entry), so the journal still adds up to the balances.

#include "Classes/Data/DataCenter.h"

#include <cstdint>

namespace slot::test {

inline void setBalance(DataCenter& record, std::int64_t coins, std::int64_t gems) {
    record.settle(JournalEntry{
        .what = "test set-up", .coins = coins - record.getCoins(), .gems = gems - record.getGems()});
}
inline void setCoins(DataCenter& record, std::int64_t coins) {
    setBalance(record, coins, record.getGems());
}
inline void setGems(DataCenter& record, std::int64_t gems) {
    setBalance(record, record.getCoins(), gems);
}

} // namespace slot::test
