#pragma once
// YouWon: the total won by a bonus game or a series of free spins ("YouWon" layout, label "lbl_won").
// The amount rolls up from 0 while it shows; the layout's "look_bonus_game" or "look_free_spins" (the
// art and words of each kind of total) is shown by kind, the other hidden. It plays
// "sound_bonus_game_win_voice" and "sound_coin_add" when made. kShowSeconds after loading it pays the amount
// (the top bar counts up to the new balance), ends the machine's mini-game, and then, after a bonus game,
// clears the pop-up open flag, or after free spins posts "show_reward_video" with 1; last it removes itself.

#include "Classes/Celebration/RotateBgLayer.h"

#include <cstdint>

namespace eng {
class Label;
}

class YouWon : public RotateBgLayer {
public:
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kCountSeconds = 1.6f; // the amount rolls up from 0
    static constexpr int kBonusGame = 0;
    static constexpr int kFreeSpins = 1;

    // `parent`: the layer the caller will add the pop-up to; it is also offered the layout's bindings.
    // `kind`: kBonusGame or kFreeSpins.
    static YouWon* create(eng::Node* parent, std::int64_t amount, int kind);
    bool init(std::int64_t amount, int kind);
    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;

    std::int64_t getAmount() const { return amount_; }
    eng::Label* getAmountLabel() const { return amountLabel_; }
    // Null when the layout lacks them.
    eng::Node* getBonusGameLook() const { return bonusGameLook_; }
    eng::Node* getFreeSpinsLook() const { return freeSpinsLook_; }

private:
    // Pays, ends the mini-game, hands the screen back and leaves.
    void close();

    std::int64_t amount_ = 0;
    int kind_ = kBonusGame;
    eng::Label* amountLabel_ = nullptr;
    eng::Node* bonusGameLook_ = nullptr;
    eng::Node* freeSpinsLook_ = nullptr;
};
