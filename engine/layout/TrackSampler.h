#pragma once
// The value of one keyframe track at a moment of its timeline (docs/layout-format.md, "Timelines"):
// numbers interpolate with the segment's ease, `visible` and `frame` step, a track holds its first value
// before its first keyframe and its last value after its last.

#include "engine/formats/LayoutDocument.h"

#include <array>
#include <string>

namespace eng {

struct TrackSample {
    std::array<float, 3> numbers{};
    bool visible = false;
    const std::string* frame = nullptr; // into the track's keyframes
};

// The fraction of a segment's change reached when a fraction p (0 to 1) of its time has passed.
float easedProgress(LayoutEase ease, float rate, float p);

TrackSample sampleTrack(const LayoutTrack& track, float time);

} // namespace eng
