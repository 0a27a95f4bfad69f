/*
 * Wraps another backend and times each frame while passing the calls on to it. open resets the
 * figures and starts the clocks, nextFrameDelta marks where the update begins, and present
 * completes the frame, adding its time and processor use to the session and to the current screen.
 * Long frames are also noted one by one, and close writes the report. The order matters because
 * each span is measured from a time stamp left by an earlier call.
 */
#include "apps/desktop/FrameStatsBackend.h"

#include "apps/desktop/GameState.h"
#include "engine/core/Log.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// User and system time this process has used, every thread together, seconds.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The nearest-rank percentile of sorted frame times.
double percentile(const std::vector<double>& sorted, double fraction) {
    // Adding 0.5 before the cast rounds to the nearest index. With 10 frames, 0.50 gives 0.5 * 9 +
    // 0.5 = 5, the sixth shortest, and 0.95 gives 9.05, so index 9, the longest. The list must not
    // be empty, as size() - 1 would wrap around.
    const size_t rank = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(rank, sorted.size() - 1)];
}

void writeSummary(std::FILE* out, const std::string& label, const FrameStatsBackend::Frames& frames) {
    // Also keeps the divisions by count and totalMs below away from an empty list.
    if (frames.milliseconds.empty()) {
        return;
    }
    std::vector<double> sorted = frames.milliseconds;
    std::sort(sorted.begin(), sorted.end());
    double totalMs = 0;
    for (double ms : sorted) {
        totalMs += ms;
    }
    const double count = static_cast<double>(sorted.size());
    // For example, 120 frames taking 2000 ms in total give 1000 * 120 / 2000 = 60 fps, and 0.6 s
    // of processor time over them gives 5 ms a frame.
    std::fprintf(out,
                 "%s: frames %zu, mean %.1f fps, p50 %.1f ms, p95 %.1f ms, p99 %.1f ms, max %.1f ms, "
                 "cpu %.1f ms a frame\n",
                 label.c_str(), sorted.size(), 1000.0 * count / totalMs, percentile(sorted, 0.50),
                 percentile(sorted, 0.95), percentile(sorted, 0.99), sorted.back(),
                 1000.0 * frames.cpuSeconds / count);
}

} // namespace

FrameStatsBackend::FrameStatsBackend(std::unique_ptr<eng::Backend> driver, std::string statsPath)
    : driver_(std::move(driver)), statsPath_(std::move(statsPath)) {}

bool FrameStatsBackend::open(const eng::BackendConfig& config) {
    if (!driver_->open(config)) {
        return false;
    }
    measuring_ = true;
    session_ = {};
    byScreen_.clear();
    longFrames_.clear();
    // The first frame is measured from here, as no earlier present exists.
    start_ = lastPresent_ = updateStart_ = Clock::now();
    lastCpuSeconds_ = cpuSeconds();
    return true;
}

bool FrameStatsBackend::pumpEvents(eng::Application& app) {
    return driver_->pumpEvents(app);
}

double FrameStatsBackend::nextFrameDelta() {
    const double delta = driver_->nextFrameDelta();
    // Taken after the driver returns, so time it spends inside that call is not counted as update.
    // Such time still counts in the whole frame, so update and draw need not add up to it.
    updateStart_ = Clock::now();
    return delta;
}

void FrameStatsBackend::present(const eng::DrawList& frame) {
    const Clock::time_point drawStart = Clock::now();
    driver_->present(frame);
    const Clock::time_point now = Clock::now();
    const auto ms = [](Clock::duration span) {
        return std::chrono::duration<double, std::milli>(span).count();
    };
    // Runs from the end of the previous present to the end of this one.
    const double frameMs = ms(now - lastPresent_);
    const double cpu = cpuSeconds();
    const std::string screen = shownScreenName();
    // The same figures go to both totals; a screen seen for the first time gets its entry here.
    for (Frames* frames : {&session_, &byScreen_[screen]}) {
        frames->milliseconds.push_back(frameMs);
        frames->cpuSeconds += cpu - lastCpuSeconds_;
    }
    if (frameMs > kLongFrameMs) {
        longFrames_.push_back({std::chrono::duration<double>(now - start_).count(), frameMs,
                               ms(drawStart - updateStart_), ms(now - drawStart), screen});
    }
    lastPresent_ = now;
    lastCpuSeconds_ = cpu;
}

void FrameStatsBackend::close() {
    // The flag lets the report be written once per successful open, even if close is called again.
    if (measuring_) {
        measuring_ = false;
        writeStats();
    }
    driver_->close();
}

void FrameStatsBackend::writeStats() const {
    std::FILE* out = std::fopen(statsPath_.c_str(), "w");
    if (!out) {
        eng::logf(eng::LogLevel::Error, "frame-stats", "cannot write %s", statsPath_.c_str());
        return;
    }
    writeSummary(out, "session", session_);
    const double wallSeconds = std::chrono::duration<double>(lastPresent_ - start_).count();
    // Without a presented frame lastPresent_ still equals start_, and the division is skipped. The
    // share can pass 100%, as all threads count: 3 s of processor time over 2 s is 150%.
    if (wallSeconds > 0) {
        std::fprintf(out, "cpu: %.0f%% over %.1f s\n", 100.0 * session_.cpuSeconds / wallSeconds,
                     wallSeconds);
    }
    for (const auto& [screen, frames] : byScreen_) {
        writeSummary(out, "screen " + (screen.empty() ? std::string("(none)") : screen), frames);
    }
    // The longest kLongFramesListed of them, in the order they came.
    std::vector<LongFrame> listed = longFrames_;
    // Sorted by length to choose which to keep, then by time for printing. Being stable, the first
    // sort prefers the earlier of two equally long frames at the cut.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const LongFrame& a, const LongFrame& b) { return a.milliseconds > b.milliseconds; });
    listed.resize(std::min(listed.size(), kLongFramesListed));
    std::sort(listed.begin(), listed.end(),
              [](const LongFrame& a, const LongFrame& b) { return a.atSeconds < b.atSeconds; });
    // The first number counts all long frames, the second just those listed.
    std::fprintf(out, "frames over %.1f ms: %zu (the longest %zu follow)\n", kLongFrameMs, longFrames_.size(),
                 listed.size());
    for (const LongFrame& frame : listed) {
        std::fprintf(out, "  at %.2f s on %s: %.1f ms (update %.1f ms, draw %.1f ms)\n", frame.atSeconds,
                     frame.screen.c_str(), frame.milliseconds, frame.updateMs, frame.drawMs);
    }
    std::fclose(out);
}
