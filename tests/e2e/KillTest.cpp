// The `slot` program auto-spins on GoldenDragon_v2, free spins and bonus games included, and is killed
// with SIGKILL at random moments; after every kill the store must tell one consistent story: the
// balances equal the journal's last entry, every entry follows from the one before, every spin's pay is
// what the rules make of its grid, and a free-spin series under way goes on at the next start. SLOT_KILLS
// sets the count (tools/kill-soak.sh runs a thousand).

#include "Classes/Data/JournalEntry.h"
#include "Classes/Data/PlayInProgress.h"
#include "Classes/Data/StoreKeys.h"
#include "Classes/Data/Wallet.h"
#include "Classes/Rules/Globals.h"
#include "Classes/Rules/MachineSpin.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Opens the machine, then again and again: auto-spin held on, and taps where the bonus games' chests,
// cards and wheel button stand, so a feature never leaves the machine waiting for a finger.
std::string sessionScript() {
    std::ostringstream script;
    // Today's daily bonus is taken, so the lobby shows the sale offer; closing it opens the piggy bank,
    // and closing that offers a rewarded video: three closes, then the machine.
    script << "wait 4.5\n";
    for (int popup = 0; popup < 3; ++popup) {
        script << "tap-node btn_close\nwait 0.3\n";
    }
    script << "tap-node GoldenDragon_v2\nwait 5\n";
    for (int round = 0; round < 60; ++round) {
        script << "hold 1026 43 1.3\nwait 1\n";
        for (const char* at : {"568 320", "330 330", "800 330", "568 200", "568 450", "450 330", "690 330"}) {
            script << "tap " << at << "\nwait 0.6\n";
        }
    }
    return script.str();
}

