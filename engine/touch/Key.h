#pragma once
// Key: the keyboard keys the engine passes on to the program, from the desktop driver's real keyboard or
// from a script's key commands, and the names scripts give them.

#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class Key { Space, Escape, Enter, Left, Right, Up, Down, F2 };

// The key called `name` in a script ("space", "escape", "enter", "left", "right", "up", "down", "f2"),
// or nothing.
std::optional<Key> keyNamed(std::string_view name);
// Every name keyNamed knows, as a list for an error message: "space, escape, enter, ...".
std::string keyNames();

} // namespace eng
