#pragma once
// displayProblem: whether `slot` can show a window here, asked before anything else happens, so that a
// machine without a display gets one clear message and nothing else: no data folder made, no sound
// device opened, no complaint from a display library.
//
// Unless SDL_VIDEODRIVER names a driver, only the drivers the environment points at are tried (DISPLAY:
// X11, WAYLAND_DISPLAY: Wayland), and the one that answers is the one the window then opens with. SDL
// left to itself would try each driver in turn, the Wayland one complaining about its runtime folder,
// and settle for a window in memory that nobody sees.

#include <string>

// Why no window can be shown, or "" when one can.
std::string displayProblem();
