#pragma once
// Easing: runs an interval action along a curved progress. With rate r:
//   EaseIn      t^r
//   EaseOut     t^(1/r)
//   EaseInOut   (2t)^r / 2 for the first half, 1 - (2 - 2t)^r / 2 for the second
// All three map 0 to 0 and 1 to 1, so the eased action still ends on its end value.

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"

namespace eng {

class EaseRateAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    float getRate() const { return rate_; }

protected:
    EaseRateAction(ActionInterval* action, float rate);
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
    float rate_;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    using EaseRateAction::EaseRateAction;
    float ease(float t) const override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    using EaseRateAction::EaseRateAction;
    float ease(float t) const override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

protected:
    using EaseRateAction::EaseRateAction;
    float ease(float t) const override;
};

} // namespace eng
