#pragma once
// AutoSpinRun: one run of auto-spin on the machine, from the hold (or the START of the auto-spin
// choices) to its end: the spins it still has to go, the balance it began from, and whether it waits
// for a feature to end before it goes on. The machine layer asks it, after each result, whether the
// run ends there.
//
// Amounts are coins; the limits are fixed in coins when the run begins, at the bet of that moment.

#include "Classes/Game/AutoSpinChoice.h"

#include <cstdint>

class AutoSpinRun {
public:
    enum class State { Off, Running, WaitingForFeature };

    // A run begins with `coins` on the balance at the bet `bet`.
    void begin(const AutoSpinChoice& choice, std::int64_t coins, std::int64_t bet);
    void end() { state_ = State::Off; }
    // A feature has taken the reels; the run goes on once it is over.
    void waitForFeature() { state_ = State::WaitingForFeature; }
    void goOn() { state_ = State::Running; }

    // An automatic spin has started.
    void countSpin();
    // Whether the spin whose result is `win` (balance now `coins`) ends the run.
    bool endsAfter(std::int64_t win, std::int64_t coins) const;

    State state() const { return state_; }
    bool isCounting() const { return choice_.spins != AutoSpinChoice::kUntilStopped; }
    // The spins still to come, the one under way included; meaningful while counting.
    int spinsLeft() const { return spinsLeft_; }
    bool goesOnThroughFeatures() const { return !choice_.stopOnFeature; }

private:
    State state_ = State::Off;
    AutoSpinChoice choice_;
    int spinsLeft_ = 0;
    int started_ = 0; // spins started in this run
    std::int64_t startCoins_ = 0;
    std::int64_t winLimit_ = 0;  // coins; 0 none
    std::int64_t lossLimit_ = 0; // coins; 0 none
};
