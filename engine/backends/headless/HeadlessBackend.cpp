#include "engine/backends/headless/HeadlessBackend.h"

#include "engine/core/Director.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/RecordingAudioPlayer.h"
#include "engine/platform/Services.h"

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
    return !quit_ && (frameLimit_ == 0 || presented_ < frameLimit_);
}

double HeadlessBackend::nextFrameDelta() {
    return Director::getInstance()->getAnimationInterval();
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