pid_t startSlot(const fs::path& folder, unsigned seed, const char* script = "session.slot") {
    const pid_t child = fork();
    if (child == 0) {
        const int log = ::open((folder / "run.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(log, STDERR_FILENO);
        ::dup2(log, STDOUT_FILENO);
        const std::string seedText = std::to_string(seed);
        const std::string data = (folder / "data").string();
        if (chdir(folder.c_str()) != 0) {
            _exit(126);
        }
        execl(SLOT_PROGRAM, SLOT_PROGRAM, "--headless", "--script", script, "--data-dir", data.c_str(),
              "--seed", seedText.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

struct StoreStory {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t last = 0;
    std::vector<JournalEntry> entries; // oldest kept first
    PlayInProgress play;
};

StoreStory readStore(const fs::path& database) {
    const eng::UserDefault store(database.string()); // each player's thread its own, never the shared one
    StoreStory story;
    story.coins = static_cast<std::int64_t>(store.getDouble(storekey::kCoins));
    story.gems = static_cast<std::int64_t>(store.getDouble(storekey::kGems));
    story.last = static_cast<std::int64_t>(store.getDouble(storekey::kJournalLast));
    for (std::int64_t n = std::max<std::int64_t>(1, story.last - Wallet::kJournalLength + 1); n <= story.last;
         ++n) {
        const auto entry = JournalEntry::fromText(store.getString(storekey::journalEntry(n)));
        EXPECT_TRUE(entry.has_value()) << "journal entry " << n << " is missing or damaged";
        if (entry) {
            story.entries.push_back(*entry);
        }
    }
    story.play = PlayInProgress::fromText(store.getString(storekey::kPlayInProgress));
    return story;
}

// The line pay of a journal spin's grid by the rules themselves.
std::int64_t rescored(const JournalEntry& spin, const MachineRules& rules) {
    Grid grid(*rules.symbols, rules.rows);
    std::istringstream names(spin.grid);
    std::string name;
    for (int entry = 1; names >> name; ++entry) {
        grid[entry] = rules.symbols->find(name).value_or(0);
    }
    const std::int64_t bet = spin.bet > 0 ? spin.bet : 30000;
    std::int64_t win = 0;
    for (const LineResult& line : Result::getResultFromArray(grid, rules.lineCount)) {
        win +=
            bet * PayTable(*rules.symbols, rules.rows).award(line.symbol, line.runLength) / rules.lineCount;
    }
    return win;
}

struct Counts {
    int kills = 0, spins = 0, freeSpins = 0, killedMidSeries = 0, seriesResumed = 0, bonusPending = 0;
};

// One player's folder killed `kills` times over; the checks run after every kill.
void killOver(const fs::path& folder, int kills, unsigned seedBase, Counts& counts) {
    std::ofstream(folder / "session.slot") << sessionScript();
    fs::create_directories(folder / "data");
    // A first session collects today's daily bonus, so every later run goes straight to the machine.
    std::ofstream(folder / "daily.slot") << "wait 5.7\ntap-node spin\nwait 5.5\ntap-node collect\nwait 1\n";
    const auto started = std::chrono::steady_clock::now();
    const pid_t first = startSlot(folder, seedBase, "daily.slot");
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the daily-bonus session failed";
    // That session takes about 0.4 s on a quiet machine; a slower one (a loaded machine, the sanitizer
    // build) gets lives as much longer, so its runs still reach the reels before they are killed.
    const double slowness = std::max(
        1.0, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 0.4);

    const MachineRules rules = Machines::base("GoldenDragon_v2");
    std::mt19937 random(seedBase);
    std::uniform_int_distribution<int> lifeMillis(500, 2500);
    std::int64_t seenUpTo = 0;
    PlayInProgress before;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = startSlot(folder, seedBase + static_cast<unsigned>(kill) + 1);
        std::this_thread::sleep_for(
            std::chrono::milliseconds(static_cast<int>(lifeMillis(random) * slowness)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A run that ended by itself first is no fault of the store's; it must have ended cleanly.
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "run " << kill << " failed: " << status << "\n"
            << std::ifstream(folder / "run.log").rdbuf();
        ++counts.kills;

        const StoreStory story = readStore(folder / "data" / "UserDefault.sqlite");
        ASSERT_FALSE(story.entries.empty());
        SCOPED_TRACE(folder.string() + " after kill " + std::to_string(kill));
        EXPECT_EQ(story.coins, story.entries.back().coinsAfter) << "the balance is the journal's last";
        EXPECT_EQ(story.gems, story.entries.back().gemsAfter);
        for (std::size_t i = 1; i < story.entries.size(); ++i) {
            const JournalEntry& entry = story.entries[i];
            ASSERT_EQ(entry.number, story.entries[i - 1].number + 1) << "entries come once each, in order";
            ASSERT_EQ(entry.coinsAfter, story.entries[i - 1].coinsAfter + entry.coins) << entry.toText();
        }
        bool firstNew = true;
        for (const JournalEntry& entry : story.entries) {
            if (entry.number <= seenUpTo) {
                continue;
            }
            if (firstNew && before.freeSpinsLeft > 0) {
                EXPECT_EQ(entry.what, "free spin") << "the series under way goes on first";
                counts.seriesResumed += entry.what == "free spin";
            }
            firstNew = false;
            if (entry.isSpin()) {
                ++counts.spins;
                counts.freeSpins += entry.what == "free spin";
                EXPECT_EQ(entry.win, rescored(entry, rules)) << entry.toText();
                EXPECT_EQ(entry.coins, entry.win - entry.bet) << entry.toText();
            }
        }
        seenUpTo = story.last;
        before = story.play;
        counts.killedMidSeries += before.freeSpinsLeft > 0;
        counts.bonusPending += before.bonusPending;
    }
}

TEST(KillTest, EveryKilledRunLeavesBalancesAndJournalAgreeingAndTheNextGoesOn) {
    const char* countText = std::getenv("SLOT_KILLS");
    const int kills = countText ? std::atoi(countText) : 100;
    constexpr int kPlayers = 4; // four players' folders at once keep the test short
    slot::test::EngineHarness harness;
    std::vector<Counts> counts(kPlayers);
    std::vector<fs::path> folders;
    {
        std::vector<std::jthread> players;
        for (int p = 0; p < kPlayers; ++p) {
            folders.push_back(harness.makeTempDir());
            const int share = kills / kPlayers + (p < kills % kPlayers ? 1 : 0);
            players.emplace_back(killOver, folders.back(), share, 1000u * static_cast<unsigned>(p + 1),
                                 std::ref(counts[p]));
        }
    }
    Counts all;
    for (const Counts& c : counts) {
        all.kills += c.kills;
        all.spins += c.spins;
        all.freeSpins += c.freeSpins;
        all.killedMidSeries += c.killedMidSeries;
        all.seriesResumed += c.seriesResumed;
        all.bonusPending += c.bonusPending;
    }
    std::printf(
        "kills %d, spins %d (free %d), killed mid-series %d, series resumed %d, bonus games pending %d\n",
        all.kills, all.spins, all.freeSpins, all.killedMidSeries, all.seriesResumed, all.bonusPending);
    EXPECT_EQ(all.kills, kills);
    EXPECT_GT(all.spins, 0) << "the runs lived long enough to spin";
    for (const fs::path& folder : folders) {
        fs::remove_all(folder);
    }
}

} // namespace
