#pragma once
// PrizeWheel: the mechanism the two prize wheels share. A wheel is a node read from a layout whose
// member "node_roulette" is the part that turns. Its owner decides the stop segment before the spin;
// the wheel only animates there: a short back-swing, a pause of 0.05 s, then a linear forward turn of
// several whole turns plus what is left to the segment's angle from where the wheel stands, ticking
// all the way, so the pointer at twelve o'clock ends on the segment whatever the previous spin left. Segment
// k sits k segment-angles anticlockwise from the top on the turning part, and angles grow clockwise, so the
// turn ends at k x angle (mod 360).
//
// The layout's timelines "idle" (on entering the screen), "roll" (a spin starts) and "choose" (the
// wheel stopped) are played on the wheel's root. Derived wheels say what a stop does.

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/layout/LayoutBindable.h"
#include "engine/layout/LayoutReader.h"

namespace eng {
class Ref;
}

class PrizeWheel : public eng::Node, public eng::LayoutBindable {
public:
    struct Motion {
        int segments;
        float baseTurns;   // degrees of whole turns before the segment's angle
        float turnSeconds; // of the main turn
        float tickSeconds; // between two "turntable" ticks
    };
    static constexpr float kBackSwing = -10;
    static constexpr float kBackSwingSeconds = 0.5f;
    static constexpr float kPauseSeconds = 0.05f;

    int getStopSegment() const { return stopSegment_; }
    void setReward(int stopSegment) { stopSegment_ = stopSegment; }
    bool isSpinning() const { return spinning_; }
    float getSegmentAngle() const { return 360.0f / motion_.segments; }
    // The part that turns, or null when the layout lacks it.
    eng::Node* getTurningNode() const { return turning_; }

    bool bindMember(std::string_view name, eng::Node* node) override;
    void onEnter() override;

    // Sets the spinning flag and starts the back-swing; the main turn follows.
    void startSpin();
    // The main turn to the stop segment.
    void rollingUpdate1(float dt);
    // One tick of the turning wheel.
    void delayPlayEffect(float dt);
    // What the wheel does once it has stopped.
    virtual void resetRoulette() = 0;

protected:
    explicit PrizeWheel(Motion motion) : motion_(motion) {}
    // Reads the wheel's layout, whose root class (registered under `layoutClass`) is a new T. Null
    // when the layout cannot be read or has no part that turns.
    template <class T> static T* load(const char* layout, const char* layoutClass);
    void playTimeline(const char* name);

    bool spinning_ = false;

private:
    Motion motion_;
    int stopSegment_ = 0;
    eng::Node* turning_ = nullptr; // in the wheel's tree
};

template <class T> T* PrizeWheel::load(const char* layout, const char* layoutClass) {
    eng::LayoutLoaderLibrary loaders;
    loaders.registerLoader(layoutClass, [] { return static_cast<eng::Node*>(eng::createAutoreleased<T>()); });
    auto* wheel = dynamic_cast<T*>(eng::LayoutReader(std::move(loaders)).read(layout));
    if (wheel && !wheel->getTurningNode()) {
        eng::logf(eng::LogLevel::Error, "PrizeWheel", "%s: no \"node_roulette\" to turn", layout);
        return nullptr;
    }
    return wheel;
}
