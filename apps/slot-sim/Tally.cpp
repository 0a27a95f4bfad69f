/*
 * Turns the outcome of one paid spin into sums measured in bets, and folds the sums of one block
 * into another's. Wins arrive as amounts and are scaled by perBet before they are added, so
 * tallies may be merged only when they come from the same bet value. Moments holds no sample
 * count; readers must divide by a counter such as paidSpins.
 */
#include "apps/slot-sim/Tally.h"

#include <algorithm>

void Tally::add(const PaidSpinResult& outcome, double perBet, double bonusGameValue, bool seriesPlayed) {
    const double lineBets = static_cast<double>(outcome.lineWin) * perBet;
    const double freeSpinBets = static_cast<double>(outcome.freeSpinWin) * perBet;
    // freeSpinWin already holds the stages won during free spins, so they are taken out here to
    // avoid counting them twice. With stageWin 50, of which 20 in free spins, and a bet of 10,
    // this is 3 bets.
    const double paidStageBets = static_cast<double>(outcome.stageWin - outcome.stageWinInFreeSpins) * perBet;
    ++paidSpins;
    hits += outcome.lineWin > 0 || outcome.freeSpinTrigger || outcome.bonusGames > 0 ||
            outcome.stageWin > outcome.stageWinInFreeSpins;
    freeSpinTriggers += outcome.freeSpinTrigger;
    bonusGamesInFreeSpins += static_cast<std::uint64_t>(outcome.bonusGamesInFreeSpins);
    retriggers += static_cast<std::uint64_t>(outcome.retriggers);
    lines.add(lineBets);
    freeSpins.add(freeSpinBets);
    bonusGames.add(outcome.bonusGames);
    // Bonus games enter at their expected prize, not a drawn one, so the total carries no variance
    // from the prizes themselves.
    total.add(lineBets + freeSpinBets + paidStageBets + outcome.bonusGames * bonusGameValue);
    stage.add(paidStageBets);
    stageInFreeSpins += static_cast<double>(outcome.stageWinInFreeSpins) * perBet;
    stages += static_cast<std::uint64_t>(outcome.stages);
    rewardSpins += static_cast<std::uint64_t>(outcome.rewardSpins);
    linkedCells += static_cast<std::uint64_t>(outcome.linkedCells);
    fullBoards += static_cast<std::uint64_t>(outcome.fullBoards);
    for (std::size_t k = 0; k < jackpots.size(); ++k) {
        jackpots[k] += static_cast<std::uint64_t>(outcome.jackpots[k]);
        jackpotBets[k] += static_cast<double>(outcome.jackpotPay[k]) * perBet;
    }
    // Without seriesPlayed a trigger is still counted above, but gives no series sample, as its
    // zeros would pull the averages down.
    if (outcome.freeSpinTrigger && seriesPlayed) {
        seriesWin.add(freeSpinBets);
        seriesSpins.add(outcome.freeSpins);
    }
    const double base = lineBets + freeSpinBets;
    const double girl = static_cast<double>(outcome.doublingIfGirl) * perBet;
    const double boy = static_cast<double>(outcome.doublingIfBoy) * perBet;
    withGirlPick.add(base + girl);
    withBoyPick.add(base + boy);
    // With base 5, girl 4 and boy 2, the three picks add 9, 7 and 8.
    withRandomPick.add(base + (girl + boy) / 2);
    if (outcome.freeSpinTrigger && seriesPlayed) {
        girlLedSeries += outcome.girlVotes > outcome.boyVotes;
        boyLedSeries += outcome.boyVotes > outcome.girlVotes;
        tiedSeries += outcome.girlVotes == outcome.boyVotes;
    }
    // Takes the better of the two picks and includes the paid spin's stage; bonus games are left
    // out because only their mean is known here.
    largestWin = std::max(largestWin, base + paidStageBets + std::max(girl, boy));
}

void Tally::merge(const Tally& other) {
    paidSpins += other.paidSpins;
    hits += other.hits;
    freeSpinTriggers += other.freeSpinTriggers;
    bonusGamesInFreeSpins += other.bonusGamesInFreeSpins;
    retriggers += other.retriggers;
    lines.merge(other.lines);
    freeSpins.merge(other.freeSpins);
    bonusGames.merge(other.bonusGames);
    total.merge(other.total);
    seriesWin.merge(other.seriesWin);
    seriesSpins.merge(other.seriesSpins);
    // A maximum, unlike the other fields, which add up. A new field in Tally needs its own line in
    // this method, or its block results are lost.
    largestWin = std::max(largestWin, other.largestWin);
    stage.merge(other.stage);
    stageInFreeSpins += other.stageInFreeSpins;
    stages += other.stages;
    rewardSpins += other.rewardSpins;
    linkedCells += other.linkedCells;
    fullBoards += other.fullBoards;
    for (std::size_t k = 0; k < jackpots.size(); ++k) {
        jackpots[k] += other.jackpots[k];
        jackpotBets[k] += other.jackpotBets[k];
    }
    withGirlPick.merge(other.withGirlPick);
    withBoyPick.merge(other.withBoyPick);
    withRandomPick.merge(other.withRandomPick);
    girlLedSeries += other.girlLedSeries;
    boyLedSeries += other.boyLedSeries;
    tiedSeries += other.tiedSeries;
}
