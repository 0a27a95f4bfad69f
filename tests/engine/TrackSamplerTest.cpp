/*
 * Checks how a keyframe track is turned into the values shown at one moment. The two helpers build
 * short tracks, and sampleTrack is then asked for times before, on, between and after the
 * keyframes. Numbers blend from one keyframe to the next under the ease of the earlier one, while
 * the frame name and visibility hold until the next keyframe is reached.
 */
#include "engine/layout/TrackSampler.h"

#include <gtest/gtest.h>

using eng::LayoutEase;
using eng::LayoutKeyframe;
using eng::LayoutTrack;
using eng::sampleTrack;

namespace {

// The other fields follow from value, so a sample shows which keyframe it came from: value 10
// gives numbers 10, 20, 0, frame "f10" and visible, while value 0 gives "f0" and hidden.
LayoutKeyframe key(float time, float value, LayoutEase ease = LayoutEase::Linear, float rate = 2) {
    LayoutKeyframe k;
    k.time = time;
    k.numbers = {value, value * 2, 0};
    k.ease = ease;
    k.rate = rate;
    k.frame = "f" + std::to_string(static_cast<int>(value));
    k.visible = value > 0;
    return k;
}

LayoutTrack track(std::vector<LayoutKeyframe> keys) {
    LayoutTrack t;
    t.keyframes = std::move(keys);
    return t;
}

TEST(TrackSamplerTest, InterpolatesEachSegmentWithItsEase) {
    struct Case {
        const char* what;
        LayoutTrack track;
        float time;
        float expected;
    };
    // At 1.25 the second segment is a quarter done: 10 + 0.25 * 20 = 15. Halfway, ease in at rate
    // 2 gives 0.5 squared, 25 of 100, and ease out at rate 3 gives 1 - 0.5 cubed, 87.5.
    const Case cases[] = {
        {"before the first keyframe", track({key(0.5f, 10), key(1, 20)}), 0.2f, 10},
        {"on a keyframe", track({key(0, 0), key(1, 10)}), 1, 10},
        {"after the last keyframe", track({key(0, 0), key(1, 10)}), 3, 10},
        {"linear halfway", track({key(0, 0), key(1, 10)}), 0.5f, 5},
        {"second segment", track({key(0, 0), key(1, 10), key(2, 30)}), 1.25f, 15},
        {"instant holds", track({key(0, 0, LayoutEase::Instant), key(1, 10)}), 0.99f, 0},
        {"instant jumps at the next keyframe", track({key(0, 0, LayoutEase::Instant), key(1, 10)}), 1, 10},
        {"ease in, rate 2", track({key(0, 0, LayoutEase::In), key(1, 100)}), 0.5f, 25},
        {"ease out, rate 3", track({key(0, 0, LayoutEase::Out, 3), key(1, 100)}), 0.5f, 87.5f},
        {"ease in-out, first half", track({key(0, 0, LayoutEase::InOut), key(1, 100)}), 0.25f, 12.5f},
        {"ease in-out, second half", track({key(0, 0, LayoutEase::InOut), key(1, 100)}), 0.75f, 87.5f},
        {"ease of the later segment", track({key(0, 0), key(1, 100, LayoutEase::In)}), 0.5f, 50},
        {"two keyframes at one time jump", track({key(0, 0), key(1, 10), key(1, 50), key(2, 50)}), 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::TrackSample sample = sampleTrack(c.track, c.time);
        EXPECT_FLOAT_EQ(sample.numbers[0], c.expected);
        // The second number is built as twice the first, and blending keeps that ratio.
        EXPECT_FLOAT_EQ(sample.numbers[1], c.expected * 2);
    }
}

TEST(TrackSamplerTest, FlagsAndFramesStep) {
    // The times 0.49 and 0.5 lie on either side of the middle keyframe, so a blended or rounded
    // step would show.
    LayoutTrack steps = track({key(0, 0), key(0.5f, 1), key(1, 2)});
    EXPECT_EQ(*sampleTrack(steps, 0.49f).frame, "f0");
    EXPECT_FALSE(sampleTrack(steps, 0.49f).visible);
    EXPECT_EQ(*sampleTrack(steps, 0.5f).frame, "f1");
    EXPECT_TRUE(sampleTrack(steps, 0.5f).visible);
    EXPECT_EQ(*sampleTrack(steps, 7).frame, "f2");
}

} // namespace
