/*
 * Finds a track's value at a given time: a binary search picks the segment, easedProgress bends
 * the fraction of its time that has passed, and the numbers are blended by the result. The
 * functions keep no state, and the search relies on keyframes sorted by time.
 */
#include "engine/layout/TrackSampler.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng {

float easedProgress(LayoutEase ease, float rate, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    switch (ease) {
    case LayoutEase::Linear:
        return p;
    case LayoutEase::Instant:
        return p < 1 ? 0.0f : 1.0f;
    case LayoutEase::In:
        return std::pow(p, rate);
    case LayoutEase::Out:
        return 1 - std::pow(1 - p, rate);
    case LayoutEase::InOut:
        // Two mirrored half curves that meet at 0.5: with rate 2, p = 0.25 gives 0.5^2 / 2 = 0.125
        // and p = 0.75 gives 1 - 0.125 = 0.875.
        return p < 0.5f ? std::pow(2 * p, rate) / 2 : 1 - std::pow(2 - 2 * p, rate) / 2;
    }
    return p;
}

TrackSample sampleTrack(const LayoutTrack& track, float time) {
    assert(!track.keyframes.empty());
    const std::vector<LayoutKeyframe>& keys = track.keyframes;
    // The last keyframe at or before `time`; the first one when `time` comes before them all.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const LayoutKeyframe& key) { return t < key.time; });
    const LayoutKeyframe& from = after == keys.begin() ? keys.front() : *(after - 1);
    TrackSample sample{from.numbers, from.visible, &from.frame};
    if (after == keys.begin() || after == keys.end())
        return sample;
    const LayoutKeyframe& to = *after;
    // The search leaves from.time <= time < to.time, so the divisor is above zero even when
    // keyframes share a time.
    float f = easedProgress(from.ease, from.rate, (time - from.time) / (to.time - from.time));
    for (size_t i = 0; i < sample.numbers.size(); ++i)
        sample.numbers[i] = from.numbers[i] + (to.numbers[i] - from.numbers[i]) * f;
    return sample;
}

} // namespace eng
