#pragma once
// AdOverlayLayer: the desktop ad SDK's stand-in for an ad, shown over the whole screen. An opaque
// backdrop hides whatever was on screen and swallows every touch; the house ad for one of our own
// machines ("house_ad.png") fills the middle; a header says what this is ("Advertisement", "Rewarded
// Video") and counts down the seconds left, a bar along the foot shrinks with them, and a round close
// button in the top-right corner ends the ad at once.
//
// The ad ends once, in one of three ways, each reported to `finished`: the countdown runs out
// (watchedToEnd true) or the close button is pressed (false), and the overlay then removes itself; or
// the overlay leaves the screen some other way first, with a scene change (false).

#include "engine/core/Layer.h"

#include <functional>
#include <string>

namespace eng {
class Label;
class LayerColor;
class MenuItem;
} // namespace eng

class AdOverlayLayer : public eng::Layer {
public:
    using Finished = std::function<void(bool watchedToEnd)>;

    // `countdown` words the seconds left: "Reward in" shows as "Reward in 15".
    static AdOverlayLayer* create(const std::string& title, const std::string& countdown, float seconds,
                                  Finished finished) {
        return eng::createAutoreleased<AdOverlayLayer>(title, countdown, seconds, std::move(finished));
    }
    bool init(const std::string& title, const std::string& countdown, float seconds, Finished finished);

    void update(float dt) override;
    void onExit() override;

    // Takes the overlay off the screen without reporting anything (the SDK showing it has gone).
    void dismissSilently();

    eng::MenuItem* getCloseButton() const { return closeButton_; }
    // The countdown as shown; "" when the overlay's font is missing (the bar still counts).
    std::string getCountdownText() const;
    float getSecondsLeft() const { return secondsLeft_; }

private:
    void buildPanel(const std::string& title);
    void buildCloseButton();
    void showSecondsLeft();
    void finish(bool watchedToEnd);

    std::string countdown_;
    float seconds_ = 0;
    double elapsed_ = 0;
    float secondsLeft_ = 0;
    Finished finished_;
    // Children of the overlay (owned through the tree).
    eng::Label* countdownLabel_ = nullptr;
    eng::LayerColor* barFill_ = nullptr;
    float barWidth_ = 0;
    eng::MenuItem* closeButton_ = nullptr;
};
