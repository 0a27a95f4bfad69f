#pragma once
// Every key the game keeps in the persistent store (eng::UserDefault), written once here. How each is
// stored and read back is the business of whoever owns it: DataCenter for the player record, the store
// and the piggy bank for their flags, the host bridge for the Facebook state. The jackpot meters keep
// keys of their own.

#include <cstdint>
#include <string>

namespace storekey {

// Absent or true: the next load is a first run (boolean).
inline constexpr char kFirstLoading[] = "kFirstLoading";
// Amounts, stored as doubles and truncated toward zero when read.
inline constexpr char kCoins[] = "kCoins";
inline constexpr char kGems[] = "kGems";
inline constexpr char kExp[] = "kExp";
inline constexpr char kPiggyCoin[] = "kPiggyCoin";
// Seconds since the epoch of the last hourly / daily bonus collection, stored as doubles.
inline constexpr char kHourlyTime[] = "kHourlyTime";
inline constexpr char kDailyTime[] = "kDailyTime";
// The wallet's journal: the number of the newest entry (a double), and each entry as one line of JSON
// under journalEntry(number); the oldest are removed as new ones come.
inline constexpr char kJournalLast[] = "kJournalLast";
inline std::string journalEntry(std::int64_t number) {
    return "kJournal." + std::to_string(number);
}
// What a machine still owes the player after a spin (PlayInProgress), one line of JSON.
inline constexpr char kPlayInProgress[] = "kPlayInProgress";
// Integers.
inline constexpr char kLevel[] = "kLevel";
inline constexpr char kContDay[] = "kContDay"; // consecutive days of daily-bonus play
// Booleans.
inline constexpr char kFirstPurchase[] = "first_purchase"; // a coin pack bought with the first-purchase bonus
inline constexpr char kPiggyBank[] = "piggy_bank";         // the piggy bank has been bought
inline constexpr char kFbLogin[] = "fb_login";             // written as a boolean, read as an integer
inline constexpr char kMusicOn[] = "kMusicOn";             // the player's music switch (absent: on)
inline constexpr char kSoundOn[] = "kSoundOn";             // the player's sound switch (absent: on)
// The desktop host's purchases approved and not yet credited, one "code kind amount" line each.
inline constexpr char kHostApprovedPurchases[] = "host.approved_purchases";

// The player's comfort settings (ComfortSettings): volumes in tenths, 0 to 10 (integers); reduced
// motion, larger amounts and the left-handed layout (booleans); the play-time reminder's interval in
// minutes, 0 for none (integer).
inline constexpr char kMusicVolume[] = "comfort_music_volume";
inline constexpr char kEffectsVolume[] = "comfort_effects_volume";
inline constexpr char kReducedMotion[] = "comfort_reduced_motion";
inline constexpr char kLargerAmounts[] = "comfort_larger_amounts";
inline constexpr char kLeftHanded[] = "comfort_left_handed";
inline constexpr char kReminderMinutes[] = "comfort_reminder_minutes";
// How auto-spin runs (AutoSpinChoice), integers: the number of spins (0 until stopped), stop when a
// feature starts (boolean), the single win that stops it and the loss that stops it, in bets (0 none).
inline constexpr char kAutoSpinCount[] = "auto_spin_count";
inline constexpr char kAutoSpinStopOnFeature[] = "auto_spin_stop_on_feature";
inline constexpr char kAutoSpinWinBets[] = "auto_spin_win_bets";
inline constexpr char kAutoSpinLossBets[] = "auto_spin_loss_bets";

// Per theme index: downloaded (written as a boolean, read back as an integer) and bought with gems.
inline std::string levelInfoDownload(int theme) {
    return "level_info" + std::to_string(theme) + ".download";
}
inline std::string levelInfoUnlock(int theme) {
    return "level_info" + std::to_string(theme) + ".unlock";
}

} // namespace storekey
