#pragma once

// The figures a designer reads from a run (docs/slot-sim.md explains each), as
// text for a person or JSON for a program.

#include "apps/slot-sim/Simulation.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

struct Estimate {
    double value;
    double low; // 95% confidence interval; equal to value where none applies
    double high;
};

struct Figures {
    Estimate rtp, lineRtp, freeSpinRtp, bonusRtp; // shares of the amount bet
    Estimate hitFrequency;                        // share of paid spins
    Estimate freeSpinTriggers;                    // series per paid spin
    Estimate bonusGames;                          // bonus games per paid spin
    double bonusGamesInFreeSpinsShare;            // of the bonus games, opened during free spins
    std::uint64_t series;
    Estimate seriesSpins; // free spins per series, retriggers included
    Estimate seriesWin;   // bets per series
    double retriggersPerSeries;
    double largestWin;                                        // bets
    double chestValue, cardValue, wheelValue, bonusGameValue; // bets
    // LightCherry's special stage.
    Estimate stageRtp;          // stages the paid spins start (those in free spins are in freeSpinRtp)
    double stageInFreeSpinsRtp; // share of the amount bet won by stages in free spins
    double stagesPerSpin;       // every stage, per paid spin
    double rewardSpinsPerStage, linkedCellsPerStage, fullBoardsPerStage;
    std::array<double, 4> jackpotsPerSpin; // Mini, Minor, Major, Grand
    std::array<double, 4> jackpotMeanBets; // what one paid, in bets
    // Richbaby: the RTP with the doubling, by the player's pick, and which baby led the series.
    Estimate rtpGirlPick, rtpBoyPick, rtpRandomPick;
    double girlLedShare, boyLedShare, tiedShare; // of the series
};

class Report {
public:
    static Figures figures(const RunResult& run);
    static std::string text(const RunResult& run);
    static nlohmann::json json(const RunResult& run);
};
