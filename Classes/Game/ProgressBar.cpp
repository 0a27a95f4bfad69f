/*
 * Animates an experience bar by adding a fixed step per scheduled tick to the experience shown
 * before the fill. A tick that reaches the next level's threshold also writes the new level to
 * DataCenter and moves the slider's range to it. shownExp_ is the base of every sum, so it changes
 * only when the fill ends.
 */
#include "Classes/Game/ProgressBar.h"

#include "Classes/Data/DataCenter.h"
#include "Classes/Data/NotificationNames.h"
#include "Classes/Data/NotificationPayload.h"
#include "Classes/Rules/Exp.h"
#include "engine/nodes/Slider.h"

bool ProgressBar::init() {
    if (!Node::init()) {
        return false;
    }
    slider_ = eng::Slider::create("experience_bg.png", "experience.png", "experience_touming.png");
    if (slider_) {
        slider_->setAnchorPoint({0, 0});
        addChild(slider_);
    }
    shownExp_ = DataCenter::shared()->getExp();
    setLevelRange(Exp::returnLevelByEXP(shownExp_));
    if (slider_) {
        slider_->setValue(static_cast<float>(shownExp_));
    }
    return true;
}

void ProgressBar::updateProgress(std::int64_t newExp) {
    // Eleven ticks make ten steps, since the first adds nothing: 1000 to 1500 gives 50 a tick, so
    // 1000, 1050 and so on up to 1500.
    expPerTick_ = static_cast<float>(newExp - shownExp_) / (kFillTicks - 1);
    tickCount_ = 0;
    schedule(&ProgressBar::tick, kTickSeconds);
}

bool ProgressBar::isFilling() const {
    return isScheduled(&ProgressBar::tick);
}

void ProgressBar::tick(float) {
    // The first tick shows where the fill starts, the last one where it ends. Summed in double: a float
    // would round large experience totals by several points and could cross a level boundary early.
    const auto value = static_cast<std::int64_t>(static_cast<double>(shownExp_) +
                                                 static_cast<double>(expPerTick_) * tickCount_);
    ++tickCount_;
    // The level comes from the value itself, so one tick may pass several levels yet posts one
    // tip. The range moves before the slider gets the value.
    if (value >= nextLevelExp_) {
        const int level = Exp::returnLevelByEXP(value);
        DataCenter::shared()->setLevel(level);
        setLevelRange(level);
        notify::post(notify::kShowLevelupTip);
    }
    if (slider_) {
        slider_->setValue(static_cast<float>(value));
    }
    if (tickCount_ >= kFillTicks) {
        shownExp_ = DataCenter::shared()->getExp();
        unschedule(&ProgressBar::tick);
    }
}

void ProgressBar::setLevelRange(int level) {
    levelStartExp_ = Exp::getPassExperence(level);
    nextLevelExp_ = Exp::getPassExperence(level + 1);
    if (slider_) {
        slider_->setMinimumValue(static_cast<float>(levelStartExp_));
        slider_->setMaximumValue(static_cast<float>(nextLevelExp_));
    }
}
