/*
 * Keeps the two balances and the journal's last number in memory and mirrors each accepted change
 * into the store. load() must run before the first change, or numbering restarts at 1 over
 * existing entries. accepts() and apply() share the arithmetic of after(), so a batch that passes
 * the check also applies in the same order if nothing changes in between.
 */
#include "Classes/Data/Wallet.h"

#include "Classes/Data/StoreKeys.h"
#include "Classes/Rules/Cfg.h"
#include "engine/core/Log.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

eng::UserDefault& store() {
    return eng::UserDefault::shared();
}

} // namespace

std::int64_t readStoredAmount(const char* key, std::int64_t fallback) {
    if (!store().has(key)) {
        return fallback;
    }
    // NaN as the default marks a value that cannot be read, which a default of 0 would hide;
    // `fallback` serves a missing key alone.
    const double value = store().getDouble(key, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(value) || value < 0 || value > static_cast<double>(Wallet::kCeiling)) {
        const std::int64_t read = std::isnan(value) || value < 0 ? 0 : Wallet::kCeiling;
        eng::logf(eng::LogLevel::Warning, "DataCenter",
                  "stored %s is unreadable or out of range (\"%s\"); read as %lld", key,
                  store().getString(key).c_str(), static_cast<long long>(read));
        return read;
    }
    // The range check above makes this cast well defined; a fraction is dropped, so 12.7 reads as
    // 12.
    return static_cast<std::int64_t>(value);
}

void Wallet::load() {
    coins_ = readStoredAmount(storekey::kCoins, 0);
    gems_ = readStoredAmount(storekey::kGems, 0);
    last_ = readStoredAmount(storekey::kJournalLast, 0);
}

std::int64_t Wallet::after(std::int64_t balance, std::int64_t change) {
    // No change can move more than the ceiling: clamping it first keeps the sum from overflowing.
    const std::int64_t sum = balance + std::clamp(change, -kCeiling - 1, kCeiling);
    // The lower clamp is one past the ceiling so that even a full balance ends at -1 and is
    // refused; with -kCeiling it would end at 0 and pass.
    return sum < 0 ? -1 : std::min(sum, kCeiling);
}

bool Wallet::accepts(std::span<const JournalEntry> entries) const {
    std::int64_t coins = coins_;
    std::int64_t gems = gems_;
    for (const JournalEntry& entry : entries) {
        // Running totals make the order count: from 100 coins, -150 then +200 is refused, while
        // +200 then -150 is accepted.
        coins = after(coins, entry.coins);
        gems = after(gems, entry.gems);
        if (coins < 0 || gems < 0) {
            return false;
        }
    }
    return true;
}

bool Wallet::apply(JournalEntry entry) {
    // Both results are worked out before any member changes, so a refusal over gems leaves the
    // coins untouched too.
    const std::int64_t coins = after(coins_, entry.coins);
    const std::int64_t gems = after(gems_, entry.gems);
    if (coins < 0 || gems < 0) {
        return false;
    }
    // Records the real movement: a credit of 50 at 10 below the ceiling is stored as 10.
    entry.coins = coins - coins_;
    entry.gems = gems - gems_;
    entry.number = ++last_;
    entry.time = cfg::getNowTime();
    entry.coinsAfter = coins_ = coins;
    entry.gemsAfter = gems_ = gems;
    eng::UserDefault& s = store();
    s.setDouble(storekey::kCoins, static_cast<double>(coins_));
    s.setDouble(storekey::kGems, static_cast<double>(gems_));
    s.setString(storekey::journalEntry(entry.number), entry.toText());
    s.setDouble(storekey::kJournalLast, static_cast<double>(last_));
    // Entry 1001 removes entry 1, which keeps the newest 1000.
    if (entry.number > kJournalLength) {
        s.remove(storekey::journalEntry(entry.number - kJournalLength));
    }
    return true;
}

std::vector<JournalEntry> Wallet::recent(int count, bool spinsOnly) const {
    std::vector<JournalEntry> entries;
    // Walks back through the kept numbers only. An entry that is skipped, because it does not
    // parse or is not a spin, does not use up `count`; a count of 0 or less gives an empty list.
    for (std::int64_t n = last_; n > 0 && n > last_ - kJournalLength && std::ssize(entries) < count; --n) {
        const std::string text = store().getString(storekey::journalEntry(n));
        if (auto entry = JournalEntry::fromText(text); entry && (!spinsOnly || entry->isSpin())) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}
