#pragma once
// GamblePot: the coins a double-up gamble has at stake and how each guess settles them. The opening
// win is already in the wallet (the spin paid it); every guess is settled the moment its draw decides
// it, as its own journal entry: a win adds what the pot grew by, a loss takes the whole pot back. So a
// gamble that ends in any way (collect, a loss, the window closed, a crash) leaves the wallet right.
//
// The pot may be staked again only while the wallet can pay the largest win (four times the pot) in
// full under its ceiling; above that the player can only collect. That keeps every amount far inside
// 64 bits, and no win is ever cut by the ceiling, so a later loss never takes back more than was paid.

#include <cstdint>
#include <string>

class GamblePot {
public:
    static constexpr int kLargestMultiplier = 4;

    // `what` names the gamble in the journal ("double-up card", "double-up wheel").
    GamblePot(std::int64_t openingWin, std::string what);

    std::int64_t openingWin() const { return openingWin_; }
    std::int64_t pot() const { return pot_; }
    // Whether the pot may be staked on one more guess.
    bool canStake() const;
    // A guess decided: a multiplier of 2 or 4 grows the pot, 0 loses it; settled in the wallet now.
    void settle(int multiplier);

private:
    std::int64_t openingWin_;
    std::int64_t pot_;
    std::string what_;
};
