#include "apps/slot-sim/Tally.h"

#include <algorithm>

void Tally::add(const PaidSpinResult& outcome, double perBet, double bonusGameValue, bool seriesPlayed) {
    const double lineBets = static_cast<double>(outcome.lineWin) * perBet;
    const double freeSpinBets = static_cast<double>(outcome.freeSpinWin) * perBet;
    ++paidSpins;
    hits += outcome.lineWin > 0 || outcome.freeSpinTrigger || outcome.bonusGames > 0;
    freeSpinTriggers += outcome.freeSpinTrigger;
    bonusGamesInFreeSpins += static_cast<std::uint64_t>(outcome.bonusGamesInFreeSpins);
    retriggers += static_cast<std::uint64_t>(outcome.retriggers);
    lines.add(lineBets);
    freeSpins.add(freeSpinBets);
    bonusGames.add(outcome.bonusGames);
    total.add(lineBets + freeSpinBets + outcome.bonusGames * bonusGameValue);
    if (outcome.freeSpinTrigger && seriesPlayed) {
        seriesWin.add(freeSpinBets);
        seriesSpins.add(outcome.freeSpins);
    }
    const double base = lineBets + freeSpinBets;
    const double girl = static_cast<double>(outcome.doublingIfGirl) * perBet;
    const double boy = static_cast<double>(outcome.doublingIfBoy) * perBet;
    withGirlPick.add(base + girl);
    withBoyPick.add(base + boy);
    withRandomPick.add(base + (girl + boy) / 2);
    if (outcome.freeSpinTrigger && seriesPlayed) {
        girlLedSeries += outcome.girlVotes > outcome.boyVotes;
        boyLedSeries += outcome.boyVotes > outcome.girlVotes;
        tiedSeries += outcome.girlVotes == outcome.boyVotes;
    }
    largestWin = std::max(largestWin, base + std::max(girl, boy));
    largestWin = std::max(largestWin, lineBets + freeSpinBets);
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
    largestWin = std::max(largestWin, other.largestWin);
    withGirlPick.merge(other.withGirlPick);
    withBoyPick.merge(other.withBoyPick);
    withRandomPick.merge(other.withRandomPick);
    girlLedSeries += other.girlLedSeries;
    boyLedSeries += other.boyLedSeries;
    tiedSeries += other.tiedSeries;
}
