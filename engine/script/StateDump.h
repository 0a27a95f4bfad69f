#pragma once
// StateDump: the screen as a script's `state` command writes it, JSON for end-to-end tests and bug
// reports to read:
//
//   {
//     "frame": 184, "time": 3.05,                       frames run and game time, seconds
//     "visibleSize": [1136, 640],                       design points
//     "scene": {"class": "Scene", "name": ""},          the running scene (a transition while one runs)
//     "inTransition": false,
//     "touchables": [                                   every shown touchable node, in tree order
//       {"class": "MenuItemImage", "name": "", "tag": 3, "enabled": true, "rect": [x, y, w, h]}
//     ],
//     ...                                               whatever the program adds ("player" in the game)
//   }
//
// Rectangles are world design points, origin bottom-left, rounded to a hundredth.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace eng {

// Adds the program's own part of the state.
using StateExtension = std::function<void(nlohmann::json& state)>;

nlohmann::json describeScreen();
// describeScreen, extended, written to `path` with two-space indents. False (and a log line) when the
// file cannot be written.
bool writeState(const std::string& path, const StateExtension& extend);

} // namespace eng
