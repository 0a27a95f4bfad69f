#pragma once
// The platform services the game reaches through the engine. Until a backend installs real ones, the
// recording implementations answer (so headless programs and tests need no set-up).

#include "engine/platform/AudioPlayer.h"
#include "engine/platform/MessageBox.h"

#include <memory>

namespace eng {

AudioPlayer& audio();
MessageBox& messageBox();

// Replace the service (null: back to a fresh recording one). Returns the installed object.
AudioPlayer& installAudio(std::unique_ptr<AudioPlayer> player);
MessageBox& installMessageBox(std::unique_ptr<MessageBox> box);

} // namespace eng
