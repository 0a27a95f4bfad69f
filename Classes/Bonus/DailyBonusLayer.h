#pragma once
// DailyBonusLayer: the once-a-day bonus the lobby opens. The player spins the daily wheel once; the
// segment's coins are multiplied by the day's factor (x1 on the first consecutive day up to x5 from the
// fifth on), counted up into the total, and collecting pays the total and 4 gems, stamps the claim
// time and closes the screen. The segment is drawn when the screen is entered.
//
// Read from the layout "DailyBonusLayer", whose timelines the screen chains: "appear" on entering;
// "showresult", then "movedown" with the two labels filled, the count-up and "diamond" once the wheel
// has stopped; "disappear" on collect. The layout is drawn for 1370 x 768 and shown at 0.83 about the
// middle of the screen. The layer owns its tree, the wheel included (tag 101 of "bonus_rotary").
// On a keyboard, Space presses the wheel's SPIN and Escape the collect button, as taps would; the
// screen takes both keys while it is open, so nothing under it answers them.

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/LayoutBindable.h"
#include "engine/touch/EventListener.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class Label;
class Menu;
class Sprite;
} // namespace eng

class BonusRoulette;

class DailyBonusLayer : public eng::Layer, public eng::LayoutBindable {
public:
    static constexpr int kCollectTag = 1;
    static constexpr int kGemReward = 4;
    static constexpr int kDays = 5;
    static constexpr float kScreenScale = 0.83f;
    // Narrower screens shrink "nodeRes": the panel's frame, 865 points wide at 0.83, keeps 32 points
    // of the screen on each side.
    static constexpr float kNarrowWidth = 930;
    static constexpr float kHighlightDelay = 1.1f;
    static constexpr int kWheelTag = 101;
    static constexpr int kWheelZ = 100;
    static constexpr int kDayEffectTag = 999;
    static constexpr int kDayEffectZ = 100;
    static constexpr int kParticleTag = 12345;
    static constexpr int kParticleZ = 250;

    // Null when the layout cannot be read. Sets the pop-up open flag.
    static DailyBonusLayer* createLayer();

    bool bindMember(std::string_view name, eng::Node* node) override;
    eng::MenuItem::Callback menuHandler(std::string_view selector) override;
    void onLayoutLoaded(eng::Node* root) override;
    void onEnter() override;
    void onExit() override;

    // "update_daily_scene": the wheel has stopped.
    void updateLayer(eng::Ref* sender);
    void onPressCollect(eng::Ref* sender);
    // A key while the screen is open (Space spins, Escape and Enter collect); always taken.
    bool onKeyPressed(eng::Key key);

    // The chained steps, in the order they run.
    void addEffect(float dt);                 // the day slot lights up
    void playDailyBonusMoveAnim();            // today's win
    void playMultipMoveAnim();                // the multiplier
    void addWinCoinAndTotalWinAnim(float dt); // one frame of the total's count-up
    void playCollectAnim();                   // the gems show; collect is enabled after
    void playDisappearAnim();
    void delayUpdateCoin();

    int getDayIndex() const { return dayIndex_; }
    int getSegment() const { return segment_; }
    int getTodayWin() const { return todayWin_; }
    int getTotal() const { return total_; }
    bool isCollectEnabled() const { return collectEnabled_; }
    BonusRoulette* getWheel() const;
    eng::Sprite* getDaySlot(int day) const { return days_[day - 1]; } // day 1 to 5
    eng::Label* getTodayWinLabel() const { return todayWinLabel_; }
    eng::Label* getMultiplierLabel() const { return multiplierLabel_; }
    eng::Label* getTotalLabel() const { return totalLabel_; }

private:
    // Plays a timeline of the layout, then `then` when it completes (at once when it cannot play).
    void runTimeline(const char* name, std::function<void()> then = {});
    void onTimelineCompleted(const std::string& name);
    void addFlyingStar(eng::Node* label);

    int dayIndex_ = 0;
    int segment_ = 0;
    int todayWin_ = 0;
    int total_ = 0;
    int counter_ = 0;
    int step_ = 0;
    bool collectEnabled_ = false;
    std::string awaited_; // the timeline whose completion runs next_
    std::function<void()> next_;

    // In the layer's tree.
    eng::Node* content_ = nullptr;
    eng::Menu* menu_ = nullptr; // holds collect
    eng::RefPtr<eng::EventListenerKeyboard> keys_;
    eng::Label* todayWinLabel_ = nullptr;
    eng::Label* multiplierLabel_ = nullptr;
    eng::Label* totalLabel_ = nullptr;
    std::array<eng::Sprite*, kDays> days_{};
    eng::Node* wheelPlace_ = nullptr;
    eng::Sprite* buttonMask_ = nullptr;
};
