#pragma once
// The game's part of a script's `state` dump: which screen runs ("screen"), the whole player record
// ("player": counters, play state, bonus times, "kContDay", every machine's download state, required
// level and unlock flag, and "downloads": the queue's theme index and percent), the class names of the
// pop-ups on screen ("popups", front-most last) and how far the lobby's carousel is scrolled
// ("carouselOffset", points; it outlives the lobby).

#include <nlohmann/json.hpp>

#include <string>

void describeGame(nlohmann::json& state);

// The "screen" of the state dump: the name of the screen the player sees ("" before the first).
std::string shownScreenName();
