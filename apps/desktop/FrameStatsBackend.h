#pragma once
// FrameStatsBackend: the frame-time probe of `slot --frame-stats FILE`. It wraps the window's driver
// and notes the time at every present; when the driver closes it writes, for the whole session and
// for each screen the player saw, the frame count, the mean frames a second, the 50th, 95th and 99th
// percentile and the longest frame time and the CPU time the process spent per frame (milliseconds;
// every thread counts, a software rasteriser's too), the session's CPU use (100% is one core busy),
// and how many frames took over kLongFrameMs, the longest of them listed with when they came, on
// which screen and how their time divides between the game's update (scene building, decoding,
// actions) and drawing (uploads included).
//
// A frame's time is the wall time from the previous present to its own, so it counts everything the
// player waits for: events, the game's update, drawing and the present itself. The CPU time per frame
// changes little when other programs share the cores; the frame times do.

#include "engine/backends/Backend.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

class FrameStatsBackend : public eng::Backend {
public:
    static constexpr double kLongFrameMs = 33.4; // two frames at 60 frames a second
    static constexpr size_t kLongFramesListed = 25;

    FrameStatsBackend(std::unique_ptr<eng::Backend> driver, std::string statsPath);

    bool open(const eng::BackendConfig& config) override;
    bool pumpEvents(eng::Application& app) override;
    double nextFrameDelta() override;
    void present(const eng::DrawList& frame) override;
    void close() override;

    struct Frames {
        std::vector<double> milliseconds;
        double cpuSeconds = 0;
    };

private:
    using Clock = std::chrono::steady_clock;
    struct LongFrame {
        double atSeconds;
        double milliseconds;
        double updateMs;
        double drawMs;
        std::string screen;
    };
    void writeStats() const;

    std::unique_ptr<eng::Backend> driver_;
    std::string statsPath_;
    bool measuring_ = false;
    Clock::time_point start_;
    Clock::time_point lastPresent_;
    Clock::time_point updateStart_; // when the driver handed the frame its time step
    double lastCpuSeconds_ = 0;
    Frames session_;
    std::map<std::string, Frames> byScreen_;
    std::vector<LongFrame> longFrames_;
};
