#pragma once
// MegaWin: the big-win pop-up ("MegaWin" layout), shown at 0.8 scale with a fountain of coins. It plays
// "sound_bigwin" when made; kShowSeconds after entering the screen it removes itself, clears the pop-up
// open flag and posts "show_reward_video" with 1.

#include "Classes/Celebration/PopupParticles.h"
#include "Classes/Celebration/RotateBgLayer.h"

class MegaWin : public RotateBgLayer {
public:
    static constexpr float kShowSeconds = 2.5f;
    static constexpr float kScale = 0.8f;
    static constexpr float kParticleSeconds = 2.2f; // emission of "megawinParticle.plist"
    static constexpr float kParticleDelay = 0.2f;
    static constexpr float kParticleRun = 2.0f; // from the restart to the stop

    // `parent`: the layer the caller will add the pop-up to; it is also offered the layout's bindings.
    static MegaWin* create(eng::Node* parent);
    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;

    // The coin fountain, made on entering the screen; null before, or when it cannot be read.
    eng::ParticleSystem* getCoinFountain() const { return coinFountain_.get(); }

private:
    eng::ParticleSystem* layoutParticles_ = nullptr; // "particleCoins"
    eng::Node* particleHolder_ = nullptr;            // "nodeParticle"
    eng::RefPtr<eng::ParticleSystem> coinFountain_;  // child of the holder while it runs
};
