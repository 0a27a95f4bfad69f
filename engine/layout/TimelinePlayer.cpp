/*
 * Plays a layout's timelines on the nodes bound to them. play schedules a timer on the root; its
 * ticks advance elapsed_, sample the tracks through apply, fire the call-backs passed, and at an
 * end report completion and move on to the timeline named as next. Call-backs and the completion
 * function may call play or stop in the middle of this. Each start or stop therefore raises
 * generation_, and code that has just called out compares it with a saved copy before it goes on.
 */
#include "engine/layout/TimelinePlayer.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrameCache.h"
#include "engine/layout/TrackSampler.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

const std::string kNoName;
const std::string kTimerKey = "eng.timeline";
// A frame may carry a timeline through this many ends before the rest of its time is dropped.
constexpr int kMaxEndsPerFrame = 16;

// Clamped before the cast, which would otherwise wrap: 300 would become 44.
std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

} // namespace

TimelinePlayer* TimelinePlayer::create(Node* root, std::shared_ptr<const LayoutDocument> document,
                                       std::vector<BoundTimeline> timelines) {
    auto* player = new TimelinePlayer(root, std::move(document), std::move(timelines));
    player->autorelease();
    return player;
}

TimelinePlayer* TimelinePlayer::of(const Node* root) {
    return root ? dynamic_cast<TimelinePlayer*>(root->getUserObject()) : nullptr;
}

TimelinePlayer::BoundTimeline* TimelinePlayer::find(std::string_view name) {
    for (BoundTimeline& timeline : timelines_)
        if (timeline.timeline->name == name)
            return &timeline;
    return nullptr;
}

const TimelinePlayer::BoundTimeline* TimelinePlayer::find(std::string_view name) const {
    return const_cast<TimelinePlayer*>(this)->find(name);
}

// running_ alone is not enough: it stays set if the root's timer is removed by other means than
// stop.
bool TimelinePlayer::isPlaying() const {
    return running_ && root_->isScheduled(kTimerKey);
}

const std::string& TimelinePlayer::getRunningName() const {
    return isPlaying() ? running_->timeline->name : kNoName;
}

bool TimelinePlayer::play(std::string_view name) {
    BoundTimeline* timeline = find(name);
    if (!timeline)
        return false;
    // The timer is set up before start runs, so that a call-back at time 0 that calls stop can
    // still remove it.
    if (!root_->isScheduled(kTimerKey)) {
        // The timer holds the player: the root owns both, and dropping the timer breaks the cycle.
        RefPtr<TimelinePlayer> self(this);
        root_->schedule([self](float dt) { self->tick(dt); }, kTimerKey);
    }
    start(*timeline, 0);
    return true;
}

void TimelinePlayer::stop() {
    running_ = nullptr;
    ++generation_;
    root_->unschedule(kTimerKey);
}

void TimelinePlayer::start(BoundTimeline& timeline, double elapsed) {
    running_ = &timeline;
    elapsed_ = 0;
    ++generation_;
    for (BoundTrack& bound : timeline.tracks) {
        // Cleared so that the first picture is set again even if another timeline has changed the
        // sprite since.
        bound.shownFrame = nullptr;
        apply(bound, 0);
    }
    // The range excludes its lower bound, so -1 is what lets call-backs at time 0 run.
    if (!runCallbacks(-1, 0) || elapsed <= 0)
        return;
    elapsed_ = std::min(elapsed, static_cast<double>(timeline.timeline->duration));
    for (BoundTrack& bound : timeline.tracks)
        apply(bound, static_cast<float>(elapsed_));
    runCallbacks(0, elapsed_);
}

bool TimelinePlayer::runCallbacks(double from, double to) {
    const unsigned generation = generation_;
    BoundTimeline& timeline = *running_;
    const std::vector<LayoutCallback>& callbacks = timeline.timeline->callbacks;
    for (size_t i = 0; i < callbacks.size(); ++i) {
        if (callbacks[i].time <= from || callbacks[i].time > to || !timeline.handlers[i])
            continue;
        timeline.handlers[i]();
        if (generation_ != generation)
            return false;
    }
    return true;
}

void TimelinePlayer::skipToEnd() {
    if (running_) {
        tick(static_cast<float>(running_->timeline->duration - elapsed_));
    }
}

void TimelinePlayer::tick(float dt) {
    for (int ends = 0; running_; ++ends) {
        const double duration = running_->timeline->duration;
        const double from = elapsed_;
        elapsed_ += dt;
        if (elapsed_ < duration) {
            for (BoundTrack& bound : running_->tracks)
                apply(bound, static_cast<float>(elapsed_));
            runCallbacks(from, elapsed_);
            return;
        }
        // With a duration of 1, 0.9 elapsed and a step of 0.25, the tracks are shown at exactly 1
        // and 0.15 is left for the next timeline.
        const double leftover = elapsed_ - duration;
        elapsed_ = duration;
        for (BoundTrack& bound : running_->tracks)
            apply(bound, static_cast<float>(duration));
        if (!runCallbacks(from, duration))
            return;
        BoundTimeline& ended = *running_;
        // Cleared first, so that the completion function sees no running timeline and a play call
        // made from it is not overwritten.
        running_ = nullptr;
        const unsigned generation = ++generation_;
        if (completion_)
            completion_(ended.timeline->name);
        if (generation_ != generation)
            return; // the completion call-back started or stopped a timeline
        BoundTimeline* next = ended.timeline->next.empty() ? nullptr : find(ended.timeline->next);
        if (!next)
            return;
        // A next timeline of zero length waits for the following tick, since it would use up none
        // of the time carried into it.
        const bool carry = ends < kMaxEndsPerFrame && next->timeline->duration > 0;
        start(*next, 0);
        // start raises generation_ once; a higher value means a call-back at time 0 started or
        // stopped a timeline.
        if (!carry || !running_ || generation_ != generation + 1)
            return;
        dt = static_cast<float>(leftover);
        if (dt <= 0)
            return;
    }
}

void TimelinePlayer::apply(BoundTrack& bound, float time) const {
    const TrackSample sample = sampleTrack(*bound.track, time);
    Node* node = bound.node;
    const std::array<float, 3>& v = sample.numbers;
    switch (bound.track->property) {
    case LayoutProperty::Position:
        if (bound.positionInPercent) {
            const Size space = node->getParent() ? node->getParent()->getContentSize()
                                                 : Director::getInstance()->getVisibleSize();
            node->setPosition(v[0] * space.width, v[1] * space.height);
        } else {
            node->setPosition(v[0], v[1]);
        }
        break;
    case LayoutProperty::Scale:
        node->setScale(v[0], v[1]);
        break;
    case LayoutProperty::Rotation:
        node->setRotation(v[0]);
        break;
    case LayoutProperty::Opacity:
        node->setOpacity(toByte(v[0]));
        break;
    case LayoutProperty::Color:
        node->setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])});
        break;
    case LayoutProperty::Visible:
        node->setVisible(sample.visible);
        break;
    case LayoutProperty::Frame:
        // Comparing pointers spares a cache look-up on ticks where the sampled frame has not
        // changed.
        if (sample.frame != bound.shownFrame) {
            bound.shownFrame = sample.frame;
            auto* sprite = static_cast<Sprite*>(node); // the document allows frame tracks on sprites only
            if (SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(*sample.frame))
                sprite->setSpriteFrame(frame);
            else
                sprite->setTexture(*sample.frame);
        }
        break;
    }
}

} // namespace eng
