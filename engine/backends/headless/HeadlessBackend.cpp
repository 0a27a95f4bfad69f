/*
 * Drives the director without a window, with game time advancing by one animation interval a frame
 * however long the frame really takes. The loop asks pumpEvents whether to go on, takes its step
 * from nextFrameDelta and hands the built frame to present, whose count decides when the frame
 * limit is reached. open clears that count and the quit flag but keeps the limit.
 */
#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Director.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/RecordingAudioPlayer.h"
#include "engine/platform/Services.h"

#include <algorithm>
#include <thread>

namespace eng {

bool HeadlessBackend::open(const BackendConfig& config) {
    Director& director = *Director::getInstance();
    director.setWindowTitle(config.title);
    director.setFrameSize(config.windowPixels);
    installAudio(std::make_unique<RecordingAudioPlayer>());
    installMessageBox(std::make_unique<RecordingMessageBox>());
    quit_ = false;
    presented_ = 0;
    return true;
}

bool HeadlessBackend::pumpEvents(Application&) {
    // With a limit of 3 the loop goes on at 0, 1 and 2 presented frames and ends at 3.
    return !quit_ && (frameLimit_ == 0 || presented_ < frameLimit_);
}

double HeadlessBackend::nextFrameDelta() {
    const double interval = Director::getInstance()->getAnimationInterval();
    if (!backgroundWork::pending()) {
        pacedSince_.reset();
        return interval;
    }
    // Game time must not outrun the work it waits for: one frame per interval of real time.
    const auto now = std::chrono::steady_clock::now();
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(interval));
    // The first paced frame is due at once. At 1/60 s, a call 5 ms after the last due time sleeps
    // about 11.7 ms; one 40 ms after it does not sleep.
    const auto due = pacedSince_ ? *pacedSince_ + frame : now;
    pacedSince_ = std::max(due, now); // a late frame is not made up for with a burst
    std::this_thread::sleep_until(due);
    return interval;
}

void HeadlessBackend::present(const DrawList& frame) {
    ++presented_;
    lastTriangles_ = frame.triangleCount();
}

void HeadlessBackend::close() {
    installAudio(nullptr);
    installMessageBox(nullptr);
}

void HeadlessBackend::enterBackground(Application& app) {
    app.applicationDidEnterBackground();
}

void HeadlessBackend::enterForeground(Application& app) {
    app.applicationWillEnterForeground();
}

void HeadlessBackend::resize(Size pixels) {
    Director::getInstance()->setFrameSize(pixels);
}

} // namespace eng
