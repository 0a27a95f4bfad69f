/*
 * Holds the program's one audio player and one message box, and lets a backend replace them. Until
 * something is installed, the recording versions answer, so callers always get a service.
 */
#include "engine/platform/Services.h"

#include "engine/platform/RecordingAudioPlayer.h"

namespace eng {
namespace {

// Never destroyed: a service may be asked for by objects that outlive static destruction.
std::unique_ptr<AudioPlayer>& audioSlot() {
    static auto* slot = new std::unique_ptr<AudioPlayer>(std::make_unique<RecordingAudioPlayer>());
    return *slot;
}

std::unique_ptr<MessageBox>& messageBoxSlot() {
    static auto* slot = new std::unique_ptr<MessageBox>(std::make_unique<RecordingMessageBox>());
    return *slot;
}

} // namespace

AudioPlayer& audio() {
    return *audioSlot();
}

MessageBox& messageBox() {
    return *messageBoxSlot();
}

AudioPlayer& installAudio(std::unique_ptr<AudioPlayer> player) {
    // Null puts a fresh recording player back. The assignment destroys the previous player, so
    // references obtained earlier from audio() must not be kept across an install.
    audioSlot() = player ? std::move(player) : std::make_unique<RecordingAudioPlayer>();
    return *audioSlot();
}

MessageBox& installMessageBox(std::unique_ptr<MessageBox> box) {
    messageBoxSlot() = box ? std::move(box) : std::make_unique<RecordingMessageBox>();
    return *messageBoxSlot();
}

} // namespace eng
