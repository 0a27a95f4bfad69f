#pragma once

// The long-run figures of every machine, as its pages describe it (PagedMachines.h), as the information page
// shows them: the return at the lowest and the highest bet, how often a paid spin returns anything, how often
// the free spins and the bonus games come, the largest win seen, and what each guess of the two
// double-up gambles returns. Measured with slot-sim's own Simulation and GambleReport, so they are
// what the game's rules pay. The checked-in table
// (data/machine-figures.json) is this measure's JSON; a small run of it checks the table.

#include "Classes/Rules/MachineRules.h"

#include <nlohmann/json.hpp>

#include <cstdint>

struct FiguresSettings {
    std::uint64_t spins = 100000000; // paid spins of each run (one run per machine and bet)
    std::uint64_t seed = 20261225;
    int threads = 4;
    // LightCherry: how long its jackpot meters have grown when a stage is decided. 0 is a meter just
    // started, so Major and Grand pay their starting amounts; the information page says so.
    std::int64_t jackpotSeconds = 0;
};

class MachineFigures {
public:
    static constexpr int kLowestBetStep = 0;
    static constexpr int kHighestBetStep = 10;

    // The whole table: {"spins_per_run", "seed", "machines": [...], "double_up": [...]}.
    static nlohmann::json measureAll(const FiguresSettings& settings);
    // One machine's entry: "theme", "rows", "lines", "lowest_bet" and "highest_bet" (each "bet_step",
    // "bet_value", "rtp", "line_wins", "free_spins", "bonus_games"), "hit_frequency",
    // "free_spin_frequency", "bonus_game_frequency" (per paid spin) and "largest_win_bets".
    // Richbaby's "rtp" is before its series doubles; each bet adds "rtp_by_pick" ("girl", "boy",
    // "random"), and "series_led_by" says how often each baby led. LightCherry's bets add
    // "special_stage" (the stages' share of the return), and "special_stage" at the top holds
    // "frequency", "jackpot_seconds" and "jackpots" ("mini" ... "grand": "frequency", "pay_bets").
    // Estimates are {"value", "ci95": [low, high]}; shares are fractions.
    static nlohmann::json measure(const MachineRules& machine, const FiguresSettings& settings);
};
