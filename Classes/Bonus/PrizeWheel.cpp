#include "Classes/Bonus/PrizeWheel.h"

#include "Classes/Platform/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/layout/TimelinePlayer.h"

#include <cmath>

namespace {

// `degrees` brought into [0, 360).
float withinOneTurn(float degrees) {
    const float angle = std::fmod(degrees, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

} // namespace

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
    // Where the last spin left the wheel only matters modulo a turn; keeping the angle small keeps
    // every later spin as precise as the first.
    turning_->setRotation(withinOneTurn(turning_->getRotation()));
    turning_->runAction(eng::Sequence::create({
        eng::RotateBy::create(kBackSwingSeconds, kBackSwing),
        eng::CallFunc::create([this] { scheduleOnce(&PrizeWheel::rollingUpdate1, kPauseSeconds); }),
    }));
    playTimeline("roll");
}

void PrizeWheel::rollingUpdate1(float) {
    // Always forwards: the whole turns, then on to the segment from wherever the wheel stands now.
    const float ahead = withinOneTurn(stopSegment_ * getSegmentAngle() - turning_->getRotation());
    turning_->runAction(eng::Sequence::create({
        eng::RotateBy::create(motion_.turnSeconds, motion_.baseTurns + ahead),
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
