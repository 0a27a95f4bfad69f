#pragma once
// LevelUp: the level-up pop-up ("LevelUp" layout): the new level, the level-up bonus (already added to
// the coins by the machine, rolling up from 0) and the new maximum bet, with a burst of stars. It plays
// "sound_slots_levelup" when made; kShowSeconds after entering the screen it removes itself and posts
// "show_reward_video" with 1. It neither sets nor clears the pop-up open flag.

#include "Classes/Celebration/PopupParticles.h"
#include "Classes/Celebration/RotateBgLayer.h"

#include <cstdint>

namespace eng {
class Label;
}

class LevelUp : public RotateBgLayer {
public:
    static constexpr float kShowSeconds = 3.9f;
    static constexpr float kCountSeconds = 1.5f;    // the bonus rolls up from 0
    static constexpr float kParticleSeconds = 1.5f; // emission of "levelupParticle.plist"
    static constexpr float kParticleDelay = 0.2f;
    static constexpr float kParticleRun = 3.3f; // from the restart to the stop

    // `parent`: the layer the caller will add the pop-up to; it is also offered the layout's bindings.
    // `level` is 0-based, as the player record keeps it.
    static LevelUp* create(eng::Node* parent, std::int64_t maxBet, std::int64_t bonus, int level);
    bool init(std::int64_t maxBet, std::int64_t bonus, int level);
    bool bindMember(std::string_view name, eng::Node* node) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;

    eng::Label* getLevelLabel() const { return levelLabel_; }
    eng::Label* getBonusLabel() const { return bonusLabel_; }
    eng::Label* getMaxBetLabel() const { return maxBetLabel_; }
    // The pop-up's own star burst, made on entering the screen; null before, or when it cannot be read.
    eng::ParticleSystem* getStarBurst() const { return starBurst_.get(); }

private:
    std::int64_t maxBet_ = 0;
    std::int64_t bonus_ = 0;
    int level_ = 0;
    eng::Label* levelLabel_ = nullptr;
    eng::Label* bonusLabel_ = nullptr;
    eng::Label* maxBetLabel_ = nullptr;
    eng::ParticleSystem* layoutParticles_ = nullptr; // "particleCoins"
    eng::Node* particleHolder_ = nullptr;            // "nodeParticle"
    eng::RefPtr<eng::ParticleSystem> starBurst_;     // child of the holder while it runs
};
