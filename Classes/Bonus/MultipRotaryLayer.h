#pragma once
// MultipRotaryLayer: the screen around the bonus wheel, in one of two modes fixed at creation.
//   Machine mode: the third bonus game over the reels. The one spin is free, every segment pays coins,
//   and 1.5 s after the prize is shown the machine's YouWon pop-up pays it. Back forfeits the bonus.
//   Lobby mode: a scene of its own, reached from the lobby. Each spin costs 4 gems; prizes are coins or
//   gems and the player spins on, until a losing segment (or back) returns to the lobby.
// A spin draws the stop segment and posts it in "touch_spin_btn"; the wheel posts "show_result" when it
// stands still. Buttons ("button"): 1 spin, 2 information (RouletteTip), 3 back. The side panel shows
// what a spin costs, the last prize and the spins the gems pay for; in lobby mode a banner over the
// wheel says what each spin won (or that it won nothing). On a keyboard Space presses spin and Escape
// back, as taps would (refused when a tap would be); the screen takes both keys.
//
// Read from the layout "MultipRotaryLayer" ("MultipRotaryLayer_ipad" on a 4:3 screen). The layer owns
// its tree, the wheel included (tag 1 of "roulette_Node").

#include "engine/core/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/LayoutBindable.h"
#include "engine/touch/Key.h"

namespace eng {
class EventListenerKeyboard;
class Label;
class Menu;
class Scene;
} // namespace eng

class MultipFunctionRolutette;

class MultipRotaryLayer : public eng::Layer, public eng::LayoutBindable {
public:
    enum Button { kSpin = 1, kInfo = 2, kBack = 3 };
    static constexpr int kSpinCost = 4; // gems, lobby mode
    static constexpr int kWheelTag = 1;
    static constexpr int kWheelZ = 100;
    static constexpr int kPopupZ = 100; // the information pop-up and the gem store
    static constexpr int kParticleTag = 1234;
    static constexpr int kCollectEffectTag = 9999;
    static constexpr int kEffectZ = 250;
    static constexpr float kFlightSeconds = 1.0f;      // of the prize's particle to its counter
    static constexpr float kMachineEndDelay = 1.5f;    // from the prize shown to YouWon
    static constexpr float kLossEndDelay = 2.5f;       // from a lobby loss to the lobby
    static constexpr float kPrizeBannerSeconds = 2.0f; // shown, its pop included

    // Null when the layout cannot be read. Machine mode sets the pop-up open flag.
    static MultipRotaryLayer* createLayer(bool lobby);
    // Lobby mode as a scene named "MultipRotaryLayer"; null when the layout cannot be read.
    static eng::Scene* createScene();
    // The layout name for the current screen: the 4:3 variant on a 4:3 screen.
    static std::string layoutName();

    void setLobby(bool lobby);
    bool isLobby() const { return lobby_; }

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onEnter() override;
    void onExit() override;

    void buttonClicked(eng::Ref* sender);
    // A key while the screen is on (Space or Enter spin, Escape goes back); always taken.
    bool onKeyPressed(eng::Key key);
    // "show_result": the wheel stopped on the stop segment.
    void showResult(eng::Ref* payload);
    // The prize is paid (lobby) or shown (machine).
    void updateAllResult();
    void exitGame(float dt);

    // -1 while no spin is pending, else the segment the wheel turns (or turned) to.
    int getStopSegment() const { return stopSegment_; }
    MultipFunctionRolutette* getWheel() const;
    eng::Label* getCoinsLabel() const { return coinsLabel_; }
    eng::Label* getGemsLabel() const { return gemsLabel_; }
    eng::Label* getSpinCostLabel() const { return spinCostLabel_; }
    eng::Label* getLastPrizeLabel() const { return lastPrizeLabel_; }
    eng::Label* getSpinsLeftLabel() const { return spinsLeftLabel_; }
    // Shown while a lobby prize is announced.
    eng::Node* getPrizeBanner() const { return prizeBanner_; }
    eng::Label* getPrizeBannerLabel() const { return prizeBannerLabel_; }

private:
    static bool isFourByThree();
    // Writes this mode's prizes into g_bonus12.
    void patchPrizes() const;
    int stopValue() const;
    void spin(eng::Ref* button);
    void openGemStore();
    void backToLobby();
    void showCounters();
    // The panel's last prize and, in lobby mode, the banner over the wheel.
    void showPrize(int value);
    void hidePrize();

    bool lobby_ = false;
    int stopSegment_ = -1;
    eng::Vec2 effectPosition_; // world space

    // In the layer's tree.
    eng::Menu* menu_ = nullptr;
    eng::Menu* spinMenu_ = nullptr;
    eng::Node* rightNode_ = nullptr;
    eng::Node* wheelPlace_ = nullptr;
    eng::Label* coinsLabel_ = nullptr;
    eng::Label* gemsLabel_ = nullptr;
    eng::Label* spinCostLabel_ = nullptr;
    eng::Label* lastPrizeLabel_ = nullptr;
    eng::Label* spinsLeftLabel_ = nullptr;
    eng::Node* prizeBanner_ = nullptr;
    eng::Label* prizeBannerLabel_ = nullptr;
    eng::RefPtr<eng::EventListenerKeyboard> keys_;
    // Lobby mode: the prize of the spin under way, paid when drawn and not yet in the counters.
    struct Prize {
        std::int64_t coins = 0;
        std::int64_t gems = 0;
    };
    Prize prizeToShow_;
};
