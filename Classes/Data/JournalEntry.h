#pragma once
// JournalEntry: one change of the player's coins or gems, as the wallet keeps it: what moved them, by
// how much, and the balances after. A caller fills what and the amounts (and, for a spin, the machine,
// the stake, the pay and what it set off); the wallet numbers, dates and closes the entry.

#include <cstdint>
#include <optional>
#include <string>

struct JournalEntry {
    std::string what{};     // "spin", "free spin", "bonus game", "level up", "daily bonus", ...
    std::int64_t coins = 0; // the change, signed: a spin's is its win less its stake
    std::int64_t gems = 0;  // the change, signed
    std::string theme{};    // the machine, where one is played
    std::int64_t bet = 0;   // spins: the stake (0 on a free spin)
    std::int64_t win = 0;   // spins: what the spin paid
    std::string features{}; // spins: what it set off ("8 free spins", "bonus game"), else empty
    std::string grid{};     // spins: the symbols as scored (a free spin's Wild reel in place), reel by reel
    // Filled by the wallet.
    std::int64_t number = 0; // 1, 2, 3... in the order the changes happened
    std::int64_t time = 0;   // seconds since the epoch
    std::int64_t coinsAfter = 0;
    std::int64_t gemsAfter = 0;

    bool isSpin() const { return what == "spin" || what == "free spin"; }

    // One line of JSON, and back; nothing when the text is not an entry.
    std::string toText() const;
    static std::optional<JournalEntry> fromText(const std::string& text);
};
