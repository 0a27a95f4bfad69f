#include "Classes/Bonus/PrizeWheel.h"

#include "Classes/Platform/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/layout/TimelinePlayer.h"

bool PrizeWheel::bindMember(std::string_view name, eng::Node* node) {
    if (name == "node_roulette") {
        turning_ = node;
        return true;
    }
    return false;
}

void PrizeWheel::onEnter() {
    Node::onEnter();
    playTimeline("idle");
}

void PrizeWheel::startSpin() {
    spinning_ = true;
    turning_->runAction(eng::Sequence::create({
        eng::RotateBy::create(kBackSwingSeconds, kBackSwing),
        eng::CallFunc::create([this] { scheduleOnce(&PrizeWheel::rollingUpdate1, kPauseSeconds); }),
    }));
    playTimeline("roll");
}

void PrizeWheel::rollingUpdate1(float) {
    const float rest = motion_.baseTurns + stopSegment_ * getSegmentAngle();
    turning_->runAction(eng::Sequence::create({
        eng::RotateTo::create(motion_.turnSeconds, rest),
        eng::CallFunc::create([this] {
            unschedule(&PrizeWheel::delayPlayEffect);
            resetRoulette();
        }),
    }));
    schedule(&PrizeWheel::delayPlayEffect, motion_.tickSeconds);
}

void PrizeWheel::delayPlayEffect(float) {
    AudioManager::getInstance()->PlaySoundEffect("turntable");
}

void PrizeWheel::playTimeline(const char* name) {
    if (eng::TimelinePlayer* player = eng::TimelinePlayer::of(this)) {
        player->play(name);
    }
}
