#pragma once
// RewardVideoLayer: offers 10,000 coins for watching a rewarded video. Watch starts the video; when it
// has been watched to its end ("finish_reward_video") the layout's "collect" timeline shows the reward
// and the collect button, and collecting credits the 10,000 coins and closes the pop-up. A video closed
// early never completes, so nothing can be collected; close works in every state.
//
// The screen underneath pays its own reward for the completed video as well.
//
// Read from the layout "RewardVideoLayer" (drawn for 1370 x 768, scaled to cover the screen). The
// lobby and the machine add it with tag 111.

#include "engine/core/Layer.h"
#include "engine/layout/LayoutBindable.h"

#include <cstdint>

namespace eng {
class Label;
} // namespace eng

class RewardVideoLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kTag = 111;
    static constexpr int kWatchTag = 101;
    static constexpr int kCloseTag = 102;
    static constexpr int kCollectTag = 103;
    static constexpr std::int64_t kReward = 10000;
    static constexpr float kCloseDelay = 0.2f;

    // Sets the pop-up open flag; null when the layout cannot be read.
    static RewardVideoLayer* createLayer();

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    void buttonClicked(eng::Ref* sender);
    // "finish_reward_video".
    void playCollectAnim(eng::Ref* payload = nullptr);
    void exitLayer(float dt = 0);

    bool isBusy() const { return busy_; }
    bool isWatched() const { return watched_; }
    eng::Label* getCoinLabel() const { return coinLabel_; }

private:
    bool busy_ = false;
    bool watched_ = false; // the video completed and its reward is not collected yet
    bool closing_ = false;
    eng::Label* coinLabel_ = nullptr; // in the layer's tree
};
