#include "engine/backends/sdl2/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

MixLimiter::MixLimiter(int sampleRate)
    : delayed_(2 * (kLookAhead - 1), 0.f), recentGains_(kLookAhead, 1.0),
      recover_(1 - std::exp(-1.0 / (0.08 * sampleRate))) {}

void MixLimiter::process(float* samples, size_t frames) {
    for (size_t i = 0; i < frames; ++i, ++frame_) {
        float* frame = samples + 2 * i;
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        const float need = peak > kCeiling ? kCeiling / peak : 1.f;
        // The smallest gain any frame of the window [now - kLookAhead + 1, now] needs.
        while (!needs_.empty() && needs_.back().gain >= need)
            needs_.pop_back();
        needs_.push_back({frame_, need});
        while (needs_.front().frame + kLookAhead <= frame_)
            needs_.pop_front();
        held_ = std::min<double>(needs_.front().gain, held_ + (1 - held_) * recover_);
        // Averaging the held gain over the window turns its steps into ramps that
        // still reach each peak's gain by the time that peak leaves the delay.
        recentSum_ += held_ - recentGains_[recentAt_];
        recentGains_[recentAt_] = held_;
        recentAt_ = (recentAt_ + 1) % kLookAhead;
        const float gain = static_cast<float>(std::min(1.0, recentSum_ / kLookAhead));

        float* out = delayed_.data() + 2 * delayAt_;
        const float left = out[0], right = out[1];
        out[0] = frame[0];
        out[1] = frame[1];
        delayAt_ = (delayAt_ + 1) % (kLookAhead - 1);
        frame[0] = left * gain;
        frame[1] = right * gain;
    }
}

} // namespace eng
