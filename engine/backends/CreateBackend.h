#pragma once
// The one place a program chooses its driver: --headless (and tests) take Headless, the desktop game
// takes Sdl2. Returns null (with a log line) for a driver that is not built into this program.

#include "engine/backends/Backend.h"

#include <memory>

namespace eng {

enum class BackendKind { Headless, Sdl2 };

std::unique_ptr<Backend> createBackend(BackendKind kind);

} // namespace eng
