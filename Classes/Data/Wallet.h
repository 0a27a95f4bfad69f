#pragma once
// Wallet: the player's coins and gems and the journal of every change to them. It is the only writer
// of the balances: each change is written with its journal entry into the store's open transaction,
// and the player record commits that transaction together with the rest of the record (DataCenter::
// settle), so a run killed at any moment leaves balances and journal agreeing.
//
// Amounts stay between 0 and kCeiling: a change that would take a balance below 0 is refused whole,
// and a credit stops at the ceiling (the entry records what really moved). Main thread only.

#include "Classes/Data/JournalEntry.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class Wallet {
public:
    // 10^15: far above any balance play can reach, and every amount below it is exact in the store's
    // doubles.
    static constexpr std::int64_t kCeiling = 1'000'000'000'000'000;
    // Entries kept in the store; older ones are removed as new ones come.
    static constexpr std::int64_t kJournalLength = 1000;

    std::int64_t coins() const { return coins_; }
    std::int64_t gems() const { return gems_; }

    // The balances and the journal's end from the store. An amount that is unreadable (text, NULL),
    // negative or above the ceiling is logged once with its key and read as 0 or the ceiling.
    void load();
    // Whether every entry, applied in order, keeps both balances at 0 or above.
    bool accepts(std::span<const JournalEntry> entries) const;
    // Writes `entry`'s change (the balances, the entry, the journal's end) into the store's open
    // transaction; the caller commits it. False, with nothing changed, when a balance would go below 0.
    bool apply(JournalEntry entry);

    // Up to `count` of the newest entries, newest first; only spins when `spinsOnly`.
    std::vector<JournalEntry> recent(int count, bool spinsOnly) const;
    std::int64_t lastEntryNumber() const { return last_; }

private:
    // `balance` after a change of `change`, within 0..kCeiling; below 0 when refused.
    static std::int64_t after(std::int64_t balance, std::int64_t change);

    std::int64_t coins_ = 0;
    std::int64_t gems_ = 0;
    std::int64_t last_ = 0;
};

// A stored amount clamped to 0..Wallet::kCeiling; an unreadable or out-of-range value is logged once
// with its key.
std::int64_t readStoredAmount(const char* key, std::int64_t fallback);
