#pragma once

// The running sums of a simulation: per paid spin, what it returned in bets and
// what it set off. Tallies of separate blocks of spins merge into one.

#include "apps/slot-sim/MachineSim.h"

#include <array>
#include <cstdint>

struct Moments {
    double sum = 0.0;
    double sumSquares = 0.0;

    void add(double x) {
        sum += x;
        sumSquares += x * x;
    }
    void merge(const Moments& other) {
        sum += other.sum;
        sumSquares += other.sumSquares;
    }
};

struct Tally {
    std::uint64_t paidSpins = 0;
    std::uint64_t hits = 0; // paid spins that return anything: a line win, free spins or a bonus game
    std::uint64_t freeSpinTriggers = 0;
    std::uint64_t bonusGamesInFreeSpins = 0;
    std::uint64_t retriggers = 0;
    Moments lines;           // bets won by the paid spin's lines
    Moments freeSpins;       // bets won by the series it triggered (0 without one)
    Moments bonusGames;      // bonus games it opened, series included
    Moments total;           // bets: lines + free spins + bonus games at their expected prize
    Moments seriesWin;       // bets, one sample per free-spin series
    Moments seriesSpins;     // spins, one sample per free-spin series
    double largestWin = 0.0; // bets: lines and free spins of one paid spin
    // LightCherry's special stages.
    Moments stage;                 // bets won by the stage the paid spin started (0 without one)
    double stageInFreeSpins = 0.0; // bets won by stages in free spins (counted in freeSpins)
    std::uint64_t stages = 0;      // series and paid spins alike
    std::uint64_t rewardSpins = 0;
    std::uint64_t linkedCells = 0;
    std::uint64_t fullBoards = 0;
    std::array<std::uint64_t, 4> jackpots{}; // Mini, Minor, Major, Grand
    std::array<double, 4> jackpotBets{};
    // Richbaby's doubling, by the player's pick: bets per paid spin of lines, free spins and the
    // doubling together (a random pick at the mean of the two), and which baby led each series.
    Moments withGirlPick;
    Moments withBoyPick;
    Moments withRandomPick;
    std::uint64_t girlLedSeries = 0;
    std::uint64_t boyLedSeries = 0;
    std::uint64_t tiedSeries = 0;

    // `perBet` is 1 / bet value; `bonusGameValue` the expected prize of one bonus game, in bets.
    void add(const PaidSpinResult& outcome, double perBet, double bonusGameValue, bool seriesPlayed);
    // A paid spin that returned nothing: adding its zeros would change no sum.
    void addNothing() { ++paidSpins; }
    void merge(const Tally& other);
};
