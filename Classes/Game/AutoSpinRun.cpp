#include "Classes/Game/AutoSpinRun.h"

void AutoSpinRun::begin(const AutoSpinChoice& choice, std::int64_t coins, std::int64_t bet) {
    state_ = State::Running;
    choice_ = choice;
    spinsLeft_ = choice.spins;
    started_ = 0;
    startCoins_ = coins;
    winLimit_ = bet * choice.winBets;
    lossLimit_ = bet * choice.lossBets;
}

void AutoSpinRun::countSpin() {
    // The first spin of a run is already counted in the chosen number: the face shows it until the
    // second starts.
    if (started_++ > 0 && spinsLeft_ > 0) {
        --spinsLeft_;
    }
}

bool AutoSpinRun::endsAfter(std::int64_t win, std::int64_t coins) const {
    if (isCounting() && spinsLeft_ <= 1) {
        return true;
    }
    if (winLimit_ > 0 && win >= winLimit_) {
        return true;
    }
    return lossLimit_ > 0 && startCoins_ - coins >= lossLimit_;
}
