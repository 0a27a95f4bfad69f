#pragma once
// MegaWin: the big-win pop-up ("MegaWin" layout), shown at 0.8 scale with a fountain of coins; its
// label "lbl_win" rolls up to the spin's win (the player record's last spin win, which the machine
// has set by the time it shows the pop-up). It plays
// "sound_bigwin" when made; kShowSeconds after entering the screen it removes itself, clears the pop-up
// open flag and posts "show_reward_video" with 1.

#include "Classes/Celebration/PopupParticles.h"
#include "Classes/Celebration/RotateBgLayer.h"

namespace eng {
class Label;
}

class MegaWin : public RotateBgLayer {
public:
    static constexpr float kShowSeconds = 2.5f;
    static constexpr float kScale = 0.8f;
    static constexpr float kParticleSeconds = 2.2f; // emission of "megawinParticle.plist"
    static constexpr float kParticleDelay = 0.2f;
    static constexpr float kParticleRun = 2.0f; // from the restart to the stop
    static constexpr float kCountSeconds = 1.5f;

    // `parent`: the layer the caller will add the pop-up to; it is also offered the layout's bindings.
    static MegaWin* create(eng::Node* parent);
    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;

    eng::Label* getWinLabel() const { return winLabel_; }
    // The coin fountain, made on entering the screen; null before, or when it cannot be read.
    eng::ParticleSystem* getCoinFountain() const { return coinFountain_.get(); }

private:
    eng::ParticleSystem* layoutParticles_ = nullptr; // "particleCoins"
    eng::Node* particleHolder_ = nullptr;            // "nodeParticle"
    eng::Label* winLabel_ = nullptr;                 // "lbl_win"
    eng::RefPtr<eng::ParticleSystem> coinFountain_;  // child of the holder while it runs
};
