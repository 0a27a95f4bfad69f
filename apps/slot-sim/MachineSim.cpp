#include "apps/slot-sim/MachineSim.h"

#include "Classes/Rules/BabyVote.h"

#include <cstring>
#include <type_traits>

namespace {
// Zeroed 32 bytes at a time: zeroed whole, a struct this size gets a string instruction whose
// start-up costs as much as scoring the spin.
void clear(PaidSpinResult& result) {
    static_assert(std::is_trivially_copyable_v<PaidSpinResult>);
    auto* bytes = reinterpret_cast<unsigned char*>(&result);
    constexpr std::size_t kPiece = 32;
    std::size_t at = 0;
    for (; at + kPiece <= sizeof(PaidSpinResult); at += kPiece) {
        std::memset(bytes + at, 0, kPiece);
    }
    std::memset(bytes + at, 0, sizeof(PaidSpinResult) - at);
}
} // namespace

bool MachineSim::playPaidSpin(PaidSpinResult& result) const {
    if (spin_.rules().linkedSpecials) {
        clear(result);
        playFeatures(playLinked(false, result), result);
        return true;
    }
    const SpinPay paid = spin_.payPaidSpin();
    if (paid.lineWin == 0 && paid.scatterCount == 0 && !paid.bonusTrigger) {
        return false;
    }
    clear(result);
    playFeatures(paid, result);
    return true;
}

void MachineSim::playFeatures(const SpinPay& paid, PaidSpinResult& result) const {
    result.lineWin = paid.lineWin;
    result.bonusGames = paid.bonusTrigger ? 1 : 0;
    if (paid.scatterCount > 0) {
        result.freeSpinTrigger = true;
        if (spin_.rules().baseFreeSpins || spin_.rules().babyVotes) {
            playFreeSpins(paid.freeSpinsWon, result);
        }
        if (spin_.rules().babyVotes) {
            decideVote(result);
        }
    }
}

// The series as the machine plays it: a feature symbol under the Wild reel is
// lost. A bonus game opened in the series is played and paid on its own.
void MachineSim::playFreeSpins(int spins, PaidSpinResult& result) const {
    for (int left = spins; left > 0; --left) {
        ++result.freeSpins;
        const SpinPay free = spin_.rules().linkedSpecials ? playLinked(true, result) : spin_.payFreeSpin();
        result.freeSpinWin += free.lineWin + free.stageWin;
        result.stageWinInFreeSpins += free.stageWin;
        if (free.bonusTrigger) {
            ++result.bonusGames;
            ++result.bonusGamesInFreeSpins;
        }
        if (free.scatterCount > 0) {
            ++result.retriggers;
            left += free.freeSpinsWon;
        }
        result.girlVotes += free.girlVotes;
        result.boyVotes += free.boyVotes;
    }
}

// The stage is decided with the spin that starts it, so the whole outcome is drawn (a stage is rare,
// and only the spins that start one carry it).
SpinPay MachineSim::playLinked(bool free, PaidSpinResult& result) const {
    const SpinOutcome outcome = free ? spin_.drawFreeSpin() : spin_.drawPaidSpin();
    if (const auto& stage = outcome.stage) {
        result.stageWin += stage->pay;
        ++result.stages;
        result.rewardSpins += static_cast<int>(stage->rewardGrids.size());
        result.linkedCells += stage->linkedCells;
        result.fullBoards += stage->fullBoard;
        for (std::size_t k = 0; k < result.jackpots.size(); ++k) {
            result.jackpots[k] += stage->jackpotCount[k];
            result.jackpotPay[k] += stage->jackpotPay[k];
        }
    }
    return outcome;
}

void MachineSim::decideVote(PaidSpinResult& result) const {
    const std::int64_t extra = (result.lineWin + result.freeSpinWin) * (BabyVote::kWonFactor - 1);
    const auto won = [&](int pick) {
        return BabyVote::decide(result.girlVotes, result.boyVotes, pick).playerWon;
    };
    result.doublingIfGirl = won(BabyVote::kGirl) ? extra : 0;
    result.doublingIfBoy = won(BabyVote::kBoy) ? extra : 0;
}
