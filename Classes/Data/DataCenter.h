#pragma once
// DataCenter: the player record. Coins, gems, level, experience, the piggy-bank balance, the bonus
// timestamps and each machine's download and unlock state persist in the engine's key-value store
// (keys in StoreKeys.h); the play-state fields below are how the machine screen, the spin button and the
// pop-ups share their state within a run.
//
// Coins and gems change only through settle, which hands the change to the wallet (Wallet.h) and saves
// the whole record with its journal entry in one store transaction. A spin is settled the moment it is
// drawn; what the machine still has to show or play of it is `play`, saved with it.
//
// One record per process, made and loaded by the first shared() call and never destroyed. Screens read
// and write the other public fields directly; the record saves only in the operations that say so, and
// callers that change level, experience or the piggy balance call saveValues afterwards. Every
// operation that writes to the store ends with a flush. Main thread only.

#include "Classes/Data/PlayInProgress.h"
#include "Classes/Data/Wallet.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class DataCenter : public eng::Ref {
public:
    // Machines, by theme index.
    static constexpr int kThemeCount = 8;
    // Download state of a machine.
    static constexpr int kNotDownloaded = 0;
    static constexpr int kDownloaded = 1;
    static constexpr int kDownloading = 2; // never stored: an interrupted download comes back as 0
    // Reel-motion state.
    static constexpr int kReelsMoving = 0;
    static constexpr int kReelsStopped = 1;
    static constexpr int kReelsBeforeFirstFrame = 2;

    static DataCenter* shared();
    // Drops the record; the next shared() makes and loads a new one from the store (tests).
    static void purgeShared();

    // Reads every persistent value, clamped to sound ranges, or writes the first-run values when the
    // store holds no record ("kFirstLoading" absent or true, and no coins); then sets the play-state
    // fields to their starting values and completes a play that a previous run left under way.
    void loadValues();
    // Writes coins, gems, level, experience, the piggy balance and the play in progress, and flushes.
    void saveValues();

    // --- Coins and gems -----------------------------------------------------------------------------
    std::int64_t getCoins() const { return wallet_.coins(); }
    std::int64_t getGems() const { return wallet_.gems(); }
    // The one way coins and gems change: applies each entry's change in order and saves the whole record
    // with their journal entries in one transaction. False, with nothing changed or saved, when a balance
    // would fall below 0.
    bool settle(std::span<const JournalEntry> entries);
    bool settle(std::initializer_list<JournalEntry> entries) {
        return settle({entries.begin(), entries.size()});
    }
    bool settle(const JournalEntry& entry) { return settle({&entry, 1}); }
    const Wallet& wallet() const { return wallet_; }
    // The coins the bars show: the balance less what a spin has paid that the screen has not counted yet.
    std::int64_t getShownCoins() const { return wallet_.coins() - play.unshownWin; }
    // The screen has counted `amount` of the unshown coins into the bar; saved once nothing is owed.
    void markShown(std::int64_t amount);
    // What the last run left under way and this load completed, in words ("Your last spin paid
    // 40,000."), or empty; cleared by the call, so the player is told once.
    std::string takeCompletedPlayNotice();

    // Plain field access; nothing is saved.
    void setLevel(int level) { level_ = level; }
    int getLevel() const { return level_; }
    void setExp(std::int64_t exp) { exp_ = exp; }
    std::int64_t getExp() const { return exp_; }
    void setBet(int betIndex) { betIndex_ = betIndex; }
    int getBet() const { return betIndex_; }
    void setThemeName(const std::string& name) { themeName_ = name; }
    const std::string& getThemeName() const { return themeName_; }

    // Seconds since the epoch of the last collection, 0 if never. Setting stores and flushes.
    void setHourlyTime(std::int64_t seconds);
    std::int64_t getHourlyTime() const { return hourlyTime_; }
    void setDailyTime(std::int64_t seconds);
    std::int64_t getDailyTime() const { return dailyTime_; }
    // A bonus collected at `now`: its time and its pay in one transaction, so it can be neither lost
    // nor collected twice.
    void payHourlyBonus(std::int64_t now, std::int64_t coins);
    void payDailyBonus(std::int64_t now, std::int64_t coins, std::int64_t gems);

    // Consecutive days of daily-bonus play ("kContDay", absent 0).
    int getContinueDay() const;
    // n > 0 adds n to the stored count; otherwise stores n (0 resets the run). Flushes.
    void addContinueDay(int n);

    // Per machine (theme index 0 to 7; any other index reads as a locked machine that is not
    // downloaded, needs level 0 and costs nothing, and setting it changes nothing).
    int getLevelDownload(int theme) const;
    // Keeps the state; 0 and 1 are also stored (as a boolean) and flushed, 2 is not stored.
    void setLevelDownload(int theme, int state);
    // The displayed level (level + 1) from which the machine opens without buying it.
    int getLevelInfo(int theme) const;
    bool getLevelUnlock(int theme) const;
    // Marks the machine bought with gems, stores it and flushes.
    void setLevelUnlock(int theme);
    int getLevelGems(int theme) const;

    // The highest bet step not above `index` (0 to 13) that the player's level opens.
    int getMaxBetIndex(int index) const;

    // The machine packages being downloaded, in start order (DownloadResourceClass objects). The queue
    // holds one reference on each.
    void pushDownVec(eng::Ref* download);
    // Removes the first entry that is `download`, keeping the order of the rest; nothing if absent.
    void popDownVec(eng::Ref* download);
    const std::vector<eng::RefPtr<eng::Ref>>& getDownVec() const { return downVec_; }

    // --- Persistent amounts (saved by saveValues) -------------------------------------------------
    std::int64_t piggyCoins = 0;
    // What a machine still owes the player of its last spin (saved by saveValues and settle).
    PlayInProgress play;

    // --- Play state, shared by the screens within a run -------------------------------------------
    // Paid by the most recent spin or series of free spins; the stake the double-up games offer.
    std::int64_t lastSpinWin = 0;
    // Won by the last bonus game or series of free spins.
    std::int64_t lastFeatureWin = 0;
    int freeSpinCount = 0;   // free spins left
    int rewardSpinCount = 0; // reward spins left on the LightCherry special stage
    int autoSpinState = 0;   // 1 while auto-spin is on
    // Set when the player leaves the machine for the lobby; the spin cycle starts no spin while set.
    bool leavingMachine = false;
    int reelMotionState = kReelsBeforeFirstFrame; // written every frame by the machine layer
    // Set while a pop-up covers the lobby or the machine: their buttons and the spin button ignore input.
    bool popupOpen = false;
    // The theme index of the machine tile last chosen in the lobby.
    int selectedThemeIndex = 0;
    // Collected Richbaby symbols: [kBoyVotes] counts symbol 8, [kGirlVotes] symbol 9. They grow over a
    // series and go back to 0 when its result has been shown (and at load); a series under way saves its
    // own in `play`.
    static constexpr int kBoyVotes = 0;
    static constexpr int kGirlVotes = 1;
    std::array<int, 2> voteCounts{};

private:
    struct LevelInfo {
        int download = kNotDownloaded;
        int requiredLevel = 0;
        bool unlocked = false;
        int gemPrice = 0;
    };

    DataCenter() = default;
    ~DataCenter() override = default;

    void loadFirstRun();
    void loadLaterRun();
    void completeInterruptedPlay();
    void resetPlayState();
    static bool isTheme(int theme) { return theme >= 0 && theme < kThemeCount; }

    int betIndex_ = 0;
    int level_ = 0;
    std::int64_t exp_ = 0;
    std::string themeName_;
    std::int64_t hourlyTime_ = 0;
    std::int64_t dailyTime_ = 0;
    std::vector<eng::RefPtr<eng::Ref>> downVec_;
    Wallet wallet_;
    std::string completedPlayNotice_;
    std::array<LevelInfo, kThemeCount> levelInfo_{};
};
